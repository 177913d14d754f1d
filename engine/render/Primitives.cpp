#include "engine/render/Primitives.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine::Primitives {

namespace {

constexpr float Tau = glm::two_pi<float>();
constexpr float AxisTolerance = 1e-5f;

// A point of a profile turned about the Y axis: distance from the axis, height, and the profile's
// outward normal (radial and vertical parts).
struct ProfilePoint {
    float radius;
    float y;
    float normalRadial;
    float normalY;
};

glm::vec3 Around(float radius, float y, float angle) {
    // Angle 0 is +Z; growing angles turn towards +X, as the world's yaw does.
    return {radius * std::sin(angle), y, radius * std::cos(angle)};
}

// A smooth surface of revolution; profile points run from bottom to top along the surface.
void Lathe(MeshBuilder& b, const std::vector<ProfilePoint>& profile, int segments, float vFrom, float vTo) {
    const auto first = static_cast<uint32_t>(b.VertexCount());
    const auto columns = static_cast<uint32_t>(segments + 1);
    for (std::size_t i = 0; i < profile.size(); ++i) {
        const ProfilePoint& p = profile[i];
        const float v = vFrom + (vTo - vFrom) * static_cast<float>(i) / static_cast<float>(profile.size() - 1);
        for (int s = 0; s <= segments; ++s) {
            const float a = Tau * static_cast<float>(s) / static_cast<float>(segments);
            b.Vertex(Around(p.radius, p.y, a), glm::normalize(Around(p.normalRadial, p.normalY, a)),
                     {static_cast<float>(s) / static_cast<float>(segments), v});
        }
    }
    for (std::size_t i = 0; i + 1 < profile.size(); ++i) {
        for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) {
            const uint32_t v00 = first + static_cast<uint32_t>(i) * columns + s;
            const uint32_t v01 = v00 + 1, v10 = v00 + columns, v11 = v10 + 1;
            const float a = Tau * (static_cast<float>(s) + 0.5f) / static_cast<float>(segments);
            const ProfilePoint& p0 = profile[i];
            const ProfilePoint& p1 = profile[i + 1];
            const glm::vec3 outward =
                Around(p0.normalRadial + p1.normalRadial, p0.normalY + p1.normalY, a);
            // Skip the slivers where the profile touches the axis (poles, cone tip).
            if (p0.radius > AxisTolerance) b.Triangle(v00, v01, v11, outward);
            if (p1.radius > AxisTolerance) b.Triangle(v00, v11, v10, outward);
        }
    }
}

// A flat disc at height y facing up or down.
void Disc(MeshBuilder& b, float radius, float y, bool up, int segments) {
    const glm::vec3 n(0.0f, up ? 1.0f : -1.0f, 0.0f);
    const uint32_t centre = b.Vertex({0.0f, y, 0.0f}, n, {0.5f, 0.5f});
    const auto first = static_cast<uint32_t>(b.VertexCount());
    for (int s = 0; s <= segments; ++s) {
        const float a = Tau * static_cast<float>(s) / static_cast<float>(segments);
        const glm::vec3 p = Around(radius, y, a);
        b.Vertex(p, n, {p.x / (2.0f * radius) + 0.5f, p.z / (2.0f * radius) + 0.5f});
    }
    for (uint32_t s = 0; s < static_cast<uint32_t>(segments); ++s) b.Triangle(centre, first + s, first + s + 1, n);
}

std::vector<ProfilePoint> Arc(float centreY, float radius, float fromAngle, float toAngle, int steps) {
    // Angles in the profile plane: 0 points out from the axis, +pi/2 up.
    std::vector<ProfilePoint> points;
    for (int i = 0; i <= steps; ++i) {
        const float t = fromAngle + (toAngle - fromAngle) * static_cast<float>(i) / static_cast<float>(steps);
        const float c = std::cos(t), s = std::sin(t);
        points.push_back({std::max(0.0f, radius * c), centreY + radius * s, c, s});
    }
    return points;
}

}  // namespace

