/*
 * Hides all assigned models before showing one, so their earlier active states do not matter.
 */
#include "Scripts/Merchant/RandomMerchantCharacter.h"

#include "engine/core/Random.h"

namespace Merchant {

void RandomMerchantCharacter::OnCreated() {
    for (const engine::Handle<engine::SceneObject>& model : merchants)
        if (model) model->Activate(false);
    // An empty list offers no index to draw.
    if (merchants.empty()) return;
    const int chosen = engine::Random::Range(0, static_cast<int>(merchants.size()));
    if (engine::SceneObject* model = merchants[static_cast<std::size_t>(chosen)].Get()) model->Activate(true);
}

}  // namespace Merchant
