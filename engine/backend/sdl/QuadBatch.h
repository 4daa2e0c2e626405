#pragma once
// Screen-space quads gathered into as few draw calls as possible. Between Begin and Submit the
// quads are only collected; Submit hands them to GL in one upload and draws them in runs: a run
// goes on while the clip rectangle stays the same and its quads use no more than kTextureSlots
// different textures between them (each quad names the slot of its texture). Positions are
// screen pixels from the lower-left corner; each quad's texels are multiplied by its colour
// (which may exceed 1, as the doubled tints of screen textures do) and blended over what is drawn.

#include <memory>
#include <vector>

#include "engine/backend/sdl/GlObjects.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/render/Color.h"
#include "engine/render/Rect.h"

namespace engine {

class QuadBatch {
public:
    // GL 3.3 offers at least 16 texture units to a fragment shader.
    static constexpr size_t kTextureSlots = 16;

    // Null when the shader does not build (logged).
    static std::unique_ptr<QuadBatch> Create();

    // Starts collecting quads for a screen of the size, clipped to `clip` (screen pixels).
    void Begin(ScreenSize screen, const Rect& clip);
    // `uv` is the part of the texture shown, in texture coordinates from its lower-left corner.
    void Add(GLuint texture, const Rect& screenRect, const Rect& uv, const Color& colour);
    // Draws what was collected since Begin.
    void Submit();

    // Draw calls since the last ResetCounters.
    int DrawCalls() const { return drawCalls_; }
    void ResetCounters() { drawCalls_ = 0; }

private:
    struct Vertex {
        float x, y, u, v, r, g, b, a, slot;
    };
    struct Run {
        size_t firstQuad = 0;
        size_t quads = 0;
        Rect clip;
        std::vector<GLuint> textures;  // by slot
    };

    explicit QuadBatch(std::unique_ptr<GlProgram> program);
    // The slot the texture has in the current run, starting a new run when it has none free.
    float SlotOf(GLuint texture);
    void StartRun();
    void DrawRun(const Run& run);

    std::unique_ptr<GlProgram> program_;
    GLint pixelsUniform_ = -1;
    GlSampler sampler_;
    GlVertexArray vertexArray_;
    GlBuffer vertexBuffer_;
    GlBuffer indexBuffer_;
    ScreenSize screen_;
    std::vector<Vertex> vertices_;
    std::vector<Run> runs_;
    int drawCalls_ = 0;
};

}  // namespace engine
