#pragma once
// What the last frame cost the GPU in calls.
namespace engine {

struct RenderStats {
    int shadowDrawCalls = 0;
    int sceneDrawCalls = 0;
    int postDrawCalls = 0;
    int overlayDrawCalls = 0;
    int instances = 0;  // mesh copies drawn in the scene pass
    bool shadows = false;
    int shadowMapSize = 0;  // texels along each side of the shadow map, when shadows were drawn
    int shadowTexelsDrawn = 0;  // of the shadow map this frame: 0 when it was kept as it was
    int shadowRects = 0;  // screen rectangles where a shadow can fall (receivers look it up only there)
    bool postEffect = false;

    int DrawCalls() const { return shadowDrawCalls + sceneDrawCalls + postDrawCalls + overlayDrawCalls; }
};

}  // namespace engine
