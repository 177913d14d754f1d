#pragma once
// Draws the engine's frame with GL ES in its draw step: the drawing camera's view of every live
// renderer, particle effect and line, lit by the scene's light, with hard shadows when the quality
// setting allows, the camera's post effect, and the interface overlay on top.
// Needs a current GL ES context (a platform with graphics); headless runs simply have no renderer.
#include <cstdint>

#include "engine/core/FrameSystem.h"
#include "engine/render/DrawList.h"
#include "engine/render/GlMeshCache.h"
#include "engine/render/GlObjects.h"
#include "engine/render/GlTextureStore.h"
#include "engine/render/OverlayPass.h"
#include "engine/render/PostPass.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ScenePass.h"
#include "engine/render/ShadowPass.h"
#include "engine/render/ShadowReach.h"

namespace engine {

class Camera;
class Engine;

struct RendererSettings {
    bool instancing = true;   // off: one draw call per object (for comparison)
    bool shadowReach = true;  // off: every receiver looks its shadow up on every pixel (for comparison)
};

class Renderer final : public FrameSystem {
public:
    // Joins the engine's frame (and leaves it when destroyed); becomes Graphics::Current().
    explicit Renderer(Engine& engine);
    ~Renderer() override;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Every shader compiled; otherwise the errors were logged and frames show only the clear colour.
    bool Valid() const;

    RendererSettings settings;
    const RenderStats& Stats() const { return stats; }
    GlTextureStore& Textures() { return textures; }
    const DrawList& LastDrawList() const { return list; }

    void Draw(Engine& engine) override;

private:
    void DrawScene(const Camera& camera, int width, int height);
    void UploadInstances();

    Engine& engine;
    DrawList list;
    GlMeshCache meshes;
    GlTextureStore textures;
    ShadowPass shadowPass;
    ShadowReach shadowReach;
    ScenePass scenePass;
    PostPass postPass;
    OverlayPass overlayPass;
    // Instance data goes round three buffers, so a frame never waits on the one the GPU may still
    // read, and each grows only when a frame needs more (no allocation per frame).
    static constexpr int InstanceBufferCount = 3;
    GlBuffer instanceBuffers[InstanceBufferCount];
    std::size_t instanceCapacity[InstanceBufferCount] = {};
    GLuint instanceBuffer = 0;  // this frame's
    uint64_t frame = 0;
    RenderStats stats;
};

}  // namespace engine
