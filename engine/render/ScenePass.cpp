#include "engine/render/ScenePass.h"

#include <string>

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
    for (int v = 0; v < VariantCount; ++v) {
        std::string defines;
        defines += (v & TexturedVariant) ? "#define TEXTURED 1\n" : "#define TEXTURED 0\n";
        defines += (v & ShadowedVariant) ? "#define SHADOWS 1\n" : "#define SHADOWS 0\n";
        defines += (v & EmissionVariant) ? "#define EMISSION_IN_ALPHA 1\n" : "#define EMISSION_IN_ALPHA 0\n";
        Variant& variant = variants[v];
        GlProgram& program = variant.program;
        program.Build("scene", shaders::WithOptions(shaders::SceneVertex, defines).c_str(),
                      shaders::WithOptions(shaders::SceneFragment, defines).c_str());
        variant.viewProjection = program.Uniform("uViewProjection");
        variant.shadowViewProjection = program.Uniform("uShadowViewProjection");
        variant.shadowNormalOffset = program.Uniform("uShadowNormalOffset");
        variant.toLight = program.Uniform("uToLight");
        variant.lightColor = program.Uniform("uLightColor");
        variant.ambient = program.Uniform("uAmbient");
        variant.shadowMap = program.Uniform("uShadowMap");
        variant.texture = program.Uniform("uTexture");
    }
}

bool ScenePass::Valid() const {
    for (const Variant& v : variants)
        if (!v.program.Valid()) return false;
    return true;
}

void ScenePass::Use(int index, const SceneLighting& lighting) {
    if (index == current) return;
    current = index;
    const Variant& v = variants[index];
    v.program.Use();
    glUniformMatrix4fv(v.viewProjection, 1, GL_FALSE, glm::value_ptr(lighting.viewProjection));
    glUniformMatrix4fv(v.shadowViewProjection, 1, GL_FALSE, glm::value_ptr(lighting.shadowViewProjection));
    glUniform1f(v.shadowNormalOffset, lighting.shadowNormalOffset);
    glUniform3f(v.toLight, lighting.toLight.x, lighting.toLight.y, lighting.toLight.z);
    glUniform3f(v.lightColor, lighting.lightColor.x, lighting.lightColor.y, lighting.lightColor.z);
    glUniform3f(v.ambient, lighting.ambient.x, lighting.ambient.y, lighting.ambient.z);
    glUniform1i(v.texture, TextureUnit);
    glUniform1i(v.shadowMap, ShadowUnit);
}

void ScenePass::DrawBatches(const DrawList& list, bool transparent, const SceneLighting& lighting,
                            GlMeshCache& meshes, const GlTextureStore& textures, GLuint instanceBuffer,
                            uint64_t frame, RenderStats& stats) {
    FaceCulling culling;
    TextureId bound = static_cast<TextureId>(-1);
    const int shadowed = lighting.shadows ? ShadowedVariant : 0;
    // Solid things only: what is drawn over them blends its alpha in as coverage.
    const int emission = lighting.emissionInAlpha && !transparent ? EmissionVariant : 0;
    for (const DrawBatch& batch : transparent ? list.Transparent() : list.Solid()) {
        culling.For(batch);
        const bool textured = batch.key.texture != 0;
        Use(shadowed | emission | (textured ? TexturedVariant : 0), lighting);
        if (textured && batch.key.texture != bound) {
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
    current = -1;  // the uniforms are this frame's: every variant gets them when first used
    // A program's samplers must always have a texture of their kind bound, used or not.
    glActiveTexture(GL_TEXTURE0 + ShadowUnit);
    glBindTexture(GL_TEXTURE_2D, lighting.shadowMap);
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, textures.Texture(0));

    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);

    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
    DrawBatches(list, false, lighting, meshes, textures, instanceBuffer, frame, stats);

    if (!list.Transparent().empty()) {
        EnableStraightAlphaBlending();
        glDepthMask(GL_FALSE);
        DrawBatches(list, true, lighting, meshes, textures, instanceBuffer, frame, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    glBindVertexArray(0);
}

}  // namespace engine
