#pragma once
// GPU copies of meshes, made on first use and refreshed when a mesh's version changes. A copy no
// frame has used for a while is freed (its mesh is probably gone; if not, it is simply made again).
#include <cstdint>
#include <unordered_map>

#include "engine/platform/Gles.h"
#include "engine/render/GlObjects.h"

namespace engine {

class Mesh;

struct GpuMesh {
    GlVertexArray vertexArray;
    GlBuffer vertices;
    GlBuffer indices;
    uint64_t version = 0;
    uint64_t lastUsedFrame = 0;
};

class GlMeshCache {
public:
    static constexpr uint64_t UnusedFramesBeforeFree = 600;

    // Bound vertex array of the mesh, uploaded if needed; instance attributes are enabled on it and
    // read from `instanceBuffer` (their offsets are set per batch).
    const GpuMesh& Bind(const Mesh& mesh, GLuint instanceBuffer, uint64_t frame);
    void FreeUnused(uint64_t frame);
    int Count() const { return static_cast<int>(meshes.size()); }

private:
    static void Upload(const Mesh& mesh, GpuMesh& gpu);
    std::unordered_map<uint64_t, GpuMesh> meshes;
};

struct DrawBatch;

// Points the instance attributes of the bound vertex array at instance `first` of the buffer.
void PointInstanceAttributes(GLuint instanceBuffer, uint32_t first);
// One instanced call for a batch of the draw list (its mesh bound and uploaded as needed).
void DrawInstanced(const DrawBatch& batch, GlMeshCache& meshes, GLuint instanceBuffer, uint64_t frame);

}  // namespace engine
