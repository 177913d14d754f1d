#include "engine/render/ScenePass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTextureStore.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

namespace {
constexpr GLint TextureUnit = 0;
constexpr GLint ShadowUnit = 1;
}  // namespace

ScenePass::ScenePass() {
    program.Build("scene", shaders::SceneVertex, shaders::SceneFragment);
    uniforms.viewProjection = program.Uniform("uViewProjection");
    uniforms.shadowViewProjection = program.Uniform("uShadowViewProjection");
    uniforms.shadowNormalOffset = program.Uniform("uShadowNormalOffset");
    uniforms.toLight = program.Uniform("uToLight");
    uniforms.lightColor = program.Uniform("uLightColor");
    uniforms.ambient = program.Uniform("uAmbient");
    uniforms.shadows = program.Uniform("uShadows");
    uniforms.shadowMap = program.Uniform("uShadowMap");
    uniforms.texture = program.Uniform("uTexture");
}

void ScenePass::DrawBatches(const DrawList& list, bool transparent, GlMeshCache& meshes,
                            const GlTextureStore& textures, GLuint instanceBuffer, uint64_t frame,
                            RenderStats& stats) {
    FaceCulling culling;
    TextureId bound = static_cast<TextureId>(-1);
    for (const DrawBatch& batch : transparent ? list.Transparent() : list.Solid()) {
        culling.For(batch);
        if (batch.key.texture != bound) {
            bound = batch.key.texture;
            glActiveTexture(GL_TEXTURE0 + TextureUnit);
            glBindTexture(GL_TEXTURE_2D, textures.Texture(bound));
        }
        DrawInstanced(batch, meshes, instanceBuffer, frame);
        ++stats.sceneDrawCalls;
        stats.instances += static_cast<int>(batch.instanceCount);
    }
}

void ScenePass::Render(const DrawList& list, const SceneLighting& lighting, GlMeshCache& meshes,
                       const GlTextureStore& textures, GLuint instanceBuffer, uint64_t frame, RenderStats& stats) {
    program.Use();
    glUniformMatrix4fv(uniforms.viewProjection, 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
    glUniformMatrix4fv(uniforms.shadowViewProjection, 1, GL_FALSE, glm::value_ptr(lighting.shadowViewProjection));
    glUniform1f(uniforms.shadowNormalOffset, lighting.shadowNormalOffset);
    glUniform3f(uniforms.toLight, lighting.toLight.x, lighting.toLight.y, lighting.toLight.z);
    glUniform3f(uniforms.lightColor, lighting.lightColor.x, lighting.lightColor.y, lighting.lightColor.z);
    glUniform3f(uniforms.ambient, lighting.ambient.x, lighting.ambient.y, lighting.ambient.z);
    glUniform1i(uniforms.shadows, lighting.shadows ? 1 : 0);
    glUniform1i(uniforms.texture, TextureUnit);
    glUniform1i(uniforms.shadowMap, ShadowUnit);
    // The comparing sampler must always have a depth texture bound, used or not.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(list, false, meshes, textures, instanceBuffer, frame, stats);

    if (!list.Transparent().empty()) {
        EnableStraightAlphaBlending();
        glDepthMask(GL_FALSE);
        DrawBatches(list, true, meshes, textures, instanceBuffer, frame, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

}  // namespace engine
