// The match pad: its joystick's rim on a wide screen and its rest place, and the captions that
// follow possession, over a built match.
#include <gtest/gtest.h>

#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "game/match/framework/GlobalDefine.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/GUITextureScaleQuare.h"
#include "game/ui/framework/UI_DoubleTouch_Creator.h"
#include "game/ui/screens/UI_DoubleTouch.h"
#include "tests/game/ui/MatchShellFixture.h"

namespace {

class PadScreenTest : public MatchShellTest {
protected:
    void TearDown() override {
        engine::Screen::width = 800;
        engine::Screen::height = 480;
        MatchShellTest::TearDown();
    }
    static engine::Vector3 KnobCentre(UI_DoubleTouch& pad) { return pad.rockButtonScale->getCenterPos(); }
};

// On 1280 x 720 the plate's half width is 0.06 of the width; a finger far above the plate keeps
// the knob on the rim straight up, 0.06 x 1280 / 720 of the height above the centre.
TEST_F(PadScreenTest, TheKnobStaysOnTheRimOfACircleAndGoesBackToRest) {
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
    UI_DoubleTouch& pad = *engine::Templates::Instantiate("UIPrefab/UI_DoubleTouch")->Get<UI_DoubleTouch>();
    pad.Show({});
    RunFrames(1);
    EXPECT_NEAR(GlobalDefine::rockButtonRadioWidth, 0.06f, 1e-4f);
    const engine::Vector2 start = UI_DoubleTouchBase::RockStartPosition;
    EXPECT_NEAR(KnobCentre(pad).x, start.x, 1e-4f);
    EXPECT_NEAR(KnobCentre(pad).y, start.y, 1e-4f);
    pad.SetRockStartPosition(start);
    pad.SetRockPosition({0.2f, 0.9f}, {0.0f, 0.4f}, true);
    EXPECT_NEAR(KnobCentre(pad).x, start.x, 1e-4f);
    EXPECT_NEAR(KnobCentre(pad).y, start.y + 0.06f * 1280.0f / 720.0f, 1e-4f);
    pad.SetRockPosition({0.22f, 0.31f}, {0.02f, 0.0f}, false);
    EXPECT_NEAR(KnobCentre(pad).x, 0.22f, 1e-4f) << "inside the plate the knob is under the finger";
    pad.InitRockPosition();
    EXPECT_NEAR(KnobCentre(pad).x, start.x, 1e-4f);
    EXPECT_NEAR(KnobCentre(pad).y, start.y, 1e-4f);
}

TEST_F(PadScreenTest, TheCaptionsChangeOnlyWhenPossessionChanges) {
    UI_DoubleTouch_Creator::GetInstance()->Show();
    RunFrames(1);
    UI_DoubleTouch& pad = *UI_DoubleTouch::GetInstance();
    SoccerTeam& blue = *pitch->GetBlueTeam();
    blue.SetControllingPlayer(blue.GetMembers().front());
    pad.MyUpdate();
    EXPECT_TRUE(pad.namePass->ActiveSelf() && pad.nameShoot->ActiveSelf());
    EXPECT_FALSE(pad.nameSwitch->ActiveSelf() || pad.nameSlide->ActiveSelf());
    // A caption set by hand stays while possession does not change: the pad touches them only then.
    pad.namePass->SetActive(false);
    pad.MyUpdate();
    EXPECT_FALSE(pad.namePass->ActiveSelf());
    blue.LostControl();
    pad.MyUpdate();
    EXPECT_TRUE(pad.nameSwitch->ActiveSelf() && pad.nameSlide->ActiveSelf());
    EXPECT_FALSE(pad.nameShoot->ActiveSelf());
}

}  // namespace
