#pragma once
// How a vertex array reads its buffers: byte offsets into the bound buffer, and float attributes
// of interleaved vertices.
#include <cstddef>

#include "engine/platform/Gles.h"

namespace engine {

// GL takes offsets into the bound buffer as pointers.
inline const void* BufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);
}

// Attribute `index` of the bound vertex array: `components` floats at `offset` in each `stride`-byte
// vertex of the bound array buffer.
inline void EnableFloatAttribute(GLuint index, GLint components, GLsizei stride, std::size_t offset) {
    gles::glEnableVertexAttribArray(index);
    gles::glVertexAttribPointer(index, components, GL_FLOAT, GL_FALSE, stride, BufferOffset(offset));
}

}  // namespace engine
