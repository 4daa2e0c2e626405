#pragma once
// The steps of a screen's first-visit tutorial, the same for every screen that has one: the
// screen holds a TutorialSteps with its script and runs DealWithTutorial first thing in each of
// its frames. The stages alternate:
//
// - an x_y stage (0_1, 1_2, ... 4_5) shows the script's next hint: it fills the overlay's hint
//   record, sends (0, UMM_Show_Tutorial) and moves on to the next whole stage; 0_1 first
//   switches the screen's buttons off. The x_y stage after the last hint ends the tutorial: it
//   stores the screen's shown flag, sends (UMM_Hide_Tutorial, 0) and switches the buttons on;
// - a whole stage (1 to 4) waits for the user: with a finger down it moves on in the frame in
//   which the first touch ends; with none, in TV mode only, a release of the left mouse button
//   or a click of the remote's A or B (both clicks then cleared). A script may add a condition.

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Vector3.h"
#include "game/ui/screens/UI_Tutorial.h"

enum class TutorialStage : int {
    TutorialStageNULL = 0,
    TutorialStage0_1 = 1,
    TutorialStage1 = 2,
    TutorialStage1_2 = 3,
    TutorialStage2 = 4,
    TutorialStage2_3 = 5,
    TutorialStage3 = 6,
    TutorialStage3_4 = 7,
    TutorialStage4 = 8,
    TutorialStage4_5 = 9,
};

struct TutorialScript {
    // Up to four; hint i is shown by the x_y stage i (0_1 the first).
    std::vector<std::function<void(UI_Tutorial_Parameter&)>> hints;
    std::function<void()> disableButtons;
    std::function<void()> enableButtons;
    std::function<void()> storeShown;
    // Asked each frame of a whole stage before the user's move is looked at: whether the stage
    // may move on. None: always.
    std::function<bool(TutorialStage)> mayMoveOn;
};

// The hint the tutorials show: a lit area (with two-area modes a second one too), dimmed round
// and by default framed in blue, the text, and the finger, tapping unless another animation is
// named; no circle, no straight arrow (it keeps its position) and the curved arrow only where
// placed. Positions are fractions of the screen from the lower left.
struct TutorialHint {
    engine::Vector2 leftDown, rightTop;
    int text = 0;
    engine::Vector2 textAt, fingerAt;
    engine::Vector2 straightArrowAt{};
    bool blueFrame = true;
    UITurialShowMode mode = UITurialShowMode::ShowOneArea;
    engine::Vector2 secondLeftDown{}, secondRightTop{};
    int finger = 1;
    std::optional<engine::Vector2> curvedArrowAt{};

    void operator()(UI_Tutorial_Parameter& hint) const;
};

class TutorialSteps {
public:
    static constexpr int kMaxHints = 4;

    explicit TutorialSteps(TutorialScript script) : script_(std::move(script)) {}

    void Start() { currentTutorialStage = TutorialStage::TutorialStage0_1; }
    bool IsRunning() const { return currentTutorialStage != TutorialStage::TutorialStageNULL; }
    void DealWithTutorial();

    TutorialStage currentTutorialStage = TutorialStage::TutorialStageNULL;

private:
    // Whether the user moved the waiting stage on in this frame.
    static bool UserMovedOn();

    TutorialScript script_;
};
