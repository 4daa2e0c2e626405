#pragma once
// What the squad screens keep of a touch that may drag one of their players onto another: where
// it began and stands, the picked row, where its drag copy started and the drop target. A row
// held for the long-press time while moving less than kGiveUpMove on both axes starts the drag;
// moving farther first leaves the touch to the scrolling lists.

#include <vector>

#include "engine/core/Vector3.h"
#include "engine/input/Input.h"

// Which list a player belongs to.
enum class ChooseWhitchButton : int { Starting = 0, Substutates = 1, otherTeamMates = 2 };

struct SquadDrag {
    // Screen fractions, either axis.
    static constexpr float kGiveUpMove = 0.05f;

    // What a held touch asks of the screen.
    enum class HoldStep { None, StartDrag, Drag };

    engine::Vector2 touchBeginPos, touchCurrentPos, touchMovePos;
    bool touchedButton = false;
    engine::Vector3 startPosition;
    bool isButtonMoving = false;
    ChooseWhitchButton chooseButtonType = ChooseWhitchButton::Starting;
    int chooseButtonNumber = 0;
    bool isMovedToOtherButton = false;
    ChooseWhitchButton MoveToButtonType = ChooseWhitchButton::Starting;
    int MoveToButtonNumber = -1;

    // A new touch at `at`, over no row yet.
    void BeginTouch(engine::Vector2 at);
    // The touch began on this row.
    void Pick(ChooseWhitchButton type, int index);
    // The touch stands at `at` after `heldFor` seconds: moves the drag, starts it (the drag's
    // origin reset to here) or gives the touch up.
    HoldStep HoldTouch(engine::Vector2 at, float heldFor, float longPress);
    // The dragged copy's place: where it started plus the touch's move.
    engine::Vector3 DragPosition() const;
    void SetTarget(ChooseWhitchButton type, int index);
    void ClearTarget();

    // Hands the first touch of the frame to the screen by phase; a touch the platform cancels
    // ends as one not lifted.
    template <class Began, class Held, class Ended>
    static void FollowFirstTouch(Began began, Held held, Ended ended) {
        const std::vector<engine::Touch>& touches = engine::Input::Main().Touches();
        if (touches.empty()) return;
        const engine::Touch& touch = touches.front();
        switch (touch.phase) {
            case engine::TouchPhase::Began: began(touch.position); break;
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: held(touch.position); break;
            case engine::TouchPhase::Ended: ended(touch.position, true); break;
            case engine::TouchPhase::Canceled: ended(touch.position, false); break;
        }
    }
};
