#pragma once
// GL object names owned by the thing that draws with them: made when it is made, deleted with it
// (while the GL functions are still loaded), so no pass writes its own clean-up.
#include <utility>

#include "engine/platform/Gles.h"

namespace engine {

// `Make` and `Free` are the entry points of one kind of object (buffers, textures, ...).
template <auto& Make, auto& Free>
class GlName {
public:
    GlName() { Make(1, &name); }
    ~GlName() {
        if (name && gles::Loaded()) Free(1, &name);
    }
    GlName(GlName&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlName& operator=(GlName&& other) noexcept {
        std::swap(name, other.name);
        return *this;
    }
    GlName(const GlName&) = delete;
    GlName& operator=(const GlName&) = delete;

    GLuint Get() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlName<gles::glGenBuffers, gles::glDeleteBuffers>;
using GlTexture = GlName<gles::glGenTextures, gles::glDeleteTextures>;
using GlFramebuffer = GlName<gles::glGenFramebuffers, gles::glDeleteFramebuffers>;
using GlVertexArray = GlName<gles::glGenVertexArrays, gles::glDeleteVertexArrays>;

}  // namespace engine
