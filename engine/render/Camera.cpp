/*
 * Picks which live camera draws and converts between world points and screen pixels. Each camera
 * takes a rising number when it goes live, which settles ties of depth. Project and RayThrough
 * both use ViewProjection and Screen's size, and Unproject builds on RayThrough, so they agree
 * while camera and screen stay unchanged.
 */
#include "engine/render/Camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/platform/Screen.h"

namespace engine {

namespace {
uint64_t nextLiveOrder = 1;

// Depth 1 wins over depth 0 whichever went live later; the numbers are unique, so two live cameras
// never tie.
bool DrawsBefore(const Camera& a, const Camera& b) {
    return a.depth != b.depth ? a.depth > b.depth : a.LiveOrder() > b.LiveOrder();
}
}  // namespace

void Camera::OnEnabled() {
    liveOrder = nextLiveOrder++;
    membership.Join(*this);
}

Camera* Camera::Drawing(const Engine& engine) {
    Camera* best = nullptr;
    // The list holds the cameras of every engine, and removals reorder it, so the choice rests on
    // DrawsBefore and not on position.
    for (const auto& entry : All())
        if (entry.engine == &engine && (!best || DrawsBefore(*entry.component, *best))) best = entry.component;
    return best;
}

Camera* Camera::Primary() {
    const Engine* engine = Engine::Current();
    if (!engine) return nullptr;
    Camera* tagged = nullptr;
    for (const auto& entry : All())
        if (entry.engine == engine && entry.component->Object().HasTag(PrimaryTag) &&
            (!tagged || DrawsBefore(*entry.component, *tagged)))
            tagged = entry.component;
    return tagged ? tagged : Drawing(*engine);
}

glm::mat4 Camera::ViewMatrix() const {
    const Transform& t = Object().GetTransform();
    const glm::vec3 position = t.Position();
    return glm::lookAtLH(position, position + t.Forward(), t.Up());
}

glm::mat4 Camera::ProjectionMatrix(float aspect) const {
    // NO means clip depth runs from -1 to 1, as OpenGL ES expects; RayThrough relies on those two
    // values.
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearPlane, farPlane);
}

glm::mat4 Camera::ProjectionMatrix() const {
    return ProjectionMatrix(static_cast<float>(Screen::Width()) / static_cast<float>(Screen::Height()));
}

glm::vec3 Camera::Project(const glm::vec3& world) const {
    const glm::vec4 clip = ViewProjection() * glm::vec4(world, 1.0f);
    // For this projection w is the distance along the view axis.
    const float w = clip.w;
    // Keeps the division finite for points level with the camera; the true w is still what is
    // returned.
    const float safeW = std::abs(w) > 1e-6f ? w : 1e-6f;
    const glm::vec2 ndc = glm::vec2(clip) / safeW;
    const glm::vec2 size = Screen::Size();
    // The y axis is flipped because pixels count downwards. On a 1000x2000 screen, ndc (0, 0.5)
    // becomes pixel (500, 500).
    return {(ndc.x * 0.5f + 0.5f) * size.x, (0.5f - ndc.y * 0.5f) * size.y, w};
}

glm::vec3 Camera::Unproject(const glm::vec3& screen) const {
    const Ray ray = RayThrough(glm::vec2(screen));
    // The ray's direction is unit length; distance along the forward axis scales with its cosine.
    const float along = glm::dot(ray.direction, Object().GetTransform().Forward());
    // A ray 60 degrees off the axis has cosine 0.5, so a depth of 3 lies 6 along it.
    return ray.origin + ray.direction * (screen.z / (along > 1e-6f ? along : 1e-6f));
}

Ray Camera::RayThrough(glm::vec2 pixel) const {
    const glm::vec2 size = Screen::Size();
    const glm::vec2 ndc(pixel.x / size.x * 2.0f - 1.0f, 1.0f - pixel.y / size.y * 2.0f);
    const glm::mat4 inverse = glm::inverse(ViewProjection());
    // The pixel's points on the near and far planes lie on one line through the camera, so their
    // difference gives the direction from its position.
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    nearPoint /= nearPoint.w;
    farPoint /= farPoint.w;
    const glm::vec3 origin = Object().GetTransform().Position();
    return {origin, glm::normalize(glm::vec3(farPoint) - glm::vec3(nearPoint))};
}

}  // namespace engine
