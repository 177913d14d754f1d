#pragma once
// Unit directions of moving saws: a vector too short to have a direction becomes zero, so the saw
// stands still rather than failing.
#include <glm/glm.hpp>

namespace Saw {

inline constexpr float MinDirectionLength = 1e-5f;

inline glm::vec3 NormalizedOrZero(const glm::vec3& v) {
    const float length = glm::length(v);
    return length > MinDirectionLength ? v / length : glm::vec3(0.0f);
}

}  // namespace Saw
