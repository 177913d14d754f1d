/*
 * Draws the lit scene from a finished draw list, solid batches first with depth writes on, then
 * transparent ones blended with depth writes off. For each batch it picks a shader variant and
 * asks the shadow reach how much of the batch needs shadow look-ups. The answer leads to one plain
 * or shadowed call, several scissored calls, or a call for each part of a reordered index list.
 * Variant uniforms and the current program are tracked per Render, while split index lists are
 * kept across frames. Instance data must already be in the given buffer.
 */
#include "engine/render/ScenePass.h"

#include <algorithm>
#include <string>

#include <glm/gtc/type_ptr.hpp>

#include "engine/render/DrawList.h"
#include "engine/render/GlAttributes.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlState.h"
#include "engine/render/GlTextureStore.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"
#include "engine/render/ShadowReach.h"

namespace engine {

using namespace gles;

namespace {
constexpr GLint TextureUnit = 0;
// The shadow map keeps a unit to itself, so changing palette textures between batches never
// unbinds it.
constexpr GLint ShadowUnit = 1;
}  // namespace

// The array index is the variant's bits: 5 is 1 + 4, so it is built textured and with emission in
// alpha but without shadows. Both shader stages get the same defines so that their interfaces
// match.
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

// A single failed variant makes the whole pass invalid, and the renderer then skips it, so drawing
// never has to check a program by itself.
bool ScenePass::Valid() const {
    for (const Variant& v : variants)
        if (!v.program.Valid()) return false;
    return true;
}

// Switches program when the variant changes and fills its uniforms on first use in a frame.
// Uniform values stay with their program, so coming back to a variant needs no second upload. This
// relies on the lighting being the same throughout one Render.
void ScenePass::Use(int index, const SceneLighting& lighting) {
    if (index == current) return;
    current = index;
    const Variant& v = variants[index];
    v.program.Use();
    if (primed & (1u << index)) return;
    primed |= 1u << index;
    // GL ignores a uniform set at location -1, so variants that lack some of these, such as the
    // shadow ones, go through the same calls.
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
    // Solid things only: what is drawn over them blends its alpha in as coverage.
    const int emission = lighting.emissionInAlpha && !transparent ? EmissionVariant : 0;
    for (const DrawBatch& batch : transparent ? list.Transparent() : list.Solid()) {
        culling.For(batch);
        const bool textured = batch.key.texture != 0;
        // Untextured batches leave the binding alone, so a palette used before and after them is
        // bound once.
        if (textured && batch.key.texture != bound) {
            bound = batch.key.texture;
            glActiveTexture(GL_TEXTURE0 + TextureUnit);
            glBindTexture(GL_TEXTURE_2D, textures.Texture(bound));
        }
        const int base = (textured ? TexturedVariant : 0) | emission;
        Draw(batch, transparent, base, lighting, meshes, instanceBuffer, frame, stats);
        // Counted here, once per batch, so drawing it in several pieces raises the draw calls but
        // not the instances.
        stats.instances += static_cast<int>(batch.instanceCount);
    }
}

void ScenePass::Draw(const DrawBatch& batch, bool transparent, int base, const SceneLighting& lighting,
                     GlMeshCache& meshes, GLuint instanceBuffer, uint64_t frame, RenderStats& stats) {
    // The map is looked up only by receivers, and only where a shadow can reach them: the variant
    // without shadows gives exactly the same colour where none falls.
    ShadowReach::Lookup lookup = ShadowReach::Lookup::None;
    // Without reach data a receiver looks its shadow up everywhere. For() fills `pieces` for the
    // scissored case below, and is told whether the batch is solid.
    if (lighting.shadows && (batch.key.flags & DrawReceivesShadow))
        lookup = lighting.reach ? lighting.reach->For(batch, !transparent, pieces) : ShadowReach::Lookup::Whole;
    if (lookup == ShadowReach::Lookup::Split) {
        DrawSplit(batch, base, lighting, meshes, instanceBuffer, frame, stats);
        return;
    }
    if (lookup != ShadowReach::Lookup::Pieces) {
        Use(base | (lookup == ShadowReach::Lookup::Whole ? ShadowedVariant : 0), lighting);
        DrawInstanced(batch, meshes, instanceBuffer, frame);
        ++stats.sceneDrawCalls;
        return;
    }
    // Piece by piece, the plain ones first and then the shadowed ones, so the program changes
    // twice; the pieces do not overlap, so every pixel sees the batch's triangles once, as whole.
    glEnable(GL_SCISSOR_TEST);
    for (const bool shadowed : {false, true}) {
        Use(base | (shadowed ? ShadowedVariant : 0), lighting);
        for (const ShadowReach::Piece& piece : pieces) {
            if (piece.shadowed != shadowed) continue;
            const PixelRect& r = piece.rect;
            // x1 and y1 lie just outside the rectangle: x0 = 10 and x1 = 30 make a scissor 20
            // pixels wide. Neighbouring pieces can therefore share an edge value without drawing a
            // pixel twice, which matters when blending.
            glScissor(r.x0, r.y0, r.x1 - r.x0, r.y1 - r.y0);
            DrawInstanced(batch, meshes, instanceBuffer, frame);
            ++stats.sceneDrawCalls;
        }
    }
    // Left on, the scissor would cut off later batches, and the next glClear too.
    glDisable(GL_SCISSOR_TEST);
}

// Finds the kept triangle split for this mesh, submesh and model matrix, or builds one. The matrix
// is that of the batch's first instance. The reference points into a vector, so it holds only
// until the next call that may add an entry.
ScenePass::SplitReceiver& ScenePass::SplitFor(const DrawBatch& batch, uint64_t frame, bool& fresh) {
    const Mesh& mesh = *batch.key.mesh;
    const glm::mat4& model = lastInstances[batch.firstInstance].model;
    auto found = std::find_if(splits.begin(), splits.end(), [&](const SplitReceiver& s) {
        return s.triangles.Matches(mesh, batch.key.subMesh, model);
    });
    fresh = found == splits.end();
    if (fresh) {
        // A receiver that moved takes its old entry (and its memory) again.
        found = std::find_if(splits.begin(), splits.end(), [&](const SplitReceiver& s) {
            // An entry already used this frame belongs to another receiver with the same mesh.
            // Taking it would make the two rebuild each other's list frame after frame.
            return s.lastUsedFrame != frame && s.triangles.SameMesh(mesh, batch.key.subMesh);
        });
        if (found == splits.end()) found = splits.emplace(splits.end());
        found->triangles.Build(mesh, batch.key.subMesh, model);
    }
    found->lastUsedFrame = frame;
    return *found;
}

// Draws a batch in up to two calls from its reordered index list, where triangles a shadow can
// reach come first and the rest follow. Both calls draw one instance, so the batch must hold a
// single one.
void ScenePass::DrawSplit(const DrawBatch& batch, int base, const SceneLighting& lighting, GlMeshCache& meshes,
                          GLuint instanceBuffer, uint64_t frame, RenderStats& stats) {
    bool fresh = false;
    SplitReceiver& split = SplitFor(batch, frame, fresh);
    // Classify has to run before Order() and ReachableIndices() are read, as it sorts the
    // triangles against this frame's casters and light slant.
    const bool changed = split.triangles.Classify(lighting.reach->Casters(), lighting.reach->Slant());
    const auto order = split.triangles.Order();
    const uint32_t shadowed = split.triangles.ReachableIndices();
    const auto total = static_cast<uint32_t>(order.size());
    const GpuMesh& gpu = meshes.Bind(*batch.key.mesh, instanceBuffer, frame);
    PointInstanceAttributes(instanceBuffer, batch.firstInstance);
    // The split list stands in for the mesh's own indices in its vertex array for these calls (an
    // element buffer binds to the vertex array bound, so only now).
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, split.indices.Get());
    const auto bytes = static_cast<GLsizeiptr>(order.size_bytes());
    // A fresh entry may be a reused one whose buffer was sized for an earlier list, so its storage
    // is set anew. Otherwise the mesh and the index count are the same and an overwrite in place
    // is enough; an unchanged order sends nothing.
    if (fresh) glBufferData(GL_ELEMENT_ARRAY_BUFFER, bytes, order.data(), GL_DYNAMIC_DRAW);
    else if (changed) glBufferSubData(GL_ELEMENT_ARRAY_BUFFER, 0, bytes, order.data());
    for (const bool withShadows : {false, true}) {
        // With 300 indices of which 90 are reachable, the plain call draws 210 starting at index
        // 90, byte 360, and the shadowed call draws 90 from the start. An empty part is skipped.
        const uint32_t first = withShadows ? 0 : shadowed;
        const uint32_t count = withShadows ? shadowed : total - shadowed;
        if (count == 0) continue;
        Use(base | (withShadows ? ShadowedVariant : 0), lighting);
        glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                                BufferOffset(static_cast<std::size_t>(first) * sizeof(uint32_t)), 1);
        ++stats.sceneDrawCalls;
    }
    // The vertex array remembers its element buffer, so without this the mesh's next ordinary draw
    // would read the split list instead of its own indices.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());
}

void ScenePass::Render(const DrawList& list, const SceneLighting& lighting, GlMeshCache& meshes,
                       const GlTextureStore& textures, GLuint instanceBuffer, uint64_t frame, RenderStats& stats) {
    current = -1;
    primed = 0;  // the uniforms are this frame's: every variant gets them when first used
    // A view into the list's own storage, read by SplitFor during this call; the list must not
    // change until drawing ends.
    lastInstances = list.Instances();
    // An entry last used 120 frames ago is kept and one from 121 frames ago is dropped, along with
    // its index buffer.
    std::erase_if(splits, [frame](const SplitReceiver& s) { return frame - s.lastUsedFrame > UnusedFramesBeforeFree; });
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
        // Transparent surfaces are still tested against solid depth, but do not write their own,
        // so one cannot hide another drawn after it.
        glDepthMask(GL_FALSE);
        DrawBatches(list, true, lighting, meshes, textures, instanceBuffer, frame, stats);
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
    }
    // With no vertex array left bound, an element buffer bound later cannot replace the one
    // recorded in a cached mesh.
    glBindVertexArray(0);
}

}  // namespace engine
