/*
 * Chooses what a renderer draws with and makes private copies on request. The mesh and material
 * pointers may be shared with other renderers; weak pointers beside them remember which copies
 * were made here, so a copy is made only when the current pointer is not one of those.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
const Material& DefaultMaterial() {
    static const Material white("Default");
    return white;
}
}  // namespace

const Material& MeshRenderer::MaterialFor(int subMesh) const {
    if (materials.empty()) return DefaultMaterial();
    // With two materials, sub-mesh 3 gets slot min(3, 1) = 1.
    const std::size_t slot = std::min(static_cast<std::size_t>(subMesh), materials.size() - 1);
    return materials[slot] ? *materials[slot] : DefaultMaterial();
}

Material* MeshRenderer::InstanceMaterial(int slot) {
    if (slot < 0 || static_cast<std::size_t>(slot) >= materials.size()) {
        Log::Error("Renderer on " + Object().Name() + " has no material slot " + std::to_string(slot));
        return nullptr;
    }
    const auto index = static_cast<std::size_t>(slot);
    if (ownedMaterials.size() < materials.size()) ownedMaterials.resize(materials.size());
    // The null test is needed on its own: an empty slot and an expired weak pointer compare equal,
    // and no material would be made.
    if (!materials[index] || materials[index] != ownedMaterials[index].lock()) {
        materials[index] = std::make_shared<Material>(materials[index] ? *materials[index] : DefaultMaterial());
        ownedMaterials[index] = materials[index];
    }
    return materials[index].get();
}

Mesh* MeshRenderer::InstanceMesh() {
    if (!mesh) {
        Log::Error("Renderer on " + Object().Name() + " has no mesh to copy");
        return nullptr;
    }
    if (mesh != ownedMesh.lock()) {
        mesh = std::make_shared<Mesh>(*mesh);
        ownedMesh = mesh;
    }
    return mesh.get();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    return mesh->GetBounds().Transformed(Object().GetTransform().LocalToWorld());
}

}  // namespace engine
