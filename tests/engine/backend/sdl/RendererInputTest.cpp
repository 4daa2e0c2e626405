#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Object.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MeshVisual.h"
#include "engine/render/ScreenTexture.h"
#include "engine/render/TextLabel.h"
#include "tests/engine/backend/sdl/DesktopBackendTest.h"

namespace engine::testing {
namespace {

// What a damaged template can put in front of the renderer is drawn as well as it can be, or
// left out, with one warning for a broken picture however many frames show it.
TEST_F(DesktopBackendTest, DamagedDrawingDataIsDrawnSafely) {
    const std::unique_ptr<SdlBackend> backend = OpenBackend(320, 200);
    ASSERT_TRUE(backend);
    MainLoop loop(*backend);
    Scene::CreateObject("Camera")->Add<Camera>();
    Scene::CreateObject("Odd shape")->Add<MeshVisual>(static_cast<PrimitiveShape>(42));
    auto* broken = Scene::CreateObject("Broken picture")->Add<ScreenTexture>();
    Image noPixels(4, 4);
    noPixels.rgba.resize(3);
    broken->SetTexture(std::make_shared<Texture>("UI/Broken", noPixels));
    broken->SetPixelInset({0, 0, 20, 20});
    auto* label = Scene::CreateObject("Label")->Add<TextLabel>();
    label->SetText("bad \xFF\xFE bytes\nand a size class far too large");
    label->SetSizeClass(99);
    label->SetAnchor(static_cast<TextAnchor>(77));
    auto* small = Scene::CreateObject("Small")->Add<TextLabel>();
    small->SetText("tiny");
    small->SetSizeClass(-5);
    FrameDrawing::Label({0, 0, 0, 0}, "an immediate label without room");

    LogCapture log;
    backend->CaptureNextFrame();
    EXPECT_EQ(loop.Run(3), 3);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "UI/Broken"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    ASSERT_TRUE(backend->Captured());
    EXPECT_EQ(backend->Captured()->width, 320);
}

}  // namespace
}  // namespace engine::testing
