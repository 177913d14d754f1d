#pragma once
// Depth of everything that casts a shadow, seen from the light, into a depth texture. The texture
// is kept between frames and only the part that changed is drawn again (ShadowRefresh).
#include "engine/platform/Gles.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlProgram.h"
#include "engine/render/ShadowFit.h"
#include "engine/render/ShadowRefresh.h"

namespace engine {

class DrawList;
class GlMeshCache;
struct RenderStats;

class ShadowPass {
public:
    ShadowPass();

    bool Valid() const { return program.Valid(); }
    void Render(const DrawList& list, const ShadowView& view, int mapSize, GlMeshCache& meshes, GLuint instanceBuffer,
                uint64_t frame, RenderStats& stats);
    GLuint DepthTexture() const { return depth.Get(); }

private:
    void Resize(int mapSize);
    GlProgram program;
    GLint viewProjectionLocation = -1;
    GlFramebuffer framebuffer;
    GlTexture depth;
    int size = 0;
    ShadowRefresh refresh;
};

}  // namespace engine
