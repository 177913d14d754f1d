/*
 * Draws batches of instances from per-mesh GL buffers that are filled on demand. DrawInstanced
 * calls Bind, which finds or creates the entry for the mesh id, uploads when the entry is new or
 * its version is stale, and leaves the vertex array bound. PointInstanceAttributes then shifts
 * that array's per-instance pointers to the batch, and the draw call follows. Bind stamps each
 * entry with the frame number, which FreeUnused later compares, so both need the same frame
 * counter.
 */
#include "engine/render/GlMeshCache.h"

#include <cstddef>
#include <vector>

#include "engine/render/DrawList.h"
#include "engine/render/GlAttributes.h"
#include "engine/render/Mesh.h"
#include "engine/render/Shaders.h"

namespace engine {

using namespace gles;

namespace {

// Interleaved layout of one vertex in the buffer; its size is the stride. A field added or
// reordered here has to be matched in the attribute setup in Bind.
struct GpuVertex {
    glm::vec3 position;
    glm::vec3 normal;
    glm::vec2 uv;
};

}  // namespace

void GlMeshCache::Upload(const Mesh& mesh, GpuMesh& gpu) {
    const MeshData& d = mesh.Data();
    std::vector<GpuVertex> vertices(d.positions.size());
    // Relies on normals and the first texture channel being as long as positions, which Mesh
    // ensures by validating its data and filling empty channels with zeros.
    for (std::size_t i = 0; i < vertices.size(); ++i) vertices[i] = {d.positions[i], d.normals[i], d.uvs[0][i]};
    glBindBuffer(GL_ARRAY_BUFFER, gpu.vertices.Get());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(GpuVertex)), vertices.data(),
                 GL_STATIC_DRAW);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, gpu.indices.Get());
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(d.indices.size() * sizeof(uint32_t)),
                 d.indices.data(), GL_STATIC_DRAW);
    gpu.version = mesh.Version();
}

const GpuMesh& GlMeshCache::Bind(const Mesh& mesh, GLuint instanceBuffer, uint64_t frame) {
    // A new key default-constructs the GpuMesh, which generates its three GL names; an existing
    // key leaves the entry untouched.
    auto [it, added] = meshes.try_emplace(mesh.Id());
    GpuMesh& gpu = it->second;
    // Has to come before Upload on both paths: the element buffer binding is part of the vertex
    // array state, so otherwise another mesh's array would receive these indices.
    glBindVertexArray(gpu.vertexArray.Get());
    if (added) {
        Upload(mesh, gpu);  // binds the element buffer into the vertex array
        constexpr GLsizei stride = sizeof(GpuVertex);
        EnableFloatAttribute(shaders::PositionAttribute, 3, stride, offsetof(GpuVertex, position));
        EnableFloatAttribute(shaders::NormalAttribute, 3, stride, offsetof(GpuVertex, normal));
        EnableFloatAttribute(shaders::UvAttribute, 2, stride, offsetof(GpuVertex, uv));
        // The model matrix takes four consecutive locations, one per column. Divisor 1 advances
        // these attributes once per instance instead of once per vertex.
        for (int a = shaders::ModelAttribute; a <= shaders::EmissionAttribute; ++a) {
            glEnableVertexAttribArray(static_cast<GLuint>(a));
            glVertexAttribDivisor(static_cast<GLuint>(a), 1);
        }
        PointInstanceAttributes(instanceBuffer, 0);
    } else if (gpu.version != mesh.Version()) {
        // New contents go into the same buffer names, so the attribute pointers recorded at
        // creation still hold.
        Upload(mesh, gpu);
    }
    gpu.lastUsedFrame = frame;
    return gpu;
}

void GlMeshCache::FreeUnused(uint64_t frame) {
    std::erase_if(meshes, [frame](const auto& entry) {
        // With a limit of 600, an entry last used in frame 100 survives frame 700 and goes in
        // frame 701. The subtraction is unsigned, so `frame` must not lie behind a stamped frame.
        return frame - entry.second.lastUsedFrame > UnusedFramesBeforeFree;
    });
}

void PointInstanceAttributes(GLuint instanceBuffer, uint32_t first) {
    constexpr GLsizei stride = sizeof(InstanceData);
    // The instanced draw call has no parameter for a first instance, so the offset goes into the
    // pointers: `first` = 3 starts reading three whole InstanceData records into the buffer.
    const std::size_t base = static_cast<std::size_t>(first) * sizeof(InstanceData);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    for (int column = 0; column < 4; ++column)
        glVertexAttribPointer(static_cast<GLuint>(shaders::ModelAttribute + column), 4, GL_FLOAT, GL_FALSE,
                              stride,
                              BufferOffset(base + offsetof(InstanceData, model) +
                                           sizeof(glm::vec4) * static_cast<std::size_t>(column)));
    glVertexAttribPointer(shaders::ColorAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(base + offsetof(InstanceData, color)));
    glVertexAttribPointer(shaders::EmissionAttribute, 4, GL_FLOAT, GL_FALSE, stride,
                          BufferOffset(base + offsetof(InstanceData, emission)));
}

void DrawInstanced(const DrawBatch& batch, GlMeshCache& meshes, GLuint instanceBuffer, uint64_t frame) {
    meshes.Bind(*batch.key.mesh, instanceBuffer, frame);
    // Needed even right after Bind, because a known mesh still has the pointers of its previous
    // batch.
    PointInstanceAttributes(instanceBuffer, batch.firstInstance);
    const SubMesh& sm = batch.key.mesh->GetSubMesh(static_cast<int>(batch.key.subMesh));
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(sm.indexCount), GL_UNSIGNED_INT,
                            BufferOffset(static_cast<std::size_t>(sm.firstIndex) * sizeof(uint32_t)),
                            static_cast<GLsizei>(batch.instanceCount));
}

}  // namespace engine
