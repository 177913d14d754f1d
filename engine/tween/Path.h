#pragma once
// Points along a path through waypoints, placed by length so that a tween along it keeps an even speed.
#include <cstdint>
#include <span>

#include <glm/glm.hpp>

namespace engine {

enum class PathType : uint8_t {
    Linear,      // straight segments between the points
    CatmullRom,  // a smooth curve through every point
};

// The point at a share (0 to 1, clamped) of the path's length; the first point for a path without length.
glm::vec3 PointOnPath(std::span<const glm::vec3> points, float share, PathType type);

}  // namespace engine
