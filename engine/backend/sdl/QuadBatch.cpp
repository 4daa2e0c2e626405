#include "engine/backend/sdl/QuadBatch.h"

#include <cmath>
#include <cstddef>

#include "engine/backend/sdl/Matrix4.h"

namespace engine {

namespace {

constexpr const char* kVertexShader = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColour;
uniform mat4 uPixels;
out vec2 vUv;
out vec4 vColour;
void main() {
    gl_Position = uPixels * vec4(aPosition, 0.0, 1.0);
    vUv = aUv;
    vColour = aColour;
}
)";

constexpr const char* kFragmentShader = R"(#version 330 core
in vec2 vUv;
in vec4 vColour;
uniform sampler2D uTexture;
out vec4 fragColour;
void main() {
    fragColour = min(texture(uTexture, vUv) * vColour, vec4(1.0));
}
)";

// Quads per draw call at most; a longer run is split.
constexpr size_t kMaxQuads = 4096;

}  // namespace

std::unique_ptr<QuadBatch> QuadBatch::Create() {
    std::unique_ptr<GlProgram> program = GlProgram::Build("screen quads", kVertexShader, kFragmentShader);
    if (!program) return nullptr;
    return std::unique_ptr<QuadBatch>(new QuadBatch(std::move(program)));
}

QuadBatch::QuadBatch(std::unique_ptr<GlProgram> program) : program_(std::move(program)) {
    pixelsUniform_ = program_->Uniform("uPixels");
    ConfigureSampler(sampler_, GL_CLAMP_TO_EDGE, GL_LINEAR);

    std::vector<uint16_t> indices;
    indices.reserve(kMaxQuads * 6);
    for (size_t q = 0; q < kMaxQuads; ++q) {
        const auto first = static_cast<uint16_t>(q * 4);
        indices.insert(indices.end(), {first, static_cast<uint16_t>(first + 1), static_cast<uint16_t>(first + 2), first,
                                       static_cast<uint16_t>(first + 2), static_cast<uint16_t>(first + 3)});
    }
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_.Id());
    FillBoundBuffer(GL_ELEMENT_ARRAY_BUFFER, indices, GL_STATIC_DRAW);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    FloatAttribute<Vertex>(0, 2, offsetof(Vertex, x));
    FloatAttribute<Vertex>(1, 2, offsetof(Vertex, u));
    FloatAttribute<Vertex>(2, 4, offsetof(Vertex, r));
    glBindVertexArray(0);
    vertices_.reserve(kMaxQuads * 4);
}

void QuadBatch::Begin(ScreenSize screen, const Rect& clip) {
    Flush();
    screen_ = screen;
    clip_ = clip;
}

void QuadBatch::SetClip(const Rect& clip) {
    if (clip == clip_) return;
    Flush();
    clip_ = clip;
}

void QuadBatch::Add(GLuint texture, const Rect& r, const Rect& uv, const Color& c) {
    if (texture != texture_ || vertices_.size() >= kMaxQuads * 4) {
        Flush();
        texture_ = texture;
    }
    vertices_.push_back({r.xMin(), r.yMin(), uv.xMin(), uv.yMin(), c.r, c.g, c.b, c.a});
    vertices_.push_back({r.xMax(), r.yMin(), uv.xMax(), uv.yMin(), c.r, c.g, c.b, c.a});
    vertices_.push_back({r.xMax(), r.yMax(), uv.xMax(), uv.yMax(), c.r, c.g, c.b, c.a});
    vertices_.push_back({r.xMin(), r.yMax(), uv.xMin(), uv.yMax(), c.r, c.g, c.b, c.a});
}

void QuadBatch::ApplyClip() const {
    const GLint x = static_cast<GLint>(std::lround(clip_.xMin()));
    const GLint y = static_cast<GLint>(std::lround(clip_.yMin()));
    const GLint right = static_cast<GLint>(std::lround(clip_.xMax()));
    const GLint top = static_cast<GLint>(std::lround(clip_.yMax()));
    glScissor(x, y, std::max(right - x, 0), std::max(top - y, 0));
}

void QuadBatch::Flush() {
    if (vertices_.empty()) return;
    program_->Use();
    const Matrix4 pixels = Matrix4::Pixels(static_cast<float>(screen_.width), static_cast<float>(screen_.height));
    glUniformMatrix4fv(pixelsUniform_, 1, GL_FALSE, pixels.Data());
    glViewport(0, 0, screen_.width, screen_.height);
    glEnable(GL_SCISSOR_TEST);
    ApplyClip();
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glActiveTexture(GL_TEXTURE0);
    glBindSampler(0, sampler_.Id());
    glBindTexture(GL_TEXTURE_2D, texture_);
    glBindVertexArray(vertexArray_.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_.Id());
    FillBoundBuffer(GL_ARRAY_BUFFER, vertices_, GL_STREAM_DRAW);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(vertices_.size() / 4 * 6), GL_UNSIGNED_SHORT, nullptr);
    glBindVertexArray(0);
    ++drawCalls_;
    vertices_.clear();
}

}  // namespace engine
