#pragma once
// What a collision callback is told, from the receiving side's point of view.
#include <glm/glm.hpp>

namespace engine {

class Collider;

struct Contact {
    Collider* collider = nullptr;       // the receiving object's collider
    Collider* otherCollider = nullptr;  // the collider it touched
    glm::vec3 normal{0.0f};             // unit; points from the other collider towards this one
    glm::vec3 point{0.0f};              // world point, midway between the two surfaces
    float depth = 0.0f;                 // how far the shapes overlap, metres
};

}  // namespace engine
