#pragma once
// Tests that draw through the desktop backend. They run on SDL's offscreen video driver with
// Mesa's software renderer, whatever display the machine has, so that every machine draws the
// same pixels. SDL stays open until the program ends, which keeps the GL drivers loaded for the
// leak checker's final look.

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/sdl/SdlBackend.h"
#include "engine/render/ResourceFolders.h"
#include "engine/render/TextureRegistry.h"

namespace engine::testing {

// Opens SDL's offscreen video with the software renderer; once per program is enough.
void OpenOffscreenVideo();
// A window of the size on fixed frames of `frameLength`; fails the test when it cannot be had.
std::unique_ptr<SdlBackend> OpenOffscreenBackend(int width, int height, float frameLength);

class DesktopBackendTest : public ::testing::Test {
protected:
    static constexpr float kFrameLength = 1.0f / 40.0f;

    static void SetUpTestSuite() { OpenOffscreenVideo(); }
    void TearDown() override;

    std::unique_ptr<SdlBackend> OpenBackend(int width, int height) { return OpenOffscreenBackend(width, height, kFrameLength); }

    TextureRegistry textures{ResourceFolders({FOOTBALL_GENERATED_ASSETS_DIR})};
};

}  // namespace engine::testing
