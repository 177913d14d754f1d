#pragma once
// Colours along 0..1 (a particle's life): straight lines between keys, the end keys held beyond.
#include <vector>

#include <glm/glm.hpp>

namespace engine {

struct ColorKey {
    float time = 0.0f;
    glm::vec4 color{1.0f};
};

class ColorGradient {
public:
    std::vector<ColorKey> keys;  // by time; none reads white

    static ColorGradient Constant(const glm::vec4& color) { return {{{0.0f, color}}}; }
    static ColorGradient Between(const glm::vec4& from, const glm::vec4& to) { return {{{0.0f, from}, {1.0f, to}}}; }

    glm::vec4 Evaluate(float t) const;
};

}  // namespace engine
