/*
 * Holds mesh data together with its bounds, an id and a version. Incoming data is checked by
 * Validate and moved in by Adopt, which lets Complete fill the optional parts and recomputes the
 * bounds. SetData and SetUvs then call Changed, and the raised version tells GlMeshCache to upload
 * again. Readers can thus count on at least one sub-mesh and on texture channels as long as the
 * positions.
 */
#include "engine/render/Mesh.h"

#include <atomic>
#include <cassert>

#include "engine/core/Log.h"

namespace engine {

namespace {

uint64_t NextMeshId() {
    // Atomic, so meshes made on different threads get different ids. Ids are not reused, so a new
    // mesh cannot match a cache entry left by a destroyed one.
    static std::atomic<uint64_t> next{1};
    return next++;
}

// Fills what the data may leave out: one sub-mesh over everything, zero texture coordinates.
void Complete(MeshData& data) {
    if (data.subMeshes.empty()) data.subMeshes.push_back({0, static_cast<uint32_t>(data.indices.size())});
    for (auto& channel : data.uvs)
        if (channel.empty()) channel.assign(data.positions.size(), glm::vec2(0.0f));
}

}  // namespace

// Returns the first problem found as text, or an empty string when the data is usable.
std::string MeshData::Validate() const {
    const std::size_t n = positions.size();
    if (normals.size() != n)
        return std::to_string(normals.size()) + " normals for " + std::to_string(n) + " vertices";
    // An empty channel passes, because Complete fills it with zeros later.
    for (int c = 0; c < UvChannels; ++c)
        if (!uvs[c].empty() && uvs[c].size() != n)
            return "texture channel " + std::to_string(c) + " has " + std::to_string(uvs[c].size()) +
                   " entries for " + std::to_string(n) + " vertices";
    if (indices.size() % 3 != 0) return std::to_string(indices.size()) + " indices is not a whole number of triangles";
    for (std::size_t i = 0; i < indices.size(); ++i)
        if (indices[i] >= n)
            return "index " + std::to_string(indices[i]) + " (at " + std::to_string(i) + ") is past the " +
                   std::to_string(n) + " vertices";
    for (std::size_t s = 0; s < subMeshes.size(); ++s) {
        const SubMesh& sm = subMeshes[s];
        // With 12 indices, a start of 6 and count of 6 passes; start 4 would begin inside a
        // triangle, and start 6 with count 9 would run past the end.
        if (sm.firstIndex % 3 != 0 || sm.indexCount % 3 != 0 ||
            static_cast<std::size_t>(sm.firstIndex) + sm.indexCount > indices.size())
            return "sub-mesh " + std::to_string(s) + " does not cover whole triangles of the index list";
    }
    return {};
}

// Even an empty mesh goes through Adopt, so it has one sub-mesh with zero indices.
Mesh::Mesh() : id(NextMeshId()) { Adopt({}); }

Mesh::Mesh(std::string name, MeshData value) : name(std::move(name)), id(NextMeshId()) {
    // The assert disappears in builds with NDEBUG, so callers must pass valid data; Create is the
    // way in for data that may be wrong.
    assert(value.Validate().empty());
    Adopt(std::move(value));
}

// Expects validated data and leaves the version alone; a caller replacing existing data must call
// Changed itself.
void Mesh::Adopt(MeshData value) {
    data = std::move(value);
    Complete(data);
    bounds = {};
    for (const glm::vec3& p : data.positions) bounds.Add(p);
}

// A copy takes a fresh id, so it gets its own GPU buffers and later edits to either mesh do not
// show in the other.
Mesh::Mesh(const Mesh& other) : name(other.name), data(other.data), bounds(other.bounds), id(NextMeshId()) {}

std::shared_ptr<Mesh> Mesh::Create(std::string name, MeshData data, std::string& error) {
    error = data.Validate();
    // On failure the caller gets null and the reason in `error`; on success `error` has been
    // cleared.
    if (!error.empty()) return nullptr;
    return std::make_shared<Mesh>(std::move(name), std::move(data));
}

const std::vector<glm::vec2>& Mesh::Uvs(int channel) const {
    assert(channel >= 0 && channel < UvChannels);
    return data.uvs[static_cast<std::size_t>(channel)];
}

bool Mesh::SetUvs(int channel, std::vector<glm::vec2> uvs) {
    if (channel < 0 || channel >= UvChannels) {
        Log::Error("Mesh " + name + ": no texture channel " + std::to_string(channel));
        return false;
    }
    // An empty list is refused too unless the mesh has no vertices, as the GPU upload reads one
    // entry per vertex.
    if (uvs.size() != data.positions.size()) {
        Log::Error("Mesh " + name + ": " + std::to_string(uvs.size()) + " texture coordinates for " +
                   std::to_string(data.positions.size()) + " vertices");
        return false;
    }
    data.uvs[static_cast<std::size_t>(channel)] = std::move(uvs);
    Changed();
    return true;
}

bool Mesh::SetData(MeshData value) {
    // Checked before anything is touched, so rejected data leaves the old contents, bounds and
    // version in place.
    if (std::string error = value.Validate(); !error.empty()) {
        Log::Error("Mesh " + name + ": " + error);
        return false;
    }
    Adopt(std::move(value));
    Changed();
    return true;
}

// Changes to `data` that skip this stay unseen on the GPU, since the cache compares nothing but
// the version.
void Mesh::Changed() { ++version; }

}  // namespace engine
