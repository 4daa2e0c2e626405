#pragma once
// GL object names owned by C++ objects: each makes its name when built and deletes it when
// destroyed; they move but do not copy. They need a current GL context for their whole life.

#include <epoxy/gl.h>

#include <cstddef>
#include <utility>
#include <vector>

namespace engine {

template <void (*Make)(GLsizei, GLuint*), void (*Free)(GLsizei, const GLuint*)>
class GlName {
public:
    GlName() { Make(1, &id_); }
    ~GlName() {
        if (id_) Free(1, &id_);
    }
    GlName(GlName&& other) noexcept : id_(std::exchange(other.id_, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(id_, other.id_);
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Id() const { return id_; }

private:
    GLuint id_ = 0;
};

// epoxy reaches GL through function pointers; these forward to them for the template above.
inline void MakeTextures(GLsizei n, GLuint* ids) { glGenTextures(n, ids); }
inline void FreeTextures(GLsizei n, const GLuint* ids) { glDeleteTextures(n, ids); }
inline void MakeBuffers(GLsizei n, GLuint* ids) { glGenBuffers(n, ids); }
inline void FreeBuffers(GLsizei n, const GLuint* ids) { glDeleteBuffers(n, ids); }
inline void MakeVertexArrays(GLsizei n, GLuint* ids) { glGenVertexArrays(n, ids); }
inline void FreeVertexArrays(GLsizei n, const GLuint* ids) { glDeleteVertexArrays(n, ids); }
inline void MakeSamplers(GLsizei n, GLuint* ids) { glGenSamplers(n, ids); }
inline void FreeSamplers(GLsizei n, const GLuint* ids) { glDeleteSamplers(n, ids); }

using GlTexture = GlName<MakeTextures, FreeTextures>;
using GlBuffer = GlName<MakeBuffers, FreeBuffers>;
using GlVertexArray = GlName<MakeVertexArrays, FreeVertexArrays>;
using GlSampler = GlName<MakeSamplers, FreeSamplers>;

// Sets how a sampler wraps coordinates and filters when a texture is drawn smaller; drawn larger
// it always filters linearly.
inline void ConfigureSampler(const GlSampler& sampler, GLint wrap, GLint minifyFilter) {
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_S, wrap);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_WRAP_T, wrap);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_MIN_FILTER, minifyFilter);
    glSamplerParameteri(sampler.Id(), GL_TEXTURE_MAG_FILTER, GL_LINEAR);
}

// Fills the buffer bound to `target` with the items.
template <class T>
void FillBoundBuffer(GLenum target, const std::vector<T>& items, GLenum usage) {
    glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

// Reads attribute `index` of the bound vertex array as `count` floats at `offset` bytes into
// each vertex of the bound array buffer.
template <class Vertex>
void FloatAttribute(GLuint index, GLint count, size_t offset) {
    glEnableVertexAttribArray(index);
    glVertexAttribPointer(index, count, GL_FLOAT, GL_FALSE, sizeof(Vertex), reinterpret_cast<const void*>(offset));
}

}  // namespace engine
