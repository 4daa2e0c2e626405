/*
 * Collects textured, tinted rectangles as four vertices each and draws them in the order added,
 * through one fixed index pattern. Begin leaves a single empty run; Add appends to the last run
 * and opens another when the texture slots or the 16-bit vertex numbers run out; Submit uploads
 * all vertices once, draws the runs and empties the batch. runs_ holds at least one run from
 * construction on, so runs_.back() needs no check. Creating and submitting need a current GL
 * context; Begin and Add touch memory only.
 */
#include "engine/backend/sdl/QuadBatch.h"

#include <cmath>
#include <array>
#include <cstddef>

#include "engine/backend/sdl/Matrix4.h"

namespace engine {

namespace {

// The slot travels as a float attribute, so it is rounded back to a whole number; `flat` keeps it
// from being interpolated across the quad.
constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
layout(location = 3) in float aSlot;
uniform mat4 uPixels;
out vec2 vUv;
out vec4 vColour;
flat out int vSlot;
void main() {
    gl_Position = uPixels * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColour = aColour;
    vSlot = int(aSlot + 0.5);
}
)";

// GLSL 3.30 indexes sampler arrays only by constants, hence the switch; the base level is read
// explicitly because the branches leave the texture's own choice of level undefined.
constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
flat in int vSlot;
uniform sampler2D uTextures[16];
out vec4 fragColour;
vec4 Texel() {
    switch (vSlot) {
        case 0: return textureLod(uTextures[0], vUv, 0.0);
        case 1: return textureLod(uTextures[1], vUv, 0.0);
        case 2: return textureLod(uTextures[2], vUv, 0.0);
        case 3: return textureLod(uTextures[3], vUv, 0.0);
        case 4: return textureLod(uTextures[4], vUv, 0.0);
        case 5: return textureLod(uTextures[5], vUv, 0.0);
        case 6: return textureLod(uTextures[6], vUv, 0.0);
        case 7: return textureLod(uTextures[7], vUv, 0.0);
        case 8: return textureLod(uTextures[8], vUv, 0.0);
        case 9: return textureLod(uTextures[9], vUv, 0.0);
        case 10: return textureLod(uTextures[10], vUv, 0.0);
        case 11: return textureLod(uTextures[11], vUv, 0.0);
        case 12: return textureLod(uTextures[12], vUv, 0.0);
        case 13: return textureLod(uTextures[13], vUv, 0.0);
        case 14: return textureLod(uTextures[14], vUv, 0.0);
        default: return textureLod(uTextures[15], vUv, 0.0);
    }
}
void main() {
    fragColour = min(Texel() * vColour, vec4(1.0));
}
)";

// Quads per draw call at most: their vertices are numbered in 16 bits.
constexpr size_t kMaxQuadsPerRun = 16384;

}  // namespace

std::unique_ptr<QuadBatch> QuadBatch::Create() {
    std::unique_ptr<GlProgram> program = GlProgram::Build("screen quads", kVertexShader, kFragmentShader);
    if (!program) return nullptr;
    return std::unique_ptr<QuadBatch>(new QuadBatch(std::move(program)));
}

QuadBatch::QuadBatch(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    pixelsUniform_ = program_->Uniform("uPixels");
    std::array<GLint, kTextureSlots> units{};
    for (size_t slot = 0; slot < kTextureSlots; ++slot) units[slot] = static_cast<GLint>(slot);
    program_->Use();
    // Ties sampler n to texture unit n, the pairing DrawRun binds by; glUniform calls act on the
    // program in use, hence Use first.
    glUniform1iv(program_->Uniform("uTextures"), static_cast<GLsizei>(kTextureSlots), units.data());
    ConfigureSampler(sampler_, GL_CLAMP_TO_EDGE, GL_LINEAR);

    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuadsPerRun * 6);
    for (size_t q = 0; q < kMaxQuadsPerRun; ++q) {
        // The last quad starts at 16383 * 4 = 65532 and ends at vertex 65535, the largest number
        // 16 bits hold; one quad more would wrap to 0.
        const auto first = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2), first,
                                       static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)});
    }
    // The vertex array records the index buffer binding and, with each attribute, the vertex
    // buffer bound at that moment, so it is bound first and released last.
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
    FillBoundBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    FloatAttribute<Vertex>(0, 2, offsetof(Vertex, x));
    FloatAttribute<Vertex>(1, 2, offsetof(Vertex, u));
    FloatAttribute<Vertex>(2, 4, offsetof(Vertex, r));
    FloatAttribute<Vertex>(3, 1, offsetof(Vertex, slot));
    glBindVertexArray(0);
    runs_.emplace_back();
}

