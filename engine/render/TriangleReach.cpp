/*
 * Divides a receiver's triangles into those a shadow can reach and the rest, written as two runs
 * of one index list. Build comes first: it copies the indices, takes each triangle's world box and
 * files the triangles in a grid over x and z. Classify then tests casters against those stored
 * boxes, so a changed mesh or model needs another Build, which Matches detects.
 */
#include "engine/render/TriangleReach.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"
#include "engine/render/ShadowReach.h"

namespace engine {

bool TriangleReach::SameMesh(const Mesh& mesh, uint32_t subMesh) const {
    return meshId == mesh.Id() && sub == subMesh;
}

bool TriangleReach::Matches(const Mesh& mesh, uint32_t subMesh, const glm::mat4& m) const {
    return SameMesh(mesh, subMesh) && meshVersion == mesh.Version() && model == m;
}

glm::ivec4 TriangleReach::CellsOf(const glm::vec2& lo, const glm::vec2& hi) const {
    const glm::vec2 origin(box.min.x, box.min.z);
    // The lower limit keeps a box with no extent in x or z from dividing by zero.
    const glm::vec2 size = glm::max(glm::vec2(box.max.x, box.max.z) - origin, glm::vec2(1e-6f));
    const glm::vec2 scale = static_cast<float>(GridCells) / size;
    // Points beyond the box land in the border cells, so a sweep that overhangs the receiver still
    // gives valid cells. For a side from 0 to 8 the scale is 2, and 3.2 falls in cell 6.
    const glm::ivec2 a = glm::clamp(glm::ivec2(glm::floor((lo - origin) * scale)), glm::ivec2(0), glm::ivec2(GridCells - 1));
    const glm::ivec2 b = glm::clamp(glm::ivec2(glm::floor((hi - origin) * scale)), glm::ivec2(0), glm::ivec2(GridCells - 1));
    return {a.x, a.y, b.x, b.y};
}

void TriangleReach::Build(const Mesh& mesh, uint32_t subMesh, const glm::mat4& m) {
    meshId = mesh.Id();
    meshVersion = mesh.Version();
    sub = subMesh;
    model = m;
    const SubMesh& part = mesh.GetSubMesh(static_cast<int>(subMesh));
    const auto& indices = mesh.Indices();
    const auto& positions = mesh.Positions();
    source.assign(indices.begin() + part.firstIndex, indices.begin() + part.firstIndex + part.indexCount);
    const std::size_t count = source.size() / 3;
    triangles.resize(count);
    box = {};
    for (std::size_t t = 0; t < count; ++t) {
        Bounds b;
        for (int k = 0; k < 3; ++k) b.Add(glm::vec3(m * glm::vec4(positions[source[3 * t + k]], 1.0f)));
        triangles[t] = b;
        box.Add(b);
    }
    // Each triangle goes into every cell its box meets.
    cellStart.assign(GridCells * GridCells + 1, 0);
    auto forCells = [&](const Bounds& b, auto&& f) {
        const glm::ivec4 c = CellsOf({b.min.x, b.min.z}, {b.max.x, b.max.z});
        for (int z = c.y; z <= c.w; ++z)
            for (int x = c.x; x <= c.z; ++x) f(static_cast<std::size_t>(z * GridCells + x));
    };
    // Counts go one slot ahead so that the running sum turns them into starts: counts 2, 0, 3
    // become 0, 2, 2, 5, the last being the total.
    for (const Bounds& b : triangles) forCells(b, [&](std::size_t cell) { ++cellStart[cell + 1]; });
    for (std::size_t c = 1; c < cellStart.size(); ++c) cellStart[c] += cellStart[c - 1];
    cellTriangles.resize(cellStart.back());
    std::vector<uint32_t> fill(cellStart.begin(), cellStart.end() - 1);
    for (std::size_t t = 0; t < count; ++t)
        forCells(triangles[t], [&](std::size_t cell) { cellTriangles[fill[cell]++] = static_cast<uint32_t>(t); });
    marks.assign(count, 0);
    previous.assign(count, 0);
    order = source;
    reachable = 0;
    // Makes the next Classify return true even if it marks nothing, when its marks would equal the
    // zeroed previous ones.
    sorted = false;
}

bool TriangleReach::Classify(std::span<const Bounds> casters, const glm::vec2& slant) {
    std::fill(marks.begin(), marks.end(), uint8_t{0});
    for (const Bounds& caster : casters) {
        if (!ShadowReach::Reaches(caster, box, slant)) continue;
        // The caster's sweep over the receiver's heights, in floor plan: its box slid from the
        // least to the most the light carries it.
        const float s0 = std::max(0.0f, caster.min.y - box.max.y);
        const float s1 = caster.max.y - box.min.y;
        // A caster at heights 3 to 4 over a receiver at 0 to 1 gives drops of 2 to 4; a slant of
        // 0.5 in x then slides its box by 1 to 2.
        const glm::vec2 a = slant * s0, b = slant * s1;
        const glm::vec2 lo = glm::vec2(caster.min.x, caster.min.z) + glm::min(a, b);
        const glm::vec2 hi = glm::vec2(caster.max.x, caster.max.z) + glm::max(a, b);
        const glm::ivec4 c = CellsOf(lo, hi);
        for (int z = c.y; z <= c.w; ++z)
            for (int x = c.x; x <= c.z; ++x) {
                const std::size_t cell = static_cast<std::size_t>(z * GridCells + x);
                for (uint32_t i = cellStart[cell]; i < cellStart[cell + 1]; ++i) {
                    const uint32_t t = cellTriangles[i];
                    // A triangle may lie in several cells, so the mark spares repeated tests. The
                    // grid only narrows the candidates; the triangle's own box decides.
                    if (!marks[t] && ShadowReach::Reaches(caster, triangles[t], slant)) marks[t] = 1;
                }
            }
    }
    if (sorted && marks == previous) return false;
    sorted = true;
    previous = marks;
    // Reachable triangles from the front, the rest from the back (kept in their order after).
    const std::size_t count = triangles.size();
    uint32_t front = 0;
    for (std::size_t t = 0; t < count; ++t)
        if (marks[t]) front += 3;
    reachable = front;
    // With only the second of three triangles marked, the back run starts at 3: the second fills
    // slots 0 to 2, the first 3 to 5, the third 6 to 8.
    uint32_t back = front, head = 0;
    for (std::size_t t = 0; t < count; ++t) {
        uint32_t& at = marks[t] ? head : back;
        for (int k = 0; k < 3; ++k) order[at++] = source[3 * t + k];
    }
    return true;
}

}  // namespace engine
