/*
 * Draws the test scene at two screen sizes and compares the captured frame with a stored reference
 * picture. Render does the shared work, and its callback can alter the scene before the first
 * frame. One test expects a match; the other moves the ball and expects a mismatch, which proves
 * that the comparison would notice a change.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/MainLoop.h"
#include "engine/core/Scene.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"
#include "tests/engine/backend/sdl/ImageComparison.h"
#include "tests/engine/backend/sdl/TestScene.h"

namespace engine::testing {
namespace {

// Both tests share this tolerance, so the moved ball is told apart by the same measure that lets
// the unmoved scene pass.
constexpr int kTolerance = 16;
const std::filesystem::path kReferences = FOOTBALL_SCREENSHOT_REFERENCES_DIR;
const std::filesystem::path kOutput = FOOTBALL_SCREENSHOT_OUTPUT_DIR;

struct ScreenSizeCase {
    int width, height;
    // Names the reference picture: 800 by 480 gives "scene-800x480".
    std::string Name() const { return "scene-" + std::to_string(width) + "x" + std::to_string(height); }
};

class ScreenshotTest : public DesktopBackendTest, public ::testing::WithParamInterface<ScreenSizeCase> {
protected:
    // The test scene after a few frames, as the backend drew it; `change` alters the scene first.
    Image Render(const std::function<void()>& change = [] {}) {
        const std::unique_ptr<SdlBackend> backend = OpenBackend(GetParam().width, GetParam().height);
        if (!backend) return {};
        MainLoop loop(*backend);
        // The scene comes after the backend and the loop because its labels choose their size
        // class from Screen::height while they are being made.
        BuildTestScene(textures);
        change();
        loop.Run(2);
        // The capture is requested before the frame it is meant for, so the picture is that of the
        // third frame.
        backend->CaptureNextFrame();
        loop.RunFrame();
        return backend->Captured().value_or(Image());
    }
};

TEST_P(ScreenshotTest, TheTestSceneLooksAsItsReference) {
    const Image actual = Render();
    ASSERT_EQ(actual.width, GetParam().width);
    ExpectMatchesReference(actual, kReferences, kOutput, GetParam().Name(), kTolerance);
}

TEST_P(ScreenshotTest, AMovedBallNoLongerMatches) {
    const Image actual = Render([] { Scene::Find("Ball")->GetTransform().SetPosition({1.0f, 0.5f, 0.0f}); });
    const ImageComparison comparison = CompareImages(ReadReference(kReferences, GetParam().Name()), actual, kTolerance);
    EXPECT_TRUE(comparison.sameSize);
    // The ball has moved one unit along x. The threshold keeps a few stray pixels from passing for
    // that move.
    EXPECT_GT(comparison.differingPixels, 100);
}

INSTANTIATE_TEST_SUITE_P(Sizes, ScreenshotTest, ::testing::Values(ScreenSizeCase{800, 480}, ScreenSizeCase{1280, 720}),
                         [](const auto& info) { return std::to_string(info.param.width) + "x" + std::to_string(info.param.height); });

}  // namespace
}  // namespace engine::testing
