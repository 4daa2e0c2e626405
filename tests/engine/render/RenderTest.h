#pragma once
// A headless engine loop with the drawing module and data templates installed, on a screen of a
// chosen size; templates are served from the test fixtures and the generated test pictures.

#include <gtest/gtest.h>

#include <memory>

#include "engine/backend/headless/HeadlessBackend.h"
#include "engine/core/MainLoop.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/render/FrameDrawing.h"
#include "engine/render/MaterialRegistry.h"
#include "engine/render/TemplateFiles.h"
#include "engine/render/TextureRegistry.h"

namespace engine::testing {

class RenderTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetScreen(800, 480);
        resolver_ = TemplateFiles::Install(folders_, textures, materials);
        FrameDrawing::Instance();
    }
    void TearDown() override {
        loop_.reset();
        Templates::RemoveResolver(resolver_);
        SetScreen(800, 480);
    }

    static void SetScreen(int width, int height) {
        Screen::width = width;
        Screen::height = height;
    }
    // Runs one frame and returns what it drew.
    const DrawList& DrawFrame() {
        loop_->RunFrame();
        return FrameDrawing::Instance().Current();
    }

private:
    ResourceFolders folders_{{FOOTBALL_RENDER_FIXTURES_DIR, FOOTBALL_GENERATED_ASSETS_DIR}};

protected:
    TextureRegistry textures{folders_};
    MaterialRegistry materials{folders_, textures};

private:
    int resolver_ = 0;
    std::unique_ptr<HeadlessBackend> backend_ = std::make_unique<HeadlessBackend>();
    std::unique_ptr<MainLoop> loop_ = std::make_unique<MainLoop>(*backend_);
};

}  // namespace engine::testing
