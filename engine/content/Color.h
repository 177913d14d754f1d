#pragma once
// A colour with alpha, components 0 to 1. Written in files as "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)].
#include <glm/vec4.hpp>

namespace engine {

struct Color {
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r, float g, float b, float a = 1.0f) : r(r), g(g), b(b), a(a) {}

    glm::vec4 ToVec4() const { return {r, g, b, a}; }
    bool operator==(const Color&) const = default;
};

}  // namespace engine
