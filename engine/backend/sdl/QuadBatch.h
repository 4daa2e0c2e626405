#pragma once
// Screen-space quads gathered into as few draw calls as the textures allow: quads that follow
// each other with the same texture and clip rectangle go to GL together. Positions are screen
// pixels from the lower-left corner; each quad's texels are multiplied by its colour (which may
// exceed 1, as the doubled tints of screen textures do) and blended over what is drawn.

#include <memory>
#include <vector>

#include "engine/backend/sdl/GlObjects.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class QuadBatch {
public:
    // Null when the shader does not build (logged).
    static std::unique_ptr<QuadBatch> Create();

    // Starts a run of quads on a screen of the size, clipped to `clip` (screen pixels).
    void Begin(ScreenSize screen, const Rect& clip);
    void SetClip(const Rect& clip);
    // `uv` is the part of the texture shown, in texture coordinates from its lower-left corner.
    void Add(GLuint texture, const Rect& screenRect, const Rect& uv, const Color& colour);
    // Draws what is gathered; call before drawing anything else.
    void Flush();

    int DrawCallsThisFrame() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a;
    };

    explicit QuadBatch(std::unique_ptr<GlProgram> program);
    void ApplyClip() const;

    std::unique_ptr<GlProgram> program_;
    GLint pixelsUniform_ = -1;
    GlSampler sampler_;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    std::vector<Vertex> vertices_;
    GLuint texture_ = 0;
    ScreenSize screen_;
    Rect clip_;
    int drawCalls_ = 0;
};

}  // namespace engine
