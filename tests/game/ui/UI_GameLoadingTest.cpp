// The loading curtain: its fades tint it on real time, so that a change completes while the game
// stands still.
#include "game/ui/framework/UI_GameLoading.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Time.h"
#include "engine/render/ScreenTexture.h"
#include "game/ui/framework/UI_Manage.h"
#include "tests/game/ui/ShellFixture.h"

namespace {

// Every test starts from a launched shell. The curtain belongs to the screen manager that the
// launch returns, and the pointer here only borrows it.
class CurtainTest : public ShellTest {
protected:
    void SetUp() override { curtain = Launch().uiGameLoading; }

    float Alpha() const { return curtain->LoadingBackground->Tint().a; }

    UI_GameLoading* curtain = nullptr;
};

TEST_F(CurtainTest, FadesInAndOutOnRealTimeAtTimeScaleZero) {
    engine::Time::SetScale(0.0f);
    curtain->Show();
    EXPECT_EQ(curtain->gameLoadingState, GameLoadingState::Showing);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // Sixteen frames make 0.25 s, so a frame lasts 1/64 s. Binary floats hold that exactly, which
    // lets the midpoint fall on frame 32 without rounding.
    Frames(16);
    EXPECT_NEAR(Alpha(), 0.25f, 1e-4f) << "halfway into the fade-in, 0.25 s of its 0.5 s";
    Frames(16);
    EXPECT_EQ(curtain->gameLoadingState, GameLoadingState::Hiding) << "the midpoint starts the fade-out";
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Frames(16);
    EXPECT_NEAR(Alpha(), 0.25f, 1e-4f);
    EXPECT_TRUE(curtain->Owner().ActiveSelf());
    Frames(16);
    EXPECT_NEAR(Alpha(), 0.0f, 1e-4f);
    EXPECT_FALSE(curtain->Owner().ActiveSelf());
}

TEST_F(CurtainTest, ShowingAndHidingAtOnceLeaveTheStateAsItIs) {
    curtain->Show();
    Frames(4);
    // Four frames in, the fade has reached only about 0.06. SetShowing must jump to 0.5 and also
    // stop the fade, or the next four frames would write about 0.125.
    curtain->SetShowing();
    EXPECT_FLOAT_EQ(Alpha(), 0.5f);
    Frames(4);
    EXPECT_FLOAT_EQ(Alpha(), 0.5f) << "the fade-in no longer takes the tint back";
    EXPECT_EQ(curtain->gameLoadingState, GameLoadingState::Showing);
    // SetHide switches the object off but leaves the state at Showing, so the state alone does not
    // tell whether the curtain is visible.
    curtain->SetHide();
    EXPECT_FALSE(curtain->Owner().ActiveSelf());
    EXPECT_EQ(curtain->gameLoadingState, GameLoadingState::Showing);
    curtain->Hide();
    EXPECT_EQ(curtain->gameLoadingState, GameLoadingState::Hiding);
    curtain->Show();
    EXPECT_EQ(curtain->gameLoadingState, GameLoadingState::Showing) << "a show starts again from any state";
    EXPECT_TRUE(curtain->Owner().ActiveSelf());
}

}  // namespace
