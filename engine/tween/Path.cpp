/*
 * Finds the point at a share of a waypoint path: it adds up the straight distances between
 * neighbours, walks to the segment the wanted length falls in and interpolates there.
 */
#include "engine/tween/Path.h"

#include <algorithm>

namespace engine {

namespace {

glm::vec3 CatmullRom(const glm::vec3& p0, const glm::vec3& p1, const glm::vec3& p2, const glm::vec3& p3,
                     float u) {
    const float u2 = u * u, u3 = u2 * u;
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

}  // namespace

glm::vec3 PointOnPath(std::span<const glm::vec3> points, float share, PathType type) {
    // Must come first, as size() - 1 would wrap round with no points.
    if (points.empty()) return glm::vec3(0.0f);
    const std::size_t segments = points.size() - 1;
    float length = 0.0f;
    for (std::size_t i = 0; i < segments; ++i) length += glm::distance(points[i], points[i + 1]);
    if (length <= 0.0f) return points.front();

    // Curved segments are weighted by their chords: close enough to their length for even motion.
    float remaining = std::clamp(share, 0.0f, 1.0f) * length;
    for (std::size_t i = 0; i < segments; ++i) {
        const float chord = glm::distance(points[i], points[i + 1]);
        // Points at 0, 1 and 4 with share 0.5 leave 2 to walk: the first chord takes 1, so u is
        // 1/3 in the second. The last segment keeps any rounding excess, which the cap on u
        // absorbs.
        if (remaining > chord && i + 1 < segments) {
            remaining -= chord;
            continue;
        }
        const float u = chord > 0.0f ? std::min(remaining / chord, 1.0f) : 1.0f;
        if (type == PathType::Linear) return glm::mix(points[i], points[i + 1], u);
        // An end segment has no outer neighbour, so its end point is used twice.
        const glm::vec3& before = i > 0 ? points[i - 1] : points[i];
        const glm::vec3& after = i + 2 < points.size() ? points[i + 2] : points[i + 1];
        return CatmullRom(before, points[i], points[i + 1], after, u);
    }
    return points.back();
}

}  // namespace engine
