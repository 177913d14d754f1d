#pragma once
// Assembles mesh data face by face; used by the built-in shapes and the text format.
#include <cstdint>

#include "engine/render/Mesh.h"

namespace engine {

class MeshBuilder {
public:
    uint32_t Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv);
    // Indices of vertices already added; wound so that their normal faces `outward`.
    void Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward);
    // Corners in order around the face (either way round): two triangles facing `outward`.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& outward);
    // A flat triangle or quad with its own vertices and face normal; uv from the positions on `uvPlane`.
    void FlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward);
    void FlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                  const glm::vec3& outward);

    // Starts a new sub-mesh (the first one is open from the start).
    void NextSubMesh();
    int VertexCount() const { return static_cast<int>(data.positions.size()); }

    // The second channel starts as a copy of the first.
    MeshData Finish();

private:
    glm::vec2 PlanarUv(const glm::vec3& p, const glm::vec3& normal) const;
    MeshData data;
    uint32_t subMeshStart = 0;
};

}  // namespace engine
