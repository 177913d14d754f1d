#include "engine/render/DrawList.h"

#include <algorithm>

#include "engine/render/Mesh.h"

namespace engine {

void DrawList::Begin(const glm::vec3& point, const glm::vec3& forward) {
    viewPoint = point;
    viewForward = forward;
    items.clear();
    added.clear();
    instances.clear();
    solid.clear();
    transparent.clear();
    casterBounds = {};
    sceneBounds = {};
}

void DrawList::Add(const DrawKey& key, const InstanceData& instance, const glm::vec3& center, const Bounds& bounds) {
    const float depth = glm::dot(center - viewPoint, viewForward);
    const Bounds box = bounds.Empty() && key.mesh ? key.mesh->GetBounds().Transformed(instance.model) : bounds;
    items.push_back({key, depth, static_cast<uint32_t>(added.size()), box});
    added.push_back(instance);
}

void DrawList::Group(std::span<const uint32_t> order, bool instancing, std::vector<DrawBatch>& out) {
    for (uint32_t index : order) {
        const Item& item = items[index];
        if (instancing && !out.empty() && out.back().key == item.key) {
            ++out.back().instanceCount;
            out.back().bounds.Add(item.bounds);
        } else {
            out.push_back({item.key, static_cast<uint32_t>(instances.size()), 1, item.bounds});
        }
        instances.push_back(added[item.instance]);
    }
}

void DrawList::Finish(bool instancing) {
    solidOrder.clear();
    transparentOrder.clear();
    for (uint32_t i = 0; i < items.size(); ++i)
        (items[i].key.flags & DrawTransparent ? transparentOrder : solidOrder).push_back(i);
    // Solid things nearest first, so the depth test spares the pixels they hide (the floor under
    // the walls, the yard under the floor): within a batch by depth, and batches by their nearest
    // copy. Stable sorts keep the order things were added in among equals, so frames do not flicker.
    std::stable_sort(solidOrder.begin(), solidOrder.end(), [&](uint32_t a, uint32_t b) {
        if (items[a].key != items[b].key) return items[a].key < items[b].key;
        return items[a].depth < items[b].depth;
    });
    solidRuns.clear();
    for (uint32_t i = 0; i < solidOrder.size(); ++i)
        if (i == 0 || items[solidOrder[i]].key != items[solidOrder[i - 1]].key) solidRuns.push_back({i, i + 1});
        else solidRuns.back().end = i + 1;
    std::stable_sort(solidRuns.begin(), solidRuns.end(), [&](const Run& a, const Run& b) {
        return items[solidOrder[a.begin]].depth < items[solidOrder[b.begin]].depth;
    });
    for (const Run& run : solidRuns)
        Group(std::span<const uint32_t>(solidOrder).subspan(run.begin, run.end - run.begin), instancing, solid);
    std::stable_sort(transparentOrder.begin(), transparentOrder.end(),
                     [&](uint32_t a, uint32_t b) { return items[a].depth > items[b].depth; });
    Group(transparentOrder, instancing, transparent);
}

}  // namespace engine
