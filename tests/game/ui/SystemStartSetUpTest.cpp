/*
 * Checks how the start-up component turns a screen height into quality settings. The first test
 * feeds a table of heights to the static tier function, which writes its results into static
 * fields of the pitch, interface and time classes, and reads them back from there. The second
 * creates the component in a scene under a forced height and looks at the same kind of static
 * state, then runs one frame to see the sleep setting change.
 */
#include "game/ui/framework/SystemStartSetUp.h"

#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Quality.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "tests/game/ui/ShellFixture.h"
#include "game/match/pitch/SoccerPitch.h"
#include "game/match/pitch/SoccerPitchData.h"
#include "game/ui/framework/UI_Manage.h"

namespace {

// Rows are filled by position, so a field added here needs a value at the same place in each row
// of the table below.
struct TierCase {
    int height;
    bool replays;
    int maxFrameSkip;
    bool backNumbers;
    bool bodies;
    bool shadows;
    bool singleNet;
    float fieldOfView;
    float physicsStep;
    int frameRate;
    UsingUILevel screens;
};

class QualityTierTest : public ::testing::TestWithParam<TierCase> {};

TEST_P(QualityTierTest, TheScreenHeightChoosesTheTier) {
    const TierCase& c = GetParam();
    SystemStartSetUp::SetQualityTier(c.height);
    EXPECT_EQ(SoccerPitch::enablePlayingBack, c.replays);
    EXPECT_EQ(SoccerPitchData::Max_Frame_Skip, c.maxFrameSkip);
    EXPECT_EQ(SoccerPitch::ShowBackNumber, c.backNumbers);
    EXPECT_EQ(SoccerPitch::UseRigidbody, c.bodies);
    EXPECT_EQ(SoccerPitch::ShowShadow, c.shadows);
    EXPECT_EQ(SoccerPitch::usingSingerSurface, c.singleNet);
    EXPECT_FLOAT_EQ(SoccerPitch::FollowBallCameraFieldOfView, c.fieldOfView);
    EXPECT_FLOAT_EQ(engine::Time::FixedStep(), c.physicsStep);
    EXPECT_EQ(engine::Time::TargetFrameRate(), c.frameRate);
    EXPECT_EQ(UI_Manage::uiUsingUILevel, c.screens);
}

// Heights stand on both sides of each limit: 300 turns shadows on, 400 brings the High screens,
// bodies and 30 frames a second, 610 adds replays, and 1001 raises the frame skip to 3 and the
// rate to 40.
INSTANTIATE_TEST_SUITE_P(
    StartUp, QualityTierTest,
    ::testing::Values(TierCase{299, false, 1, false, false, false, true, 34.0f, 0.03f, 25, UsingUILevel::Low},
                      TierCase{300, false, 1, false, false, true, true, 34.0f, 0.03f, 25, UsingUILevel::Low},
                      TierCase{399, false, 1, false, false, true, true, 34.0f, 0.03f, 25, UsingUILevel::Low},
                      TierCase{400, false, 1, true, true, true, false, 36.0f, 0.02f, 30, UsingUILevel::High},
                      TierCase{609, false, 1, true, true, true, false, 36.0f, 0.02f, 30, UsingUILevel::High},
                      TierCase{610, true, 2, true, true, true, false, 38.0f, 0.02f, 30, UsingUILevel::High},
                      TierCase{1000, true, 2, true, true, true, false, 38.0f, 0.02f, 30, UsingUILevel::High},
                      TierCase{1001, true, 3, true, true, true, false, 38.0f, 0.02f, 40, UsingUILevel::High}),
    [](const auto& info) { return std::to_string(info.param.height); });

// On the launch scene the start-up takes the tier of the screen's height when it is created, and
// keeps the screen awake from its first frame.
TEST_F(ShellTest, TheStartUpChoosesTheTierOfTheScreenAndKeepsTheScreenAwake) {
    const int height = engine::Screen::height;
    // 720 lies between 610 and 1000, hence replays and a frame skip of 2 below. The height is
    // static, so the old value is put back once the component exists.
    engine::Screen::height = 720;
    engine::Scene::CreateObject("SystemStartSetUp")->Add<SystemStartSetUp>();
    engine::Screen::height = height;
    EXPECT_TRUE(SoccerPitch::enablePlayingBack);
    EXPECT_EQ(SoccerPitchData::Max_Frame_Skip, 2);
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::kSystemSleepSetting);
    Frames(1);
    EXPECT_EQ(engine::Screen::sleepTimeout, engine::Screen::kNeverSleep);
}

}  // namespace
