#pragma once
// The interface on top of everything: the frame's screen quads, in the order they were added.
#include "engine/platform/Gles.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlProgram.h"

namespace engine {

class GlTextureStore;
class ScreenQuads;
struct RenderStats;

class OverlayPass {
public:
    OverlayPass();

    bool Valid() const { return program.Valid(); }
    void Render(const ScreenQuads& quads, const GlTextureStore& textures, int width, int height, RenderStats& stats);

private:
    GlProgram program;
    GLint screenSizeLocation = -1, textureLocation = -1, coverageLocation = -1;
    GlVertexArray vertexArray;
    GlBuffer vertices, indices;
};

}  // namespace engine
