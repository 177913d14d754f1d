#include "engine/render/OverlayPass.h"

#include <cstddef>

#include "engine/render/GlTextureStore.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ScreenQuads.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

namespace {
const void* Offset(std::size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

OverlayPass::OverlayPass() {
    if (program.Build("overlay", shaders::OverlayVertex, shaders::OverlayFragment)) {
        screenSizeLocation = program.Uniform("uScreenSize");
        textureLocation = program.Uniform("uTexture");
        coverageLocation = program.Uniform("uCoverage");
    }
    glGenVertexArrays(1, &vertexArray);
    glGenBuffers(1, &vertices);
    glGenBuffers(1, &indices);
    glBindVertexArray(vertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    constexpr GLsizei stride = sizeof(ScreenVertex);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ScreenVertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ScreenVertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, Offset(offsetof(ScreenVertex, color)));
    glBindVertexArray(0);
}

OverlayPass::~OverlayPass() {
    if (!gles::Loaded()) return;
    glDeleteVertexArrays(1, &vertexArray);
    glDeleteBuffers(1, &vertices);
    glDeleteBuffers(1, &indices);
}

void OverlayPass::Render(const ScreenQuads& quads, const GlTextureStore& textures, int width, int height,
                         RenderStats& stats) {
    if (quads.commands.empty()) return;
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    program.Use();
    glUniform2f(screenSizeLocation, static_cast<float>(width), static_cast<float>(height));
    glUniform1i(textureLocation, 0);
    glBindVertexArray(vertexArray);
    // Fresh storage each frame, so the driver need not wait for last frame's draws.
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.vertices.size() * sizeof(ScreenVertex)),
                 quads.vertices.data(), GL_STREAM_DRAW);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(quads.indices.size() * sizeof(uint32_t)),
                 quads.indices.data(), GL_STREAM_DRAW);
    glActiveTexture(GL_TEXTURE0);
    for (const ScreenDrawCommand& c : quads.commands) {
        if (c.indexCount == 0) continue;
        glBindTexture(GL_TEXTURE_2D, textures.Texture(c.texture));
        glUniform1i(coverageLocation, c.alphaTexture ? 1 : 0);
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.indexCount), GL_UNSIGNED_INT,
                       Offset(static_cast<std::size_t>(c.firstIndex) * sizeof(uint32_t)));
        ++stats.overlayDrawCalls;
    }
    glBindVertexArray(0);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
