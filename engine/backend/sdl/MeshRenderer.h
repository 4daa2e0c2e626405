#pragma once
// Draws the 3D visuals of one camera pass: each primitive at its placement with its material's
// colour and texture (scaled and offset), lit by one directional light from above. Opaque
// surfaces go first; translucent ones (alpha below 1 in the colour or the texture, e.g. blob
// shadows) follow from far to near, blended, without writing depth.

#include <array>
#include <memory>

#include "engine/backend/sdl/GlObjects.h"
#include "engine/backend/sdl/GlProgram.h"
#include "engine/backend/sdl/TextureCache.h"
#include "engine/render/DrawList.h"

namespace engine {

class MeshRenderer {
public:
    // Null when the shader does not build (logged).
    static std::unique_ptr<MeshRenderer> Create();

    // Needs the pass's viewport set and its depth buffer ready.
    void Draw(const CameraPass& pass, ScreenSize screen, TextureCache& textures);

private:
    struct GpuMesh {
        GlVertexArray vertexArray;
        GlBuffer vertices;
        GlBuffer indices;
        GLsizei indexCount = 0;
    };
    struct Uniforms {
        GLint viewProjection, model, normals, colour, uvScale, uvOffset, toLight;
    };

    explicit MeshRenderer(std::unique_ptr<GlProgram> program);
    void DrawMesh(const DrawnMesh& mesh, GLuint texture);

    std::unique_ptr<GlProgram> program_;
    Uniforms uniforms_;
    GlSampler sampler_;
    std::array<GpuMesh, 5> meshes_;  // by PrimitiveShape
};

}  // namespace engine
