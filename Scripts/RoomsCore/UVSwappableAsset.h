#pragma once
// Swaps the two texture-coordinate channels of its renderer's own mesh copy (a floor shifts its
// checker this way); a swap is its own inverse.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class MeshRenderer;
}

namespace RoomsCore {

class UVSwappableAsset : public engine::Component {
public:
    // The renderer whose mesh is changed.
    engine::Handle<engine::MeshRenderer> meshFilter;
    bool swapUvsOnLoad = false;

    // Channel 0 becomes the old channel 1 and the other way round, on the renderer's private mesh
    // (the shared mesh asset stays as it is).
    void SwapUVs();

    void OnCreated() override;
};

}  // namespace RoomsCore
