/*
 * Turns the engine's live scene into one finished GL frame per Draw. With a drawing camera, the
 * scene is collected into the draw list, its instances are uploaded, and the shadow, scene and
 * post passes run in that order, sharing the list, the instance buffer and the frame number.
 * Without a camera the screen is cleared to black. The interface overlay comes last in both cases.
 * The frame number picks the instance buffer and tells the mesh cache what has been used lately.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cassert>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/Light.h"
#include "engine/render/PostEffect.h"
#include "engine/render/Quality.h"
#include "engine/render/SceneCollector.h"

namespace engine {

using namespace gles;

namespace {
// Counted in frames: the counter is 1 in the first Draw, so the first sweep for unused meshes
// comes in the 120th.
constexpr uint64_t FreeUnusedEvery = 120;
// How many shadow texels a surface looks up its shadow off itself.
constexpr float ShadowNormalOffsetTexels = 1.5f;
// How far (in shadow texels) a caster's shadow may reach past its box: the look-up's offset, the
// map's 2 x 2 filter one texel on, and some to spare.
constexpr float ShadowReachTexels = ShadowNormalOffsetTexels + 2.5f;
}  // namespace

Renderer::Renderer(Engine& engine) : FrameSystem(FrameSlot::Scene), engine(engine) {
    assert(gles::Loaded() && "a renderer needs a GL ES context");
    engine.AddSystem(*this);
    Graphics::Attach(this, &textures);
}

// Leaves Graphics and the engine's frame before the members go, so neither can reach the texture
// store or call Draw on a half-destroyed renderer.
Renderer::~Renderer() {
    Graphics::Detach(this);
    engine.RemoveSystem(*this);
}

bool Renderer::Valid() const {
    return shadowPass.Valid() && scenePass.Valid() && postPass.Valid() && overlayPass.Valid();
}

// Selects this frame's buffer even when there is nothing to upload, since the passes are handed
// instanceBuffer either way.
void Renderer::UploadInstances() {
    const auto instances = list.Instances();
    const auto slot = static_cast<std::size_t>(frame % InstanceBufferCount);
    instanceBuffer = instanceBuffers[slot].Get();
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const std::size_t bytes = instances.size() * sizeof(InstanceData);
    if (bytes > instanceCapacity[slot]) {
        // Grows by half as much again, with a floor of 64 instances: a frame of 100 makes room for
        // 150, a frame of 10 for 64. Slight growth from frame to frame then seldom reallocates.
        instanceCapacity[slot] = std::max(bytes + bytes / 2, std::size_t{64} * sizeof(InstanceData));
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity[slot]), nullptr, GL_DYNAMIC_DRAW);
    }
    if (bytes > 0) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), instances.data());
}

void Renderer::DrawScene(const Camera& camera, int width, int height) {
    CollectScene(engine, camera, list, textures);
    // Finish has to come before the upload: batches refer to instances by their index in
    // list.Instances(), and the GPU copy must have that same order.
    list.Finish(settings.instancing);
    UploadInstances();

    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    SceneLighting lighting;
    const glm::mat4 view = camera.ViewMatrix();
    lighting.viewProjection = camera.ProjectionMatrix(aspect) * view;
    lighting.shadowMap = shadowPass.DepthTexture();
    if (const Light* light = Light::Active(engine)) {
        lighting.toLight = -light->Direction();
        lighting.lightColor = light->color * light->intensity;
        lighting.ambient = light->ambient;
        lighting.shadows = light->castShadows && Quality::Shadows() != ShadowQuality::Disable && shadowPass.Valid() &&
                           !list.casterBounds.Empty();
        if (lighting.shadows) {
            // The shadowed range stays inside the camera's: with planes at 0.1 and 100, a distance
            // of 500 becomes 100 and a distance of 0 becomes 0.11, so the projection below never
            // has equal planes. std::clamp needs the far plane to be at least 0.01 beyond the near
            // one.
            const float shadowFar = std::clamp(light->shadowDistance, camera.nearPlane + 0.01f, camera.farPlane);
            const glm::mat4 shadowRange =
                glm::perspectiveLH_NO(glm::radians(camera.fieldOfView), aspect, camera.nearPlane, shadowFar) * view;
            const int mapSize = Quality::ShadowMapSize(width, height);
            stats.shadowMapSize = mapSize;
            const ShadowView shadowView = FitShadow(light->Direction(), list.casterBounds, list.sceneBounds,
                                                    FrustumCorners(shadowRange), mapSize);
            lighting.shadowViewProjection = shadowView.viewProjection;
            lighting.shadowNormalOffset = shadowView.texelSize * ShadowNormalOffsetTexels;
            shadowPass.Render(list, shadowView, mapSize, meshes, instanceBuffer, frame, stats);
            // Updated even with the setting off, so the rectangle count is still reported; the
            // setting decides just whether the scene pass sees the result. With a texel of 0.02
            // units the look-up offset is 0.03 and the reach 0.08.
            shadowReach.Update(list, {lighting.viewProjection, light->Direction(),
                                      shadowView.texelSize * ShadowReachTexels, width, height});
            if (settings.shadowReach) lighting.reach = &shadowReach;
            stats.shadowRects = static_cast<int>(shadowReach.Rects().size());
        }
    } else {
        lighting.lightColor = glm::vec3(0.0f);
        lighting.ambient = glm::vec3(1.0f);
    }
    stats.shadows = lighting.shadows;

    const PostEffect* post = camera.Find<PostEffect>();
    stats.postEffect = post && post->Changes() && postPass.Valid();
    lighting.emissionInAlpha = stats.postEffect;
    if (stats.postEffect) postPass.BindTarget(width, height);
    else glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, width, height);
    // glClear obeys the write masks, so both are opened before it; a depth mask left off by an
    // earlier pass would keep the old depths.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    const glm::vec4& clear = camera.clearColor;
    glClearColor(clear.r, clear.g, clear.b, 1.0f);
    glClearDepthf(1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    if (scenePass.Valid()) scenePass.Render(list, lighting, meshes, textures, instanceBuffer, frame, stats);
    if (stats.postEffect) postPass.Apply(*post, lighting.viewProjection, stats);
}

void Renderer::Draw(Engine&) {
    ++frame;
    stats = {};
    const int width = Screen::Width(), height = Screen::Height();
    if (const Camera* camera = Camera::Drawing(engine)) {
        DrawScene(*camera, width, height);
    } else {
        list.Begin(glm::vec3(0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width, height);
        glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    }
    // The overlay must be painted before Graphics::Overlay() is read on the next line, or its
    // quads would be missing from this frame.
    Graphics::PaintOverlay();
    if (overlayPass.Valid()) overlayPass.Render(Graphics::Overlay(), textures, width, height, stats);
    if (frame % FreeUnusedEvery == 0) meshes.FreeUnused(frame);
}

}  // namespace engine
