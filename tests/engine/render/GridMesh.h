#pragma once
// A flat floor of square cells, four vertices and two triangles each, as the room's checkered
// floor is made: a receiver of many triangles.
#include <memory>

#include "engine/render/Mesh.h"

namespace engine {

// `cells` by `cells` squares of `size` metres centred on the origin, facing up.
inline std::shared_ptr<Mesh> GridMesh(int cells, float size) {
    MeshData d;
    const float start = -0.5f * size * static_cast<float>(cells);
    for (int z = 0; z < cells; ++z)
        for (int x = 0; x < cells; ++x) {
            const float x0 = start + size * static_cast<float>(x), z0 = start + size * static_cast<float>(z);
            const auto first = static_cast<uint32_t>(d.positions.size());
            for (const glm::vec2 c : {glm::vec2(x0, z0), glm::vec2(x0, z0 + size), glm::vec2(x0 + size, z0 + size),
                                      glm::vec2(x0 + size, z0)}) {
                d.positions.emplace_back(c.x, 0.0f, c.y);
                d.normals.emplace_back(0.0f, 1.0f, 0.0f);
                for (auto& uv : d.uvs) uv.emplace_back(0.0f, 0.0f);
            }
            for (const uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) d.indices.push_back(first + i);
        }
    return std::make_shared<Mesh>("grid", std::move(d));
}

}  // namespace engine
