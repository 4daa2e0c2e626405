#pragma once
// Draws a frame's draw list with GL: every camera pass in order inside its viewport (cleared as
// the camera says), its 3D visuals and then its screen-space textures and labels back to front,
// clipped to the viewport; then the frame's immediate-mode labels over the whole screen. Needs
// a current GL 3.3 core context for its whole life. While it lives, its font is the measure labels
// are fitted by (TextMetrics).

#include <filesystem>
#include <memory>

#include "engine/backend/sdl/FontSet.h"
#include "engine/backend/sdl/MeshRenderer.h"
#include "engine/backend/sdl/QuadBatch.h"
#include "engine/backend/sdl/TextBlockCache.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/DrawList.h"

namespace engine {

class Renderer {
public:
    // Null when a shader does not build (logged). Without the font the labels are left out.
    static std::unique_ptr<Renderer> Create(const std::filesystem::path& fontFile);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    void Draw(const DrawList& list);
    // Draw calls of screen-space quads in the last frame.
    int QuadDrawCalls() const { return quads_->DrawCalls(); }

private:
    Renderer(std::unique_ptr<MeshRenderer> meshes, std::unique_ptr<QuadBatch> quads, std::unique_ptr<FontSet> fonts);

    void DrawPass(const CameraPass& pass, ScreenSize screen);
    void DrawScreenItem(const ScreenItem& item);
    void DrawText(std::string_view text, int sizeClass, const TextStyle& style, Vector2 at, const Color& colour);

    TextureCache textures_;
    std::unique_ptr<MeshRenderer> meshes_;
    std::unique_ptr<QuadBatch> quads_;
    std::unique_ptr<FontSet> fonts_;
    TextBlockCache texts_;
};

}  // namespace engine
