/*
 * Turns a list of points into a flat triangle ribbon and caches the result as a mesh. Ribbon
 * compares the current settings with those of the last build and, if something relevant differs,
 * has BuildRibbon compute new data and puts it into the same Mesh. The point accessors edit
 * `positions` directly and need no dirty flag, because Ribbon compares the whole list by value.
 */
#include "engine/render/LineRenderer.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

// A negative count is treated as zero and empties the line.
void LineRenderer::SetPositionCount(int count) { positions.resize(static_cast<std::size_t>(std::max(0, count))); }

void LineRenderer::SetPosition(int index, const glm::vec3& position) {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("Line on " + Object().Name() + " has no point " + std::to_string(index) + " (" +
                   std::to_string(PositionCount()) + " points)");
        return;
    }
    positions[static_cast<std::size_t>(index)] = position;
}

glm::vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= PositionCount()) {
        Log::Error("Line on " + Object().Name() + " has no point " + std::to_string(index));
        return glm::vec3(0.0f);
    }
    return positions[static_cast<std::size_t>(index)];
}

MeshData LineRenderer::BuildRibbon(const glm::vec3& viewPoint) const {
    MeshData data;
    const std::size_t n = positions.size();
    // Fewer than two points give empty mesh data, which draws nothing.
    if (n < 2) return data;
    const glm::mat4 toWorld = worldSpace ? glm::mat4(1.0f) : Object().GetTransform().LocalToWorld();
    std::vector<glm::vec3> points(n);
    for (std::size_t i = 0; i < n; ++i) points[i] = glm::vec3(toWorld * glm::vec4(positions[i], 1.0f));
    // Closing repeats the first point: three points become four, and the last vertex pair lies on
    // the first but carries texture coordinate 1 instead of 0.
    if (loop) points.push_back(points.front());
    const std::size_t count = points.size();

    auto direction = [&](std::size_t from, std::size_t to) {
        const glm::vec3 d = points[to] - points[from];
        const float length = glm::length(d);
        // Coincident points give a zero vector instead of a division by zero; the caller reads
        // zero as "no direction".
        return length > 1e-6f ? d / length : glm::vec3(0.0f);
    };
    const float half = width * 0.5f;
    for (std::size_t i = 0; i < count; ++i) {
        // The tangent at a point halves the turn between its two segments.
        glm::vec3 before = i > 0 ? direction(i - 1, i) : (loop ? direction(count - 2, count - 1) : glm::vec3(0.0f));
        glm::vec3 after = i + 1 < count ? direction(i, i + 1) : (loop ? direction(0, 1) : glm::vec3(0.0f));
        // At an open end, or beside a repeated point, the one known direction stands in for both.
        if (before == glm::vec3(0.0f)) before = after;
        if (after == glm::vec3(0.0f)) after = before;
        glm::vec3 tangent = before + after;
        // In a full reversal the two directions cancel out, so the outgoing one is used.
        tangent = glm::length(tangent) > 1e-6f ? glm::normalize(tangent) : after;
        // The tiny upward offset keeps normalize from receiving a zero vector when the viewer is
        // exactly at the point.
        const glm::vec3 normal = facing == LineFacing::Up ? glm::vec3(0.0f, 1.0f, 0.0f)
                                                          : glm::normalize(viewPoint - points[i] + glm::vec3(0.0f, 1e-6f, 0.0f));
        glm::vec3 side = glm::cross(normal, tangent);
        // The cross product vanishes when the line runs along the normal, such as a vertical line
        // facing up; the X axis then supplies a sideways direction.
        if (glm::length(side) < 1e-6f) side = glm::cross(glm::vec3(1.0f, 0.0f, 0.0f), tangent);
        side = glm::normalize(side);
        // Widen at a corner so both segments keep their width (limited, so a hairpin stays sane).
        const float cosHalfTurn = std::max(0.25f, glm::dot(tangent, after));
        // At a right-angle turn the cosine is about 0.707, so a half width of 0.05 grows to about
        // 0.071. The floor of 0.25 caps the growth at four times.
        side *= half / cosHalfTurn;
        // Runs from 0 to 1 by point number, not by distance: three points get 0, 0.5 and 1 however
        // they are spaced. `count` is at least 2, so the divisor is not zero.
        const float v = static_cast<float>(i) / static_cast<float>(count - 1);
        for (float s : {-1.0f, 1.0f}) {
            data.positions.push_back(points[i] + side * s);
            data.normals.push_back(normal);
            data.uvs[0].push_back({v, s * 0.5f + 0.5f});
        }
    }
    for (uint32_t i = 0; i + 1 < count; ++i) {
        const uint32_t a = i * 2, b = a + 1, c = a + 2, d = a + 3;
        // The first segment yields triangles 0,2,1 and 1,2,3. Both wind the same way, with cross(c
        // - a, b - a) along the ribbon's normal, so culling treats them alike.
        data.indices.insert(data.indices.end(), {a, c, b, b, c, d});
    }
    data.uvs[1] = data.uvs[0];
    return data;
}

const std::shared_ptr<Mesh>& LineRenderer::Ribbon(const glm::vec3& viewPoint) {
    // World-space lines compare against the identity, so moving their object causes no rebuild.
    const glm::mat4& matrix = worldSpace ? glm::mat4(1.0f) : Object().GetTransform().LocalToWorld();
    const bool viewMatters = facing == LineFacing::Camera;
    // The viewpoint counts only for ribbons that face the camera; one facing up is kept while the
    // camera moves.
    const bool same = ribbon && builtPositions == positions && builtWidth == width && builtLoop == loop &&
                      builtFacing == facing && builtMatrix == matrix && (!viewMatters || builtView == viewPoint);
    if (same) return ribbon;
    if (!ribbon) ribbon = std::make_shared<Mesh>();
    ribbon->SetName("Line " + Object().Name());
    // Refilling the existing mesh keeps its id and raises its version, so GlMeshCache refreshes
    // its buffers instead of adding an entry for each rebuild.
    ribbon->SetData(BuildRibbon(viewPoint));
    builtPositions = positions;
    builtWidth = width;
    builtLoop = loop;
    builtFacing = facing;
    builtMatrix = matrix;
    builtView = viewPoint;
    return ribbon;
}

}  // namespace engine
