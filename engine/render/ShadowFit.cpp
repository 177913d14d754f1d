#include "engine/render/ShadowFit.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {

std::array<glm::vec3, 8> FrustumCorners(const glm::mat4& viewProjection) {
    const glm::mat4 inverse = glm::inverse(viewProjection);
    std::array<glm::vec3, 8> corners;
    for (int i = 0; i < 8; ++i) {
        const glm::vec4 ndc((i & 1) ? 1.0f : -1.0f, (i & 2) ? 1.0f : -1.0f, (i & 4) ? 1.0f : -1.0f, 1.0f);
        const glm::vec4 world = inverse * ndc;
        corners[static_cast<std::size_t>(i)] = glm::vec3(world) / world.w;
    }
    return corners;
}

glm::mat4 LightView(const glm::vec3& lightDirection) {
    const glm::vec3 dir = glm::normalize(lightDirection);
    // Rooms are laid out along the world's axes, so their floor seen along the light is a
    // parallelogram; the smallest box around one has a side along one of its edges. One of the
    // floor's axes is therefore kept straight in the map, whichever leaves the smaller box around a
    // square of floor: a room then needs half the texels of a map turned any other way. It depends on
    // the light alone, so the map does not turn (and shadows do not crawl) as things move.
    glm::mat4 best(1.0f);
    float bestArea = std::numeric_limits<float>::max();
    for (const glm::vec3& up : {glm::vec3(0.0f, 0.0f, 1.0f), glm::vec3(1.0f, 0.0f, 0.0f)}) {
        if (std::abs(glm::dot(up, dir)) > 0.99f) continue;
        const glm::mat4 view = glm::lookAtLH(glm::vec3(0.0f), dir, up);
        const glm::vec2 x(view * glm::vec4(1.0f, 0.0f, 0.0f, 0.0f));
        const glm::vec2 z(view * glm::vec4(0.0f, 0.0f, 1.0f, 0.0f));
        const glm::vec2 extent = glm::abs(x) + glm::abs(z);
        const float area = extent.x * extent.y;
        if (area < bestArea * 0.999f) {
            bestArea = area;
            best = view;
        }
    }
    return best;
}

ShadowView FitShadow(const glm::vec3& lightDirection, const Bounds& casters, const Bounds& scene,
                     const std::array<glm::vec3, 8>& frustum, int mapSize) {
    const glm::mat4 view = LightView(lightDirection);

    Bounds seen;
    for (const glm::vec3& c : frustum) seen.Add(glm::vec3(view * glm::vec4(c, 1.0f)));
    const Bounds sceneInLight = scene.Transformed(view);
    const Bounds castersInLight = casters.Transformed(view);
    Bounds all = sceneInLight;
    all.Add(castersInLight);

    // Across the light: what the camera sees (the frustum reaches far past the floor at a steep
    // angle, so no more than the scene), and only where something casts: elsewhere no shadow falls.
    glm::vec2 lo(seen.min), hi(seen.max);
    for (const Bounds* limit : {&sceneInLight, &castersInLight}) {
        if (limit->Empty()) continue;
        const glm::vec2 a = glm::max(lo, glm::vec2(limit->min));
        const glm::vec2 b = glm::min(hi, glm::vec2(limit->max));
        if (a.x < b.x && a.y < b.y) {
            lo = a;
            hi = b;
        }
    }
    // The box snapped to whole texels, so shadows do not crawl as the camera moves.
    const glm::vec2 extent = glm::max(hi - lo, glm::vec2(0.01f));
    const glm::vec2 texel = extent / static_cast<float>(std::max(2, mapSize) - 1);
    lo = glm::floor(lo / texel) * texel;
    hi = lo + texel * static_cast<float>(std::max(2, mapSize));

    // Along the light: everything that could cast, with a margin so nothing sits on the planes.
    const float nearZ = (all.Empty() ? seen.min.z : all.min.z) - 1.0f;
    const float farZ = (all.Empty() ? seen.max.z : all.max.z) + 1.0f;
    const glm::mat4 projection = glm::orthoLH_NO(lo.x, hi.x, lo.y, hi.y, nearZ, farZ);
    return {projection * view, std::max(texel.x, texel.y)};
}

}  // namespace engine
