// The user's pause from the match HUD and the resume from the pause screen.
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "game/control/input/InputEntity.h"
#include "game/control/input/InputEntityStates.h"
#include "game/match/pitch/MatchState.h"
#include "game/ui/screens/UI_GamePause.h"
#include "game/ui/screens/UI_PlayingUI.h"
#include "tests/game/match/pitch/PhaseFixture.h"

namespace {

using InputEntityStates::DoubleTouchState;
using InputEntityStates::EmptyState;
using M = UI_Manage_Message;

// Runs a pause and a resume through the screens' own static calls, then judges them by the time
// scale, the input state machine and the logic clock together.
TEST_F(PhaseTest, TheHudsPauseFreezesTheMatchAndTheResumeGoesOnFromTheSameStep) {
    ASSERT_TRUE(RunUntil(pitch_state::GamePlaying));
    InputEntity& input = *Match().inputEntity;
    ASSERT_TRUE(input.GetFSM()->IsInState(DoubleTouchState::GetInstance()));
    // Read before the pause, so the check after the resume compares with the clock's own earlier
    // setting instead of assuming it was running.
    const bool clockRunning = Match().gameTimeControl.enable;

    UI_PlayingUI::PauseTheMatch();
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(input.GetFSM()->IsInState(EmptyState::GetInstance()));
    EXPECT_TRUE(AskedToShow(M::UMM_Show_GamePause));
    // Taken once the pause is in force: twenty frames must add exactly nothing to it, and the
    // single frame after the resume must pass it.
    const float logicTime = MatchState::Current().clock.LogicTime;
    RunFrames(20);
    EXPECT_EQ(MatchState::Current().clock.LogicTime, logicTime);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePlaying);

    const std::vector<std::pair<M, M>> before = screens->requests;
    UI_GamePause::Resume();
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    EXPECT_TRUE(input.GetFSM()->IsInState(DoubleTouchState::GetInstance()));
    EXPECT_EQ(Match().gameTimeControl.enable, clockRunning) << "an ordinary pause leaves the clock as it was";
    // Keeps the requests from the old size onward, which are those the resume added.
    const std::vector<std::pair<M, M>> resumed(screens->requests.begin() + static_cast<long>(before.size()),
                                                screens->requests.end());
    // Order counts here: the pause screen is hidden first, then the playing screen and the
    // double-touch screen are shown. UMM_NULL fills the unused half of a pair.
    EXPECT_EQ(resumed, (std::vector<std::pair<M, M>>{{M::UMM_Hide_GamePause, M::UMM_NULL},
                                                      {M::UMM_NULL, M::UMM_Show_UIPlaying},
                                                      {M::UMM_NULL, M::UMM_Show_UIDoubleTouch}}));
    RunFrames(1);
    EXPECT_GT(MatchState::Current().clock.LogicTime, logicTime);
    EXPECT_EQ(MatchState::Current().pitch.pitchCurrentState, pitch_state::GamePlaying);
}

TEST_F(PhaseTest, TheBackKeyPausesOnlyWhileThePauseButtonIsShown) {
    ASSERT_TRUE(RunUntil(pitch_state::GamePlaying));
    UI_PlayingUI* hud = UI_PlayingUI::GetInstance();
    ASSERT_NE(hud, nullptr);
    engine::InputScript script;
    engine::Input::Main().SetSource(&script);
    const engine::InputFrame back = engine::InputFrame{}.HoldKey(engine::KeyCode::Escape);
    hud->ShowPauseButton(false);
    script.Push(back);
    RunFrames(2);
    EXPECT_EQ(engine::Time::Scale(), 1.0f);
    hud->ShowPauseButton(true);
    // The same key frame as before, so the button's visibility is what differs between the two
    // halves.
    script.Push(back);
    RunFrames(1);
    // The script is a local of this test, so the input has to let go of its address before the
    // test returns.
    engine::Input::Main().SetSource(nullptr);
    EXPECT_EQ(engine::Time::Scale(), 0.0f);
    EXPECT_TRUE(Match().inputEntity->GetFSM()->IsInState(EmptyState::GetInstance()));
    UI_GamePause::Resume();
}

}  // namespace