MeshData Cube() {
    MeshBuilder b;
    const glm::vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int axis = 0; axis < 3; ++axis) {
        for (float sign : {1.0f, -1.0f}) {
            const glm::vec3 n = axes[axis] * sign;
            const glm::vec3 u = axes[(axis + 1) % 3] * 0.5f;
            const glm::vec3 v = axes[(axis + 2) % 3] * 0.5f;
            const glm::vec3 c = n * 0.5f;
            b.FlatQuad(c - u - v, c + u - v, c + u + v, c - u + v, n);
        }
    }
    return b.Finish();
}

MeshData Sphere(int segments, int rings) {
    MeshBuilder b;
    Lathe(b, Arc(0.0f, 0.5f, -glm::half_pi<float>(), glm::half_pi<float>(), rings), segments, 0.0f, 1.0f);
    return b.Finish();
}

MeshData Cylinder(int segments) {
    MeshBuilder b;
    Lathe(b, {{0.5f, -0.5f, 1.0f, 0.0f}, {0.5f, 0.5f, 1.0f, 0.0f}}, segments, 0.0f, 1.0f);
    Disc(b, 0.5f, 0.5f, true, segments);
    Disc(b, 0.5f, -0.5f, false, segments);
    return b.Finish();
}

MeshData Capsule(int segments, int capRings) {
    MeshBuilder b;
    std::vector<ProfilePoint> profile = Arc(-0.5f, 0.5f, -glm::half_pi<float>(), 0.0f, capRings);
    const std::vector<ProfilePoint> top = Arc(0.5f, 0.5f, 0.0f, glm::half_pi<float>(), capRings);
    profile.insert(profile.end(), top.begin(), top.end());
    Lathe(b, profile, segments, 0.0f, 1.0f);
    return b.Finish();
}

MeshData Cone(int segments) {
    MeshBuilder b;
    // The side's normal leans up by the slope: radius 0.5 over height 1.
    const glm::vec2 n = glm::normalize(glm::vec2(1.0f, 0.5f));
    Lathe(b, {{0.5f, -0.5f, n.x, n.y}, {0.0f, 0.5f, n.x, n.y}}, segments, 0.0f, 1.0f);
    Disc(b, 0.5f, -0.5f, false, segments);
    return b.Finish();
}

MeshData Plane(int cellsX, int cellsZ) {
    cellsX = std::max(1, cellsX);
    cellsZ = std::max(1, cellsZ);
    MeshBuilder b;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);
    for (int z = 0; z < cellsZ; ++z) {
        for (int x = 0; x < cellsX; ++x) {
            const float u0 = static_cast<float>(x) / static_cast<float>(cellsX);
            const float u1 = static_cast<float>(x + 1) / static_cast<float>(cellsX);
            const float v0 = static_cast<float>(z) / static_cast<float>(cellsZ);
            const float v1 = static_cast<float>(z + 1) / static_cast<float>(cellsZ);
            const uint32_t a = b.Vertex({u0 - 0.5f, 0.0f, v0 - 0.5f}, up, {u0, v0});
            const uint32_t c = b.Vertex({u1 - 0.5f, 0.0f, v0 - 0.5f}, up, {u1, v0});
            const uint32_t d = b.Vertex({u1 - 0.5f, 0.0f, v1 - 0.5f}, up, {u1, v1});
            const uint32_t e = b.Vertex({u0 - 0.5f, 0.0f, v1 - 0.5f}, up, {u0, v1});
            b.Quad(a, c, d, e, up);
        }
    }
    return b.Finish();
}

