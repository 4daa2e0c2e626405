/*
 * Compiles the two shader stages, links them and hands the program to an object that owns it. A
 * step that fails logs GL's message and deletes what was made so far.
 */
#include "engine/backend/sdl/GlProgram.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    isProgram ? glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length) : glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    std::string text(static_cast<size_t>(length > 0 ? length : 1), '\0');
    isProgram ? glGetProgramInfoLog(object, length, nullptr, text.data())
              : glGetShaderInfoLog(object, length, nullptr, text.data());
    // GL's length counts the terminating null, so going through c_str keeps that null out of the
    // log line.
    return text.c_str();
}

// Gives 0 on failure, which is never the name of a shader, so Build can test for it.
GLuint Compile(std::string_view name, GLenum kind, const char* source) {
    const GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint compiled = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (compiled == GL_TRUE) return shader;
    Log::Error("shader " + std::string(name) + " does not compile: " + InfoLog(shader, false));
    glDeleteShader(shader);
    return 0;
}

}  // namespace

std::unique_ptr<GlProgram> GlProgram::Build(std::string_view name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vertex = Compile(name, GL_VERTEX_SHADER, vertexSource);
    // Compiled before the first result is tested, so one run logs the errors of both stages.
    const GLuint fragment = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    if (!vertex || !fragment) {
        // glDeleteShader ignores 0, so the stage that failed needs no test.
        glDeleteShader(vertex);
        glDeleteShader(fragment);
        return nullptr;
    }
    const GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    glLinkProgram(program);
    // Attached shaders are only marked here; GL frees them when the program is deleted.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint linked = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (linked == GL_TRUE) return std::unique_ptr<GlProgram>(new GlProgram(program));
    Log::Error("shader " + std::string(name) + " does not link: " + InfoLog(program, true));
    glDeleteProgram(program);
    return nullptr;
}

GlProgram::~GlProgram() { glDeleteProgram(id_); }

}  // namespace engine
