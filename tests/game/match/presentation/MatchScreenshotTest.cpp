// The match presentation as the desktop backend draws it, on SDL's offscreen driver, compared
// with the pictures in references/. The scenes are fixed: the ball and every footballer are put
// on spots and the match logic is held, so that nothing but the presentation moves.
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/core/Screen.h"
#include "engine/render/Image.h"
#include "game/control/states/MyControlPlayer.h"
#include "game/control/states/MyControlPlayerStates.h"
#include "game/match/presentation/BlackBackground.h"
#include "game/player/MyPlayerBase.h"
#include "game/player/Player.h"
#include "game/team/SoccerTeam.h"
#include "game/ui/framework/UI_PlayingUI_Creator.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/match/presentation/PresentationFixture.h"

namespace {

using engine::Image;
using engine::Vector3;

constexpr int kTolerance = 16;
// At 40 frames a second each frame is 0.025 s, which the frame counts in the tests below are
// chosen for.
constexpr float kFrame = 1.0f / 40.0f;
const std::filesystem::path kReferences = FOOTBALL_SCREENSHOT_REFERENCES_DIR;
const std::filesystem::path kOutput = FOOTBALL_SCREENSHOT_OUTPUT_DIR;

constexpr Vector3 kBall{-5.0f, 0.1f, 4.0f};
// Blue defends z < 0 and faces +z, red the other way; slot 9 of blue stands at the ball.
constexpr std::array<Vector3, 11> kBlueSpots{{{0, 0, -48}, {-20, 0, -25}, {-7, 0, -28}, {7, 0, -28}, {20, 0, -25},
                                              {-15, 0, -8}, {-2, 0, -4}, {12, 0, -10}, {-18, 0, 8}, {-6, 0, 3.5f},
                                              {4, 0, 9}}};
constexpr std::array<Vector3, 11> kRedSpots{{{0, 0, 48}, {-20, 0, 25}, {-7, 0, 22}, {7, 0, 24}, {20, 0, 25},
                                             {-14, 0, 12}, {-1, 0, 14}, {10, 0, 15}, {-24, 0, 5}, {-9, 0, 10},
                                             {2, 0, 18}}};

struct ScreenSizeCase {
    int width, height;
    // Gives each shot a name of its own per size, such as match-follow-800x480.
    std::string Name(const char* shot) const { return std::string("match-") + shot + "-" + std::to_string(width) + "x" + std::to_string(height); }
};

class MatchScreenshotTest : public PresentationTest, public ::testing::WithParamInterface<ScreenSizeCase> {
protected:
    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }

    // The loop refers to its backend, so the old loop goes before the desktop backend is opened
    // and a new one is built on it. That must be done before the base set-up, which loads the
    // match to be run on this loop.
    void SetUp() override {
        loop.reset();
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, kFrame);
        ASSERT_TRUE(desktop);
        loop = std::make_unique<engine::MainLoop>(*desktop);
        engine::Time::SetFixedStep(0.02f);
        PresentationTest::SetUp();
        PlaceEveryone();
        Camera().SetCurrentState(CameraState::follow_ball);
    }
    // The loop goes before the backend it refers to. The screen size is static and outlives the
    // test, so it is put back for whichever test runs next.
    void TearDown() override {
        PresentationTest::TearDown();
        loop.reset();
        desktop.reset();
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    void PlaceEveryone() {
        HoldBallAt(*pitch, kBall);
        // The index in the list of spots is the slot in the side, so each side needs at least
        // eleven members.
        const auto place = [](SoccerTeam& side, const std::array<Vector3, 11>& spots, float yaw) {
            for (size_t i = 0; i < spots.size(); ++i) {
                Player* body = side.GetMembers()[i]->Body();
                body->SetPosition(spots[i]);
                body->SetRotation(yaw);
            }
        };
        place(*pitch->GetBlueTeam(), kBlueSpots, 0.0f);
        place(*pitch->GetRedTeam(), kRedSpots, 180.0f);
    }
    // Runs the frames and returns the last one as drawn.
    Image Frames(int frames) {
        // The capture has to be asked for before the frame it is to catch, so one frame is held
        // back. Frames(3) runs two, arms the capture and runs the third. The count must be at
        // least 1.
        RunFrames(frames - 1);
        desktop->CaptureNextFrame();
        RunFrames(1);
        return desktop->Captured().value_or(Image());
    }
    void ExpectLooksAsItsReference(const Image& frame, const char* shot) {
        ASSERT_EQ(frame.width, GetParam().width);
        engine::testing::ExpectMatchesReference(frame, kReferences, kOutput, GetParam().Name(shot), kTolerance);
    }
    // The mean of red, green and blue on a scale from 0 (black) to 1 (white), with alpha left out.
    // One white and one black pixel give 765 / (3 * 255 * 2) = 0.5. An image without pixels must
    // not be passed, as the division would be by zero.
    static double MeanBrightness(const Image& image) {
        double sum = 0.0;
        for (size_t i = 0; i + 3 < image.rgba.size(); i += 4) sum += image.rgba[i] + image.rgba[i + 1] + image.rgba[i + 2];
        return sum / (3.0 * 255.0 * static_cast<double>(image.width) * image.height);
    }

    std::unique_ptr<engine::SdlBackend> desktop;
};

TEST_P(MatchScreenshotTest, TheCameraFollowsTheBall) { ExpectLooksAsItsReference(Frames(3), "follow"); }

// At its peak, half way through, the overlay halves the frame's brightness.
TEST_P(MatchScreenshotTest, TheFadeAtItsPeakHalvesTheFrame) {
    const Image before = Frames(3);
    BlackBackground::GetInstance()->ShowBackground(ShowState::appearToDisappear, 1.0f);
    // The fade is given 1 s, and 19 frames are 0.475 s, just short of its middle. The ratio is
    // therefore allowed some room around one half.
    const Image peak = Frames(19);
    ExpectLooksAsItsReference(peak, "fade");
    const double ratio = MeanBrightness(peak) / MeanBrightness(before);
    EXPECT_GE(ratio, 0.45);
    EXPECT_LE(ratio, 0.55);
}

TEST_P(MatchScreenshotTest, TheNameLabelFloatsOverTheControlledFootballer) {
    MyPlayerBase& steered = *pitch->GetBlueTeam()->GetMembers()[9];
    // A fixed name keeps the picture independent of the squad's data. It is set before control is
    // handed over, since that is what brings the label up.
    steered.m_dMyPlayerBaseData.m_PlayerInfo.playerName = "Luta Rovem";
    pitch->m_dSoccerPitchData.m_pControlledPlayer->SetControlPlayer(steered.Body(),
                                                                    MyControlPlayerStates::RunWithoutBall::GetInstance());
    Markers().ShowPlayerPass(steered.Body());
    Markers().SetShowPassProgress(0.6f);
    Markers().MoveTheRock(60.0f, false);
    // 24 frames are 0.6 s, long enough for the label to have faded in.
    ExpectLooksAsItsReference(Frames(24), "label");
}

TEST_P(MatchScreenshotTest, TheMiniMapShowsBothSidesAndTheBall) {
    // The map comes with the head-up display, which shows it while the radar setting is on; this
    // test takes that setting as it finds it.
    engine::Scene::CreateObject("HUD")->Add<UI_PlayingUI_Creator>()->Show();
    ExpectLooksAsItsReference(Frames(3), "minimap");
}

// Runs each test once per size, with the size in the test's name, as in 1280x720.
INSTANTIATE_TEST_SUITE_P(Sizes, MatchScreenshotTest, ::testing::Values(ScreenSizeCase{800, 480}, ScreenSizeCase{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
