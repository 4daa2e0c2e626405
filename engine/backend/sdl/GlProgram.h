#pragma once
// A linked GL shader program, deleted with the object.

#include <epoxy/gl.h>

#include <memory>
#include <string_view>

namespace engine {

class GlProgram {
public:
    // Null, with the compiler's or linker's message in the log, when the sources do not build.
    static std::unique_ptr<GlProgram> Build(std::string_view name, const char* vertexSource, const char* fragmentSource);
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    void Use() const { glUseProgram(id_); }
    GLint Uniform(const char* name) const { return glGetUniformLocation(id_, name); }

private:
    explicit GlProgram(GLuint id) : id_(id) {}
    GLuint id_;
};

}  // namespace engine
