#pragma once
// The full-screen pass: when a post effect changes the picture, the scene is drawn into an
// offscreen target first and this pass copies it to the screen, darkening what lies outside the
// lit circle (world positions come back from the depth).
#include <glm/glm.hpp>

#include "engine/platform/Gles.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlProgram.h"

namespace engine {

class PostEffect;
struct RenderStats;

class PostPass {
public:
    PostPass();

    bool Valid() const { return program.Valid(); }
    // Binds the offscreen target (made or resized to the screen as needed).
    void BindTarget(int width, int height);
    // Draws the target to the screen through the effect.
    void Apply(const PostEffect& effect, const glm::mat4& viewProjection, RenderStats& stats);

private:
    GlProgram program;
    struct {
        GLint color = -1, depth = -1, inverseViewProjection = -1, litCenter = -1, litRadius = -1, halfEdge = -1,
              darkBrightness = -1, contrast = -1;
    } uniforms;
    GlFramebuffer framebuffer;
    GlTexture colorTexture, depthTexture;
    GlVertexArray emptyVertexArray;
    int width = 0, height = 0;
};

}  // namespace engine
