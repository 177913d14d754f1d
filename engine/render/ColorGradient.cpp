/*
 * Finds the two keys around a time and blends linearly between them; the keys must already be in
 * rising time order.
 */
#include "engine/render/ColorGradient.h"

namespace engine {

glm::vec4 ColorGradient::Evaluate(float t) const {
    if (keys.empty()) return glm::vec4(1.0f);
    if (t <= keys.front().time) return keys.front().color;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const ColorKey& right = keys[i];
        if (t > right.time) continue;
        const ColorKey& left = keys[i - 1];
        const float span = right.time - left.time;
        // With keys at 0 and 0.5, t = 0.125 blends a quarter of the way. Two keys at one time make
        // a step: the first colour at that time, the second just past it.
        return span > 0.0f ? glm::mix(left.color, right.color, (t - left.time) / span) : right.color;
    }
    return keys.back().color;
}

}  // namespace engine
