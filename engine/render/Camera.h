#pragma once
// A view into the scene. Several may exist; among the live ones (enabled, on an active object) the
// one with the highest depth draws, and of equal depths the one that went live last, so switching a
// close-up camera's object on hands it the view and switching it off hands the view back.
// Looks along its object's +Z with +Y up; the projection is left-handed like the world.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/render/ComponentList.h"

namespace engine {

struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};  // unit length
};

class Camera : public Component {
public:
    static constexpr const char* PrimaryTag = "main-camera";

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.3f;
    float farPlane = 1000.0f;
    glm::vec4 clearColor{0.23f, 0.25f, 0.28f, 1.0f};
    int depth = 0;

    // Of the current engine: the live camera tagged "main-camera" (the drawing one when none is tagged).
    static Camera* Primary();
    // The live camera that draws in this engine; none when there is none.
    static Camera* Drawing(const Engine& engine);

    glm::mat4 ViewMatrix() const;
    // For the screen's shape (Screen::Width / Height), or for another width-to-height ratio.
    glm::mat4 ProjectionMatrix() const;
    glm::mat4 ProjectionMatrix(float aspect) const;
    glm::mat4 ViewProjection() const { return ProjectionMatrix() * ViewMatrix(); }

    // Pixels from the screen's top left (y down); z is the distance in front of the camera along its
    // forward axis (negative behind it, where x and y mean nothing).
    glm::vec3 Project(const glm::vec3& world) const;
    // The world point `screen.z` metres in front of the camera under pixel (screen.x, screen.y).
    glm::vec3 Unproject(const glm::vec3& screen) const;
    // From the camera through a pixel.
    Ray RayThrough(glm::vec2 pixel) const;

    uint64_t LiveOrder() const { return liveOrder; }

    void OnEnabled() override;
    void OnDisabled() override { membership.Leave(); }

    static std::span<const ListedComponent<Camera>> All() { return ComponentList<Camera>::Global().Items(); }

private:
    ListMembership<Camera> membership;
    uint64_t liveOrder = 0;
};

}  // namespace engine
