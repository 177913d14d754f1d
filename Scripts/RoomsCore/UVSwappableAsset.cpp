#include "Scripts/RoomsCore/UVSwappableAsset.h"

#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"

namespace RoomsCore {

void UVSwappableAsset::OnCreated() {
    if (swapUvsOnLoad) SwapUVs();
}

void UVSwappableAsset::SwapUVs() {
    engine::MeshRenderer* renderer = meshFilter.Get();
    if (!renderer) {
        ReportMissing("meshFilter");
        return;
    }
    engine::Mesh* mesh = renderer->InstanceMesh();
    if (!mesh) return;  // the renderer has logged why
    // A mesh always holds both channels in full (missing ones are zeros), so both writes succeed.
    std::vector<glm::vec2> first = mesh->Uvs(0);
    mesh->SetUvs(0, mesh->Uvs(1));
    mesh->SetUvs(1, std::move(first));
}

}  // namespace RoomsCore
