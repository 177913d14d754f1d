#include "engine/render/ShadowPass.h"

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlState.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

ShadowPass::ShadowPass() {
    program.Build("shadow", shaders::ShadowVertex, shaders::ShadowFragment);
    viewProjectionLocation = program.Uniform("uShadowViewProjection");
}

void ShadowPass::Resize(int mapSize) {
    size = mapSize;
    refresh.Forget();
    glBindTexture(GL_TEXTURE_2D, depth.Get());
    // The light's depth range is fitted to the room (a few tens of metres), so 16 bits resolve
    // well under a millimetre, at half the memory and traffic of 24.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_DEPTH_COMPONENT16, size, size, 0, GL_DEPTH_COMPONENT, GL_UNSIGNED_SHORT, nullptr);
    // Linear filtering on a comparing sampler blends four depth tests: edges stay crisp, not jagged.
    SetTextureSampling(GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_FUNC, GL_LEQUAL);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depth.Get(), 0);
    const GLenum none = GL_NONE;
    glDrawBuffers(1, &none);
    glReadBuffer(GL_NONE);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        Log::Error("The shadow map framebuffer is incomplete");
}

void ShadowPass::Render(const DrawList& list, const ShadowView& view, int mapSize, GlMeshCache& meshes,
                        GLuint instanceBuffer, uint64_t frame, RenderStats& stats) {
    if (size != mapSize) Resize(mapSize);
    const ShadowRefresh::Plan plan = refresh.Next(list, view.viewProjection, size);
    stats.shadowTexelsDrawn = plan.part == ShadowRefresh::Part::None
                                  ? 0
                                  : (plan.rect.x1 - plan.rect.x0) * (plan.rect.y1 - plan.rect.y0);
    if (plan.part == ShadowRefresh::Part::None) return;
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Get());
    glViewport(0, 0, size, size);
    // Only the changed texels are cleared and drawn again, by every copy that reaches into them
    // (one that stood still may cover some); the scissor keeps their work to that part.
    const bool part = plan.part == ShadowRefresh::Part::Changed;
    if (part) {
        glEnable(GL_SCISSOR_TEST);
        glScissor(plan.rect.x0, plan.rect.y0, plan.rect.x1 - plan.rect.x0, plan.rect.y1 - plan.rect.y0);
    }
    glEnable(GL_DEPTH_TEST);  // without the test nothing is written to the depth texture either
    glDepthFunc(GL_LESS);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glDisable(GL_BLEND);
    // Faces turned away from the light are left out (they are behind the lit ones anyway, and
    // halve the work); double-sided things cast with both. The offsets keep lit faces clean.
    FaceCulling culling;
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(1.5f, 2.0f);
    program.Use();
    glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(view.viewProjection));
    const auto instances = list.Instances();
    for (const DrawBatch& batch : list.Solid()) {
        if (!(batch.key.flags & DrawCastsShadow)) continue;
        culling.For(batch);
        if (!part) {
            DrawInstanced(batch, meshes, instanceBuffer, frame);
            ++stats.shadowDrawCalls;
            continue;
        }
        // Of a batch, only the runs of copies that reach into the changed part.
        const Bounds& bounds = batch.key.mesh->GetBounds();
        DrawBatch run{batch.key, 0, 0, batch.bounds};
        for (uint32_t i = 0; i <= batch.instanceCount; ++i) {
            const bool reaches = i < batch.instanceCount &&
                                 ShadowRefresh::Footprint(bounds, view.viewProjection,
                                                          instances[batch.firstInstance + i].model, size)
                                     .Overlaps(plan.rect);
            if (reaches) {
                if (run.instanceCount++ == 0) run.firstInstance = batch.firstInstance + i;
            } else if (run.instanceCount > 0) {
                DrawInstanced(run, meshes, instanceBuffer, frame);
                ++stats.shadowDrawCalls;
                run.instanceCount = 0;
            }
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    if (part) glDisable(GL_SCISSOR_TEST);
}

}  // namespace engine
