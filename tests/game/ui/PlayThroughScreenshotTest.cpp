// The play-through of PlayThroughRoad on the offscreen desktop backend: each screen the road
// reaches is drawn once it has settled and compared with its picture in references/
// ("play-<screen>-<size>"), and its layout checked as the desktop's font draws it. Only those
// frames are drawn; the rest are built and thrown away.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/core/Backend.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/render/Image.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/game/ui/LayoutCheck.h"
#include "tests/game/ui/PlayThroughRoad.h"
#include "tests/game/ui/UiScreenshotSizes.h"

namespace {

using uishot::ScreenSizeCase;

// The desktop backend that draws a frame only when asked to keep it: every other frame is
// begun (its events read) but never drawn or shown.
class SavedFramesOnly : public engine::Backend {
public:
    explicit SavedFramesOnly(engine::SdlBackend& desktop) : desktop_(desktop) {}

    std::optional<float> BeginFrame() override { return desktop_.BeginFrame(); }
    void Present() override {
        if (!keepNext_) return;
        keepNext_ = false;
        desktop_.CaptureNextFrame();
        desktop_.Present();
    }
    void KeepNextFrame() { keepNext_ = true; }

private:
    engine::SdlBackend& desktop_;
    bool keepNext_ = false;
};

class PlayThroughScreenshotTest : public ::testing::TestWithParam<ScreenSizeCase> {
protected:
    // The frames a screen gets to finish opening before it is drawn, as the screens' own
    // screenshot tests give theirs.
    static constexpr int kSettleFrames = 59;

    static void SetUpTestSuite() { engine::testing::OpenOffscreenVideo(); }
    void SetUp() override {
        desktop = engine::testing::OpenOffscreenBackend(GetParam().width, GetParam().height, playthrough::kFrame);
        ASSERT_TRUE(desktop);
        frames.emplace(*desktop);
        engine::Input::Main().SetSource(&input);
        run = std::make_unique<playthrough::PlayThrough>(
            std::filesystem::path(FOOTBALL_PLAYTHROUGH_DIR) / ("screens-" + GetParam().Size()), *frames, input);
        run->onScreen = [this](const std::string& shot) { Expect(shot); };
    }
    void TearDown() override {
        run.reset();
        if (engine::Input::Main().Source() == &input) engine::Input::Main().SetSource(nullptr);
        frames.reset();
        desktop.reset();
        engine::Screen::width = 800;
        engine::Screen::height = 480;
    }

    void Expect(const std::string& shot) {
        run->driver.Frames(kSettleFrames);
        frames->KeepNextFrame();
        run->driver.Frames(1);
        const engine::Image frame = desktop->Captured().value_or(engine::Image());
        ASSERT_EQ(frame.width, GetParam().width) << shot;
        engine::testing::ExpectMatchesReference(frame, uishot::kReferences, uishot::kOutput, GetParam().Name("play-" + shot),
                                                uishot::kTolerance);
        EXPECT_TRUE(layoutcheck::ReadsRight(shot));
    }

    std::unique_ptr<engine::SdlBackend> desktop;
    std::optional<SavedFramesOnly> frames;
    engine::InputScript input;
    std::unique_ptr<playthrough::PlayThrough> run;
};

TEST_P(PlayThroughScreenshotTest, EachScreenOfTheWholeGameMatchesItsPicture) { playthrough::PlayTheWholeGame(*run); }

INSTANTIATE_TEST_SUITE_P(Sizes, PlayThroughScreenshotTest, uishot::kSizes, uishot::SizeName);

// A small screen gets the low club chooser.
class SmallScreenPlayThroughScreenshotTest : public PlayThroughScreenshotTest {};

TEST_P(SmallScreenPlayThroughScreenshotTest, TheLeagueOpensOnTheLowClubChooser) { playthrough::LaunchToTheLowClubChooser(*run); }

INSTANTIATE_TEST_SUITE_P(SmallScreen, SmallScreenPlayThroughScreenshotTest, ::testing::Values(ScreenSizeCase{640, 360}),
                         uishot::SizeName);

}  // namespace
