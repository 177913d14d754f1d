#pragma once
// Small pieces of GL state the passes set: culling switched per batch only when it differs,
// blending, texture sampling, and the state of flat drawing onto the screen.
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

// Colours carry straight (not premultiplied) alpha; the target's alpha gathers coverage.
inline void EnableStraightAlphaBlending() {
    gles::glEnable(GL_BLEND);
    gles::glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// Filtering of the bound 2D texture, the same up close and far off; edges clamp, as nothing the
// renderer draws tiles.
inline void SetTextureSampling(GLint filter) {
    gles::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    gles::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    gles::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gles::glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// Flat drawing straight onto the screen (the post effect's copy, the interface) while it lives: no
// depth test, no culling, blending as asked. Afterwards no vertex array is bound, blending is off
// and the depth test on again, as the 3D passes expect to find them.
class ScreenDrawing {
public:
    ScreenDrawing(int width, int height, bool blend) {
        gles::glBindFramebuffer(GL_FRAMEBUFFER, 0);
        gles::glViewport(0, 0, width, height);
        gles::glDisable(GL_DEPTH_TEST);
        gles::glDisable(GL_CULL_FACE);
        if (blend) EnableStraightAlphaBlending();
        else gles::glDisable(GL_BLEND);
    }
    ~ScreenDrawing() {
        gles::glBindVertexArray(0);
        gles::glDisable(GL_BLEND);
        gles::glEnable(GL_DEPTH_TEST);
    }
    ScreenDrawing(const ScreenDrawing&) = delete;
    ScreenDrawing& operator=(const ScreenDrawing&) = delete;
};

}  // namespace engine
