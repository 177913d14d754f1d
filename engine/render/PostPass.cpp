#include "engine/render/PostPass.h"

#include <algorithm>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/PostEffect.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

PostPass::PostPass() {
    if (program.Build("post", shaders::PostVertex, shaders::PostFragment)) {
        uniforms.color = program.Uniform("uColor");
        uniforms.depth = program.Uniform("uDepth");
        uniforms.inverseViewProjection = program.Uniform("uInverseViewProjection");
        uniforms.litCenter = program.Uniform("uLitCenter");
        uniforms.litRadius = program.Uniform("uLitRadius");
        uniforms.halfEdge = program.Uniform("uHalfEdge");
        uniforms.darkBrightness = program.Uniform("uDarkBrightness");
        uniforms.contrast = program.Uniform("uContrast");
    }
    glGenFramebuffers(1, &framebuffer);
    glGenTextures(1, &colorTexture);
    glGenTextures(1, &depthTexture);
    glGenVertexArrays(1, &emptyVertexArray);
}

PostPass::~PostPass() {
    if (!gles::Loaded()) return;
    glDeleteFramebuffers(1, &framebuffer);
    glDeleteTextures(1, &colorTexture);
    glDeleteTextures(1, &depthTexture);
    glDeleteVertexArrays(1, &emptyVertexArray);
}

void PostPass::BindTarget(int w, int h) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    if (w == width && h == height) return;
    width = w;
    height = h;
    for (GLuint texture : {colorTexture, depthTexture}) {
        glBindTexture(GL_TEXTURE_2D, texture);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    }
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT24, w, h, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_INT, nullptr);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture, 0);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depthTexture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The post-effect framebuffer is incomplete");
}

void PostPass::Apply(const PostEffect& effect, const glm::mat4& viewProjection, RenderStats& stats) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    program.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTexture);
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, depthTexture);
    glUniform1i(uniforms.color, 0);
    glUniform1i(uniforms.depth, 1);
    const glm::mat4 inverse = glm::inverse(viewProjection);
    glUniformMatrix4fv(uniforms.inverseViewProjection, 1, GL_FALSE, glm::value_ptr(inverse));
    const glm::vec3 center = effect.LitPosition();
    glUniform3f(uniforms.litCenter, center.x, center.y, center.z);
    glUniform1f(uniforms.litRadius, effect.litRadius);
    glUniform1f(uniforms.halfEdge, std::max(effect.edgeWidth * 0.5f, 1e-4f));
    glUniform1f(uniforms.darkBrightness, effect.darkBrightness);
    glUniform1f(uniforms.contrast, std::clamp(effect.contrast, 0.0f, 1.0f));
    glBindVertexArray(emptyVertexArray);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    ++stats.postDrawCalls;
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine
