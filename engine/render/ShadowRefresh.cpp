#include "engine/render/ShadowRefresh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Mesh.h"

namespace engine {

TexelRect ShadowRefresh::Footprint(const Bounds& meshBounds, const glm::mat4& viewProjection, const glm::mat4& model,
                                   int mapSize) {
    // The light's projection is orthographic: clip space is the map's square, w stays 1.
    const Bounds clip = meshBounds.Transformed(viewProjection * model);
    if (clip.Empty()) return {};
    const float size = static_cast<float>(mapSize);
    auto texel = [&](float ndc, float round) {
        const float t = round < 0.0f ? std::floor((ndc * 0.5f + 0.5f) * size) - 1.0f
                                     : std::ceil((ndc * 0.5f + 0.5f) * size) + 1.0f;
        return static_cast<int>(std::clamp(t, 0.0f, size));
    };
    return {texel(clip.min.x, -1.0f), texel(clip.min.y, -1.0f), texel(clip.max.x, 1.0f), texel(clip.max.y, 1.0f)};
}

ShadowRefresh::Plan ShadowRefresh::Next(const DrawList& list, const glm::mat4& viewProjection, int mapSize) {
    batches.clear();
    models.clear();
    const auto instances = list.Instances();
    for (const DrawBatch& batch : list.Solid()) {
        if (!(batch.key.flags & DrawCastsShadow)) continue;
        batches.push_back({batch.key, batch.key.mesh->Version(), batch.instanceCount});
        for (uint32_t i = 0; i < batch.instanceCount; ++i) models.push_back(instances[batch.firstInstance + i].model);
    }

    Plan plan;
    plan.rect = {0, 0, mapSize, mapSize};
    if (valid && mapSize == heldSize && viewProjection == heldView && batches == heldBatches) {
        // The same casters in the same order: a texel can differ only where a copy that moved lay
        // before or lies now (every other copy covers the same texels at the same depth).
        TexelRect changed;
        std::size_t copy = 0;
        for (const Batch& batch : batches) {
            const Bounds& bounds = batch.key.mesh->GetBounds();
            for (uint32_t i = 0; i < batch.count; ++i, ++copy) {
                if (models[copy] == heldModels[copy]) continue;
                changed.Add(Footprint(bounds, viewProjection, heldModels[copy], mapSize));
                changed.Add(Footprint(bounds, viewProjection, models[copy], mapSize));
            }
        }
        plan.part = changed.Empty() ? Part::None : Part::Changed;
        plan.rect = changed;
    }
    valid = true;
    heldSize = mapSize;
    heldView = viewProjection;
    std::swap(heldBatches, batches);
    std::swap(heldModels, models);
    return plan;
}

}  // namespace engine
