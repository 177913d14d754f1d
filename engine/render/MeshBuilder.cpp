/*
 * Collects vertices and index triples in one MeshData until Finish hands it over. The flat calls
 * work out a face normal, add fresh vertices through Vertex and pass the new indices to Triangle
 * or Quad, which settle the winding. subMeshStart marks where the open sub-mesh begins in the
 * index list; NextSubMesh and Finish close the range from there to the current end.
 */
#include "engine/render/MeshBuilder.h"

#include <cmath>

namespace engine {

uint32_t MeshBuilder::Vertex(const glm::vec3& position, const glm::vec3& normal, const glm::vec2& uv) {
    data.positions.push_back(position);
    data.normals.push_back(normal);
    data.uvs[0].push_back(uv);
    return static_cast<uint32_t>(data.positions.size() - 1);
}

void MeshBuilder::Triangle(uint32_t a, uint32_t b, uint32_t c, const glm::vec3& outward) {
    const glm::vec3& pa = data.positions[a];
    const glm::vec3 n = glm::cross(data.positions[b] - pa, data.positions[c] - pa);
    // A negative dot product means the corners run the wrong way round; swapping two of them
    // reverses the cross product.
    if (glm::dot(n, outward) < 0.0f) std::swap(b, c);
    data.indices.insert(data.indices.end(), {a, b, c});
}

void MeshBuilder::Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d, const glm::vec3& outward) {
    Triangle(a, b, c, outward);
    Triangle(a, c, d, outward);
}

glm::vec2 MeshBuilder::PlanarUv(const glm::vec3& p, const glm::vec3& normal) const {
    // Project on the plane the face mostly lies in, so boxes get one square per face.
    const glm::vec3 n = glm::abs(normal);
    // Ties go to y, then x. Adding a half moves -0.5..0.5 to 0..1: on an upward face, x = -0.5 and
    // z = 0.25 give (0, 0.75).
    if (n.y >= n.x && n.y >= n.z) return {p.x + 0.5f, p.z + 0.5f};
    if (n.x >= n.z) return {p.z + 0.5f, p.y + 0.5f};
    return {p.x + 0.5f, p.y + 0.5f};
}

void MeshBuilder::FlatTriangle(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& outward) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.0f) n = -n;
    const float length = glm::length(n);
    // Corners on one line give a zero cross product that cannot be normalised, so `outward` stands
    // in and must not be zero then.
    n = length > 0.0f ? n / length : glm::normalize(outward);
    Triangle(Vertex(a, n, PlanarUv(a, n)), Vertex(b, n, PlanarUv(b, n)), Vertex(c, n, PlanarUv(c, n)), n);
}

void MeshBuilder::FlatQuad(const glm::vec3& a, const glm::vec3& b, const glm::vec3& c, const glm::vec3& d,
                           const glm::vec3& outward) {
    glm::vec3 n = glm::cross(b - a, c - a);
    if (glm::dot(n, outward) < 0.0f) n = -n;
    const float length = glm::length(n);
    n = length > 0.0f ? n / length : glm::normalize(outward);
    Quad(Vertex(a, n, PlanarUv(a, n)), Vertex(b, n, PlanarUv(b, n)), Vertex(c, n, PlanarUv(c, n)),
         Vertex(d, n, PlanarUv(d, n)), n);
}

void MeshBuilder::NextSubMesh() {
    const auto end = static_cast<uint32_t>(data.indices.size());
    data.subMeshes.push_back({subMeshStart, end - subMeshStart});
    subMeshStart = end;
}

MeshData MeshBuilder::Finish() {
    const auto end = static_cast<uint32_t>(data.indices.size());
    // After a NextSubMesh the last range is pushed even when empty, so a trailing call still
    // yields a sub-mesh.
    if (!data.subMeshes.empty() || end > subMeshStart) data.subMeshes.push_back({subMeshStart, end - subMeshStart});
    data.uvs[1] = data.uvs[0];
    MeshData out = std::move(data);
    data = {};
    subMeshStart = 0;
    return out;
}

}  // namespace engine
