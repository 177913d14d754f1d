/*
 * Hands out tween slots and takes them back in two stages. Create gives a slot a new generation
 * and appends its id to the creation order; Kill only marks the entry and queues its index;
 * Collect later frees the queued slots and drops stale ids. An id matches its slot only while the
 * generations agree, so old handles fail in Find once the slot is reused.
 */
#include "engine/tween/TweenPool.h"

#include <algorithm>

namespace engine::detail {

namespace {
// Process-wide, so a handle kept from a system that is gone never names a tween of a later one.
uint32_t nextGeneration = 0;
}  // namespace

TweenEntry& TweenPool::Create(TweenKind kind) {
    // Slots with step capacity are kept for sequences; other kinds take them only when no plain
    // slot is left. An empty list here is therefore freeSlots, the one refilled below.
    std::vector<uint32_t>& from =
        (kind == TweenKind::Sequence || freeSlots.empty()) && !freeStepSlots.empty() ? freeStepSlots : freeSlots;
    if (from.empty()) {
        const auto first = static_cast<uint32_t>(blocks.size() * BlockSize);
        blocks.push_back(std::make_unique<TweenEntry[]>(BlockSize));
        const std::size_t capacity = blocks.size() * BlockSize;
        // Reserved once per block, so creating a tween never grows these lists one by one.
        freeSlots.reserve(capacity);
        freeStepSlots.reserve(capacity);
        order.reserve(capacity);
        killed.reserve(capacity);
        // Pushed in descending order so that pop_back hands out the lowest index first: the second
        // block gives 256, then 257.
        for (uint32_t i = BlockSize; i-- > 0;) freeSlots.push_back(first + i);
    }
    const uint32_t index = from.back();
    from.pop_back();
    TweenEntry& e = At(index);
    e.index = index;
    // Zero marks a free slot, so the counter skips it when it wraps.
    if (++nextGeneration == 0) nextGeneration = 1;
    e.generation = nextGeneration;
    e.kind = kind;
    order.push_back(e.Id());
    ++live;
    return e;
}

void TweenPool::Kill(TweenEntry& e) {
    // A second kill would lower the live count twice and queue the slot twice.
    if (e.killed || e.generation == 0) return;
    e.killed = true;
    e.playing = false;
    ++e.stamp;
    --live;
    killed.push_back(e.index);
    for (const SequenceItem& item : e.items)
        if (TweenEntry* child = item.IsCallback() ? nullptr : Find(item.child)) Kill(*child);
}

void TweenPool::SetTimeMode(TweenEntry& e, TimeMode mode) {
    if (e.timeMode == mode) return;
    if (e.timeMode == TimeMode::PhysicsSteps) --physicsStepTweens;
    if (mode == TimeMode::PhysicsSteps) ++physicsStepTweens;
    e.timeMode = mode;
}

void TweenPool::Free(TweenEntry& e) {
    // A killed tween counts until here, before the reset below puts its time mode back to the
    // default.
    if (e.timeMode == TimeMode::PhysicsSteps) --physicsStepTweens;
    // Drop captures now (they may hold resources); keep vector capacity for the slot's next tween.
    e.setFloat = nullptr;
    e.getFloat = nullptr;
    e.vectorAccess = {};
    e.onUpdate = nullptr;
    e.onComplete = nullptr;
    e.points.clear();
    e.items.clear();
    e.target.Reset();
    e.owner.Reset();
    const uint32_t index = e.index;
    // Moved out and back around the reset, which would otherwise discard their capacity.
    std::vector<glm::vec3> points = std::move(e.points);
    std::vector<SequenceItem> items = std::move(e.items);
    e = TweenEntry{};
    e.index = index;
    e.points = std::move(points);
    e.items = std::move(items);
    (e.items.capacity() > 0 ? freeStepSlots : freeSlots).push_back(index);
}

void TweenPool::Collect() {
    if (killed.empty() && !orderDirty) return;
    // Freeing first sets the generations to 0, so the erase below drops those ids in the same
    // pass.
    for (uint32_t index : killed) Free(At(index));
    killed.clear();
    std::erase_if(order, [this](TweenId id) {
        const TweenEntry& e = At(id.index);
        return e.generation != id.generation || !e.IsTopLevel();
    });
    orderDirty = false;
}

// Nested tweens go with their sequence; Find skips the ones already killed that way.
void TweenPool::KillAll() {
    for (TweenId id : order)
        if (TweenEntry* e = Find(id)) Kill(*e);
}

}  // namespace engine::detail
