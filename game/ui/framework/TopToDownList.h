#pragma once
// The mechanics shared by the vertical scrolling lists: rows made from a template under the list's
// object and drawn through the list camera, a finger dragging them while it moves inside the
// camera's viewport, the list kept between its two limits, and a tap on a row turned into the
// row's action. The list object's position (y; x for a list along x) is the scroll offset, 0 at
// rest. Each member gives its layout record and rules, its rows' template and its row action.
//
// Each rendered frame, in this order:
// 1. A member with a gate does nothing while it is closed (DisableButtons).
// 2. TV mode, members with their own hit test: each row whose button was clicked (by its focus
//    node) runs its action.
// 3. Only the first touch is read; a second finger is ignored.
// 4. A touch beginning inside the viewport starts a gesture and cancels a pending return; own hit
//    test: the row whose button it hits is armed. A touch beginning outside is ignored throughout.
// 5. While it moves, d = its movement along y since the last frame over the screen's height; the
//    list moves d × MoveSpeed when d > 0 and the offset is below MaxY + MoveMaxYOffset, or d < 0
//    and it is above MinY + MoveMinYOffset (tested before the step, which is not clamped). Own hit
//    test: a drag of more than 5 % of the screen both across and along disarms the row.
// 6. A release (or a touch the platform cancels) beyond a limit makes a return to it pending;
//    between the limits the list stays. Own hit test: a release, not a cancel, still on the armed
//    row's button runs its action.
// 7. A pending return puts the list exactly on its limit in the same frame.
// 8. Members whose rows are buttons: each clicked row runs its action unless the touch moved more
//    than 1 % of the screen's width between press and release.
// The mouse wheel over the viewport, while no touch drags the list, is a drag of MouseWheel's
// notch length a notch (toward the user shows the rows further on) and a release: steps 5 and 6.

#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Vector3.h"
#include "engine/input/Touch.h"
#include "game/ui/framework/ScrollingListItem.h"
#include "game/ui/framework/TopToDownIteamPara.h"

class MyButton;
namespace engine {
class Camera;
}

// A row of a vertical list: the list item with the button its taps and focus presses work.
class TopToDownListItem : public ScrollingListItem {
public:
    MyButton* bt_Choose = nullptr;
};

class TopToDownList : public engine::Component {
public:
    // How a member's rows take taps.
    enum class Taps {
        None,   // rows without taps
        Own,    // the list's own hit test on the rows' buttons (steps 2, 4 to 6)
        Click,  // the rows' buttons click and the list checks the tap (step 8)
    };
    struct Rules {
        bool gate = false;
        Taps taps = Taps::None;
        // The list scrolls along x (its limits and allowances apply to x).
        bool alongX = false;
        // A row clicked in TV mode becomes touchingIndex before its action.
        bool tvClickSetsTouchingIndex = false;
        // A touch on the row held in touchingIndex arms nothing.
        bool skipsTouchingIndex = false;
    };

    bool JudgeIfTouchInCamera(engine::Vector3 pos) const;
    void MoveAll(float dx, float dy, float dz);
    // Gated members: open or close the gate and the rows' buttons.
    void EnableButtons();
    void DisableButtons();
    // The scroll offset: the list object's y, or x along x.
    float Offset() const;

    TopToDownIteamPara listItemPara;
    std::vector<TopToDownListItem*> items;

    // The gesture.
    bool input = true;
    bool touchPictureArea = false;
    engine::Vector3 touchBeginPosition;
    engine::Vector3 touchEndPosition;
    MoveTopDownState uniformMoveState = MoveTopDownState::Move_Top;
    bool beginUniformRunTrigger = false;
    bool isTouchingPlayerItemButton = false;
    int touchingIndex = 0;
    engine::Vector2 touchMovePos;

protected:
    explicit TopToDownList(const Rules& rules) : rules_(rules) {}

    void OnFrame() override;
    // The member's action for a tapped or pressed row.
    virtual void RowAction(int /*index*/) {}
    // Whether a touch may arm the row (own hit test).
    virtual bool RowTakesTouch(int /*index*/) const { return true; }

    // The camera on the scene object of that name, or null.
    static engine::Camera* SceneCamera(std::string_view objectName);
    // Keeps the record and gives the list camera its viewport.
    void TakeLayout(const TopToDownIteamPara& layout);
    // `count` rows from the template under the list, drawn (and their buttons hit) through the
    // list camera, in place of the rows of an earlier showing. A missing template makes no rows.
    void CreateItems(std::string_view rowTemplate, int count);
    // Places the rows: one column, or a grid of `perLine` cells a line (lines going down by
    // YSpacing when `subtractsYSpacing`, else by adding it). Each row keeps its z.
    void PlaceInColumn();
    void PlaceInGrid(int perLine, bool subtractsYSpacing);

private:
    void PressedRows();
    void Began(engine::Vector2 at);
    void Moved(engine::Vector2 at);
    void Released(engine::Vector2 at, bool lifted);
    // Step 5's move for a drag of d screen heights, and step 6's return beyond a limit.
    void DragBy(float d);
    void ReturnBeyondALimit();
    void Wheel();
    void Return();
    void ClickedRows();
    void SetOffset(float offset);
    MyButton* ButtonOf(int index) const;
    int RowCount() const { return static_cast<int>(items.size()); }

    Rules rules_;
    engine::Vector2 lastTouchPosition;
};
