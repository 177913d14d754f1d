#pragma once
// Small pieces of GL state the passes switch per batch, changed only when they differ.
#include "engine/platform/Gles.h"
#include "engine/render/DrawList.h"

namespace engine {

// Back faces are culled except for double-sided batches. Outward faces wind clockwise on screen
// in the left-handed view.
class FaceCulling {
public:
    FaceCulling() {
        gles::glEnable(GL_CULL_FACE);
        gles::glFrontFace(GL_CW);
        gles::glCullFace(GL_BACK);
    }
    void For(const DrawBatch& batch) {
        const bool cull = !(batch.key.flags & DrawDoubleSided);
        if (cull == culling) return;
        culling = cull;
        if (cull) gles::glEnable(GL_CULL_FACE);
        else gles::glDisable(GL_CULL_FACE);
    }

private:
    bool culling = true;
};

}  // namespace engine
