/*
 * Compiles a vertex and a fragment shader and links them into one program, logging the driver's
 * message when a step fails. Build runs Compile for both stages, links, and stores the program
 * name only after the link succeeded. Compile and Build share Failure for their status checks, and
 * each deletes the GL objects it made when its step fails.
 */
#include "engine/render/GlProgram.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

using namespace gles;

namespace {

// Shaders and programs report a failed step the same way, each through its own pair of calls:
// nothing when `object` reached `status`, else the driver's message.
std::optional<std::string> Failure(GLuint object, GLenum status, PFNGLGETSHADERIVPROC getParameter,
                                   PFNGLGETSHADERINFOLOGPROC getLog) {
    // Starts at zero so that a query which writes nothing counts as a failure.
    GLint ok = 0;
    getParameter(object, status, &ok);
    if (ok) return std::nullopt;
    GLint length = 0;
    getParameter(object, GL_INFO_LOG_LENGTH, &length);
    // At least one zeroed character, so the text is terminated and reads as an empty string even
    // when the driver reports a log length of 0.
    std::vector<char> log(static_cast<std::size_t>(std::max(length, 1)));
    getLog(object, length, nullptr, log.data());
    return std::string(log.data());
}

GLuint Compile(const std::string& name, GLenum stage, const char* source) {
    const GLuint shader = glCreateShader(stage);
    // The null length array tells GL that the source is zero-terminated.
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    if (const auto failure = Failure(shader, GL_COMPILE_STATUS, glGetShaderiv, glGetShaderInfoLog)) {
        Log::Error("Shader " + name + (stage == GL_VERTEX_SHADER ? " (vertex)" : " (fragment)") +
                   " does not compile: " + *failure);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

GlProgram::~GlProgram() {
    // Skipped once the GL functions are unloaded, since the delete entry point can no longer be
    // called then.
    if (program && gles::Loaded()) glDeleteProgram(program);
}

bool GlProgram::Build(const std::string& name, const char* vertexSource, const char* fragmentSource) {
    const GLuint vs = Compile(name, GL_VERTEX_SHADER, vertexSource);
    const GLuint fs = Compile(name, GL_FRAGMENT_SHADER, fragmentSource);
    // Checked after both stages were compiled, so errors in both show up in one run. The stage
    // that did compile is deleted here.
    if (!vs || !fs) {
        if (vs) glDeleteShader(vs);
        if (fs) glDeleteShader(fs);
        return false;
    }
    const GLuint p = glCreateProgram();
    glAttachShader(p, vs);
    glAttachShader(p, fs);
    glLinkProgram(p);
    // Attached shaders are only marked for deletion; GL frees them together with the program, on
    // the failure path below as well.
    glDeleteShader(vs);
    glDeleteShader(fs);
    if (const auto failure = Failure(p, GL_LINK_STATUS, glGetProgramiv, glGetProgramInfoLog)) {
        Log::Error("Shader " + name + " does not link: " + *failure);
        glDeleteProgram(p);
        return false;
    }
    program = p;
    return true;
}

}  // namespace engine
