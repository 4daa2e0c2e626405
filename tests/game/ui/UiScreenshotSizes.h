// What the interface's screenshot tests share: the two screen sizes they draw at, the frame time,
// the screens' layer and its camera, the interface's cameras, and where the references and the
// drawn pictures live.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/ui/framework/ShellScenes.h"

namespace uishot {

inline constexpr int kTolerance = 16;
inline constexpr float kFrame = 1.0f / 40.0f;
inline constexpr int kScreenLayer = ShellScenes::kScreenLayer;
inline const std::filesystem::path kReferences = FOOTBALL_SCREENSHOT_REFERENCES_DIR;
inline const std::filesystem::path kOutput = FOOTBALL_SCREENSHOT_OUTPUT_DIR;

struct ScreenSizeCase {
    int width, height;
    std::string Size() const { return std::to_string(width) + "x" + std::to_string(height); }
    // A reference's name: its shot and this size.
    std::string Name(const std::string& shot) const { return shot + "-" + Size(); }
};

// The camera that draws the screens' layer, as the shell's does, for a test with lists of its own.
inline engine::Camera* AddScreenCamera() {
    engine::Camera* camera = engine::Scene::CreateObject("UICamera")->Add<engine::Camera>();
    camera->SetLayerMask(1u << kScreenLayer);
    return camera;
}
// Every camera of the interface, as the shell has them: the screens', the lists', the lessons',
// the dialogs', the curtain's.
inline ShellScenes::InterfaceCameras AddInterfaceCameras() { return ShellScenes::AddInterfaceCameras(nullptr); }

inline const auto kSizes = ::testing::Values(ScreenSizeCase{800, 480}, ScreenSizeCase{1280, 720});
inline std::string SizeName(const ::testing::TestParamInfo<ScreenSizeCase>& info) { return info.param.Size(); }

}  // namespace uishot
