/*
 * Owns the offscreen colour and depth textures and draws them to the screen through the post
 * shader. BindTarget must come first, then the scene's drawing, then Apply, which reads both
 * textures and uses the size BindTarget stored.
 */
#include "engine/render/PostPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/GlState.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

PostPass::PostPass() {
    program.Build("post", shaders::PostVertex, shaders::PostFragment);
    uniforms.color = program.Uniform("uColor");
    uniforms.depth = program.Uniform("uDepth");
    uniforms.inverseViewProjection = program.Uniform("uInverseViewProjection");
    uniforms.litCenter = program.Uniform("uLitCenter");
    uniforms.litRadius = program.Uniform("uLitRadius");
    uniforms.halfEdge = program.Uniform("uHalfEdge");
    uniforms.darkBrightness = program.Uniform("uDarkBrightness");
    uniforms.contrast = program.Uniform("uContrast");
}

void PostPass::BindTarget(int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    // The stored size starts at 0 by 0, so the first real size creates the textures; later calls
    // only bind until the size changes.
    if (w == width && h == height) return;
    width = w;
    height = h;
    glBindTexture(GL_TEXTURE_2D, colorTexture.Get());
    SetTextureSampling(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, depthTexture.Get());
    // In GLES 3 a depth texture sampled as plain values, without comparison, must not use linear
    // filtering.
    SetTextureSampling(GL_NEAREST);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture.Get(), 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture.Get(), 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The post-effect framebuffer is incomplete");
}

void PostPass::Apply(const PostEffect& effect, const glm::mat4& viewProjection, RenderStats& stats) {
    // A named local, so it lives until after the draw call.
    const ScreenDrawing screen(width, height, false);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTexture.Get());
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depthTexture.Get());
    // Samplers take texture unit numbers, matching the units bound above, not texture names.
    glUniform1i(uniforms.color, 0);
    glUniform1i(uniforms.depth, 1);
    // This must be the matrix the scene was drawn with, or the depths lead back to wrong world
    // positions.
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(uniforms.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    const glm::vec3 center = effect.LitPosition();
    glUniform3f(uniforms.litCenter, center.x, center.y, center.z);
    glUniform1f(uniforms.litRadius, effect.litRadius);
    glUniform1f(uniforms.halfEdge, std::max(effect.edgeWidth * 0.5f, 1e-4f));
    glUniform1f(uniforms.darkBrightness, effect.darkBrightness);
    glUniform1f(uniforms.contrast, std::clamp(effect.contrast, 0.0f, 1.0f));
    glBindVertexArray(emptyVertexArray.Get());
    // No buffers feed these three vertices, so the vertex shader has to make the triangle's
    // corners itself.
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.postDrawCalls;
}

}  // namespace engine
