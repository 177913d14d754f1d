#pragma once
// Spins its object about the vertical axis through (0, -4.5, 0): it circles that axis and turns
// with it.
#include <glm/glm.hpp>

#include "engine/core/Component.h"

class RotateAround : public engine::Component {
public:
    static constexpr glm::vec3 Pivot{0.0f, -4.5f, 0.0f};

    float rotationSpeed = 0.0f;  // degrees per second

    void OnFrame() override;
};
