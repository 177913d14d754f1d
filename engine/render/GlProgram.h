#pragma once
// A linked GL ES shader program; compile and link errors are logged with the program's name.
#include <string>

#include "engine/platform/Gles.h"

namespace engine {

class GlProgram {
public:
    GlProgram() = default;
    ~GlProgram();
    GlProgram(const GlProgram&) = delete;
    GlProgram& operator=(const GlProgram&) = delete;

    bool Build(const std::string& name, const char* vertexSource, const char* fragmentSource);
    bool Valid() const { return program != 0; }
    void Use() const { gles::glUseProgram(program); }
    // -1 (and nothing set) for a uniform the program does not use, or when it did not build.
    GLint Uniform(const char* name) const { return program ? gles::glGetUniformLocation(program, name) : -1; }

private:
    GLuint program = 0;
};

}  // namespace engine
