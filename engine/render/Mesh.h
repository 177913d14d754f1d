#pragma once
// Triangle meshes: positions, normals, two texture-coordinate channels and sub-meshes (one material
// each). Code may read and rewrite the channels (a floor swaps them to shift its checker); every
// change bumps the version, which is how the GPU copy knows to follow.
//
// Winding: the normal by the right-hand rule, cross(b - a, c - a), points out of the surface.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Bounds.h"

namespace engine {

struct SubMesh {
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
    bool operator==(const SubMesh&) const = default;
};

struct MeshData {
    static constexpr int UvChannels = 2;

    std::vector<glm::vec3> positions;
    std::vector<glm::vec3> normals;
    std::array<std::vector<glm::vec2>, UvChannels> uvs;
    std::vector<uint32_t> indices;    // three per triangle
    std::vector<SubMesh> subMeshes;   // empty: one sub-mesh over every index

    // Empty when the arrays agree with each other; otherwise what is wrong, in words.
    std::string Validate() const;
};

class Mesh {
public:
    static constexpr int UvChannels = MeshData::UvChannels;

    Mesh();
    // Takes data that Validate() accepts (asserted); use Create to check content first.
    Mesh(std::string name, MeshData data);
    // A copy has its own identity (and GPU copy); used for a renderer's private mesh.
    Mesh(const Mesh& other);
    Mesh& operator=(const Mesh&) = delete;

    // Checks the data; on a mistake returns nothing and fills `error`.
    static std::shared_ptr<Mesh> Create(std::string name, MeshData data, std::string& error);

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }

    const MeshData& Data() const { return data; }
    int VertexCount() const { return static_cast<int>(data.positions.size()); }
    int SubMeshCount() const { return static_cast<int>(data.subMeshes.size()); }
    const SubMesh& GetSubMesh(int index) const { return data.subMeshes[static_cast<std::size_t>(index)]; }
    const std::vector<glm::vec3>& Positions() const { return data.positions; }
    const std::vector<glm::vec3>& Normals() const { return data.normals; }
    const std::vector<uint32_t>& Indices() const { return data.indices; }

    // A texture-coordinate channel (0 or 1), one entry per vertex.
    const std::vector<glm::vec2>& Uvs(int channel) const;
    void GetUvs(int channel, std::vector<glm::vec2>& out) const { out = Uvs(channel); }
    // Replaces a channel; refused (error logged, mesh unchanged) for a wrong channel or count.
    bool SetUvs(int channel, std::vector<glm::vec2> uvs);
    // Replaces everything; refused (error logged, mesh unchanged) when the data does not validate.
    bool SetData(MeshData value);

    const Bounds& GetBounds() const { return bounds; }
    uint64_t Id() const { return id; }
    uint64_t Version() const { return version; }

private:
    void Adopt(MeshData value);
    void Changed();

    std::string name;
    MeshData data;
    Bounds bounds;
    uint64_t id;
    uint64_t version = 1;
};

}  // namespace engine
