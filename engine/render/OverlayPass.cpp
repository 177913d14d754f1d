/*
 * Draws textured, coloured triangles in screen space with OpenGL ES. The constructor builds the
 * program and records the vertex layout once in a vertex array; Render uploads the frame's
 * vertices and indices and issues one indexed draw per non-empty command. The pass owns its
 * program and buffers, while the quads and textures come from the caller on each call.
 */
#include "engine/render/OverlayPass.h"

#include <cstddef>

#include "engine/render/GlAttributes.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTextureStore.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ScreenQuads.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

OverlayPass::OverlayPass() {
    program.Build("overlay", shaders::OverlayVertex, shaders::OverlayFragment);
    screenSizeLocation = program.Uniform("uScreenSize");
    textureLocation = program.Uniform("uTexture");
    coverageLocation = program.Uniform("uCoverage");
    glBindVertexArray(vertexArray.Get());
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    // The vertex array stores this binding, so it has to be made while the array is bound. Render
    // fills and draws from the index buffer without binding it again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices.Get());
    constexpr GLsizei stride = sizeof(ScreenVertex);
    EnableFloatAttribute(0, 2, stride, offsetof(ScreenVertex, position));
    EnableFloatAttribute(1, 2, stride, offsetof(ScreenVertex, uv));
    EnableFloatAttribute(2, 4, stride, offsetof(ScreenVertex, color));
    glBindVertexArray(0);
}

void OverlayPass::Render(const ScreenQuads& quads, const GlTextureStore& textures, int width, int height,
                         RenderStats& stats) {
    if (quads.commands.empty()) return;
    const ScreenDrawing screen(width, height, true);
    program.Use();
    glUniform2f(screenSizeLocation, static_cast<float>(width), static_cast<float>(height));
    // A sampler uniform holds a texture unit number; 0 matches the GL_TEXTURE0 made active below.
    glUniform1i(textureLocation, 0);
    glBindVertexArray(vertexArray.Get());
    // Fresh storage each frame, so the driver need not wait for last frame's draws.
    glBindBuffer(GL_ARRAY_BUFFER, vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.vertices.size() * sizeof(ScreenVertex)),
                 quads.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.indices.size() * sizeof(uint32_t)),
                 quads.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const ScreenDrawCommand& c : quads.commands) {
        if (c.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures.Texture(c.texture));
        glUniform1i(coverageLocation, c.alphaTexture ? 1 : 0);
        // GL wants the start as a byte offset into the index buffer: firstIndex 6 becomes 6 * 4 =
        // 24.
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       BufferOffset(static_cast<std::size_t>(c.firstIndex) * sizeof(uint32_t)));
        ++stats.overlayDrawCalls;
    }
}

}  // namespace engine