MeshData Torus(float tubeRadius, int segments, int tubeSegments) {
    MeshBuilder b;
    tubeRadius = std::clamp(tubeRadius, 0.001f, 0.5f);
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= tubeSegments; ++i) {
        // Starting at the outer equator and going up, over the top and round underneath.
        const float t = Tau * static_cast<float>(i) / static_cast<float>(tubeSegments);
        const float c = std::cos(t), s = std::sin(t);
        profile.push_back({0.5f + tubeRadius * c, tubeRadius * s, c, s});
    }
    Lathe(b, profile, segments, 0.0f, 1.0f);
    return b.Finish();
}

MeshData SawBlade(int teeth, float toothDepth, float thickness) {
    teeth = std::max(3, teeth);
    MeshBuilder b;
    const float outer = 0.5f;
    const float inner = std::clamp(outer - toothDepth, 0.05f, outer - 0.01f);
    const float top = thickness * 0.5f, bottom = -thickness * 0.5f;
    const glm::vec3 up(0.0f, 1.0f, 0.0f);

    // The disc: a polygon whose corners are the teeth's roots, so the teeth close its rim exactly.
    // Its rim corners are shared with the teeth's flat faces (same place, same normal).
    const uint32_t centreTop = b.Vertex({0.0f, top, 0.0f}, up, {0.5f, 0.5f});
    const uint32_t centreBottom = b.Vertex({0.0f, bottom, 0.0f}, -up, {0.5f, 0.5f});
    auto planarUv = [](const glm::vec3& p) { return glm::vec2(p.x + 0.5f, p.z + 0.5f); };
    std::vector<uint32_t> rimTop, rimBottom;
    for (int k = 0; k < teeth; ++k) {
        const float a = Tau * static_cast<float>(k) / static_cast<float>(teeth);
        const glm::vec3 p = Around(inner, top, a), q = Around(inner, bottom, a);
        rimTop.push_back(b.Vertex(p, up, planarUv(p)));
        rimBottom.push_back(b.Vertex(q, -up, planarUv(q)));
    }
    for (int k = 0; k < teeth; ++k) {
        const auto next = static_cast<std::size_t>((k + 1) % teeth);
        b.Triangle(centreTop, rimTop[static_cast<std::size_t>(k)], rimTop[next], up);
        b.Triangle(centreBottom, rimBottom[static_cast<std::size_t>(k)], rimBottom[next], -up);
    }
    b.NextSubMesh();

    // Teeth: a hooked triangle on each root, tip leaning forward in the turning direction.
    for (int k = 0; k < teeth; ++k) {
        const auto next = static_cast<std::size_t>((k + 1) % teeth);
        const float a0 = Tau * static_cast<float>(k) / static_cast<float>(teeth);
        const float a1 = Tau * static_cast<float>(k + 1) / static_cast<float>(teeth);
        const float tipAngle = a0 + (a1 - a0) * 0.85f;
        const glm::vec3 r0 = Around(inner, 0.0f, a0), r1 = Around(inner, 0.0f, a1);
        const glm::vec3 tip = Around(outer, 0.0f, tipAngle);
        const glm::vec3 h(0.0f, top, 0.0f), l(0.0f, bottom, 0.0f);
        const glm::vec3 middle = (r0 + r1 + tip) / 3.0f;
        b.Triangle(rimTop[static_cast<std::size_t>(k)], rimTop[next], b.Vertex(tip + h, up, planarUv(tip)), up);
        b.Triangle(rimBottom[static_cast<std::size_t>(k)], rimBottom[next], b.Vertex(tip + l, -up, planarUv(tip)), -up);
        // The long back slope and the short front edge; each faces away from the tooth's middle.
        const glm::vec3 back = (r0 + tip) * 0.5f - middle;
        const glm::vec3 front = (r1 + tip) * 0.5f - middle;
        b.FlatQuad(r0 + l, tip + l, tip + h, r0 + h, glm::vec3(back.x, 0.0f, back.z));
        b.FlatQuad(tip + l, r1 + l, r1 + h, tip + h, glm::vec3(front.x, 0.0f, front.z));
    }
    return b.Finish();
}

}  // namespace engine::Primitives
