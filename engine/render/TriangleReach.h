#pragma once
// Of a receiver made of many triangles (the room's checkered floor), which triangles a caster's
// shadow can reach: those are drawn with the shadow look-up and the rest without, each triangle
// once, in two calls from one index list (the reachable triangles first). The triangles are sorted
// once into a coarse grid over the receiver's floor plan, so a frame tests each caster only against
// the triangles under its sweep; the list is rewritten only when a triangle changes side.
#include <cstdint>
#include <span>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

class Mesh;

class TriangleReach {
public:
    static constexpr int GridCells = 16;  // along each side of the floor plan

    // Takes the triangles of `mesh`'s sub-mesh as `model` places them (reusing this one's memory).
    void Build(const Mesh& mesh, uint32_t subMesh, const glm::mat4& model);
    bool Matches(const Mesh& mesh, uint32_t subMesh, const glm::mat4& model) const;
    bool SameMesh(const Mesh& mesh, uint32_t subMesh) const;

    // Sorts the triangles by whether the shadow of any of `casters` (world boxes, already widened
    // by the look-up's reach) can fall on them, the light going `slant` across per metre down.
    // True when the order changed.
    bool Classify(std::span<const Bounds> casters, const glm::vec2& slant);
    // The sub-mesh's indices, those of reachable triangles first (in their own order, as the rest).
    std::span<const uint32_t> Order() const { return order; }
    uint32_t ReachableIndices() const { return reachable; }
    // World box of the triangles.
    const Bounds& Box() const { return box; }

private:
    glm::ivec4 CellsOf(const glm::vec2& lo, const glm::vec2& hi) const;  // x0, z0, x1, z1 inclusive

    uint64_t meshId = 0, meshVersion = 0;
    uint32_t sub = 0;
    glm::mat4 model{1.0f};
    Bounds box;
    std::vector<uint32_t> source;       // the sub-mesh's indices as the mesh has them
    std::vector<Bounds> triangles;      // world box of each triangle
    std::vector<uint32_t> cellStart;    // triangles of cell c: cellTriangles[cellStart[c], cellStart[c + 1])
    std::vector<uint32_t> cellTriangles;
    std::vector<uint8_t> marks, previous;  // per triangle: reachable this time, and last time
    std::vector<uint32_t> order;
    uint32_t reachable = 0;
    bool sorted = false;
};

}  // namespace engine
