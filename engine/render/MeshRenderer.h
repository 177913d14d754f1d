#pragma once
// Draws a mesh at its object's transform, one material per sub-mesh. Renderers that share a mesh and
// material state are drawn together in one instanced call, whatever their colours.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/ComponentList.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine {

class MeshRenderer : public Component {
public:
    std::shared_ptr<Mesh> mesh;
    // One per sub-mesh; a sub-mesh past the end uses the last one; none at all draws plain white.
    std::vector<std::shared_ptr<Material>> materials;
    bool castShadows = true;
    bool receiveShadows = true;

    // The material a sub-mesh is drawn with (the shared white one when none is set).
    const Material& MaterialFor(int subMesh) const;
    // This renderer's own copy of a material slot, made from the shared one on first request;
    // changing it changes only this renderer. Nothing (and an error) for a slot past the list.
    Material* InstanceMaterial(int slot = 0);
    // This renderer's own copy of the mesh, made on first request (e.g. to rewrite its texture
    // channels without touching other renderers). Nothing (and an error) without a mesh.
    Mesh* InstanceMesh();

    // The mesh's box in world space (empty without a mesh).
    Bounds WorldBounds() const;

    void OnEnabled() override { membership.Join(*this); }
    void OnDisabled() override { membership.Leave(); }

    static std::span<const ListedComponent<MeshRenderer>> All() { return ComponentList<MeshRenderer>::Global().Items(); }

private:
    ListMembership<MeshRenderer> membership;
    // The copies this renderer made; a field that was since pointed elsewhere is shared again.
    std::vector<std::weak_ptr<Material>> ownedMaterials;
    std::weak_ptr<Mesh> ownedMesh;
};

}  // namespace engine