void QuadBatch::Begin(ScreenSize screen, const Rect& clip) {
    screen_ = screen;
    vertices_.clear();
    runs_.assign(1, Run{0, 0, clip, {}});
}

// The new run begins at the quad count so far, 40 vertices giving quad 10, and keeps the clip of
// the run before it.
void QuadBatch::StartRun() { runs_.push_back({vertices_.size() / 4, 0, runs_.back().clip, {}}); }

float QuadBatch::SlotOf(GLuint texture) {
    std::vector<GLuint>& textures = runs_.back().textures;
    for (size_t slot = textures.size(); slot-- > 0;)
        if (textures[slot] == texture) return static_cast<float>(slot);
    if (textures.size() == kTextureSlots) StartRun();
    // Reached through runs_ again, because StartRun may have moved the runs and left `textures`
    // dangling.
    runs_.back().textures.push_back(texture);
    return static_cast<float>(runs_.back().textures.size() - 1);
}

void QuadBatch::Add(GLuint texture, const Rect& r, const Rect& uv, const Color& c) {
    // A run's quads are counted from its first vertex, in 16-bit indices.
    if (runs_.back().quads == kMaxQuadsPerRun) StartRun();
    // Must come before the vertices are pushed: it may start a run, whose first quad is worked out
    // from the vertex count.
    const float s = SlotOf(texture);
    vertices_.push_back({r.xMin(), r.yMin(), uv.xMin(), uv.yMin(), c.r, c.g, c.b, c.a, s});
    vertices_.push_back({r.xMax(), r.yMin(), uv.xMax(), uv.yMin(), c.r, c.g, c.b, c.a, s});
    vertices_.push_back({r.xMax(), r.yMax(), uv.xMax(), uv.yMax(), c.r, c.g, c.b, c.a, s});
    vertices_.push_back({r.xMin(), r.yMax(), uv.xMin(), uv.yMax(), c.r, c.g, c.b, c.a, s});
    ++runs_.back().quads;
}

void QuadBatch::Submit() {
    if (vertices_.empty()) return;
    program_->Use();
    const Matrix4 pixels = Matrix4::Pixels(static_cast<float>(screen_.width), static_cast<float>(screen_.height));
    glUniformMatrix4fv(pixelsUniform_, 1, GL_FALSE, pixels.Data());
    glViewport(0, 0, screen_.width, screen_.height);
    glEnable(GL_SCISSOR_TEST);
    glEnable(GL_BLEND);
    // Alpha adds up as coverage instead of being weighted by itself: a half-transparent quad over
    // an opaque pixel leaves 0.5 + 1 * 0.5 = 1, where the colour factors would leave 0.75.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (GLuint slot = 0; slot < kTextureSlots; ++slot) glBindSampler(slot, sampler_.Id());
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    FillBoundBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    for (const Run& run : runs_)
        if (run.quads > 0) DrawRun(run);
    glBindVertexArray(0);
    glActiveTexture(GL_TEXTURE0);
    vertices_.clear();
    runs_.assign(1, Run{0, 0, runs_.back().clip, {}});
}

void QuadBatch::DrawRun(const Run& run) {
    const GLint x = static_cast<GLint>(std::lround(run.clip.xMin()));
    const GLint y = static_cast<GLint>(std::lround(run.clip.yMin()));
    const GLint right = static_cast<GLint>(std::lround(run.clip.xMax()));
    const GLint top = static_cast<GLint>(std::lround(run.clip.yMax()));
    // The edges are rounded, not the size, so clips sharing an edge meet without gap or overlap:
    // 10.4 to 20.6 becomes 10 to 21, width 11. A reversed rectangle gives 0, as GL refuses
    // negative sizes.
    glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
    for (size_t slot = 0; slot < run.textures.size(); ++slot) {
        glActiveTexture(static_cast<GLenum>(GL_TEXTURE0 + slot));
        glBindTexture(GL_TEXTURE_2D, run.textures[slot]);
    }
    // Runs share the index pattern from its start; GL adds the base vertex after reading the
    // 16-bit index, so a run starting at quad 16384 can reach vertex 65536 and beyond.
    glDrawElementsBaseVertex(GL_TRIANGLES, static_cast<GLsizei>(run.quads * 6), GL_UNSIGNED_SHORT, nullptr,
                             static_cast<GLint>(run.firstQuad * 4));
    ++drawCalls_;
}

}  // namespace engine
