#pragma once
// Pooled storage of tweens: fixed blocks that never move (callbacks may create tweens while others
// are being advanced), a free list, and the creation order in which top-level tweens advance.
// Killed tweens stay in place until Collect, so a callback that kills its own tween never frees
// the function it is running.
#include <cstddef>
#include <memory>
#include <vector>

#include "engine/tween/TweenEntry.h"

namespace engine::detail {

class TweenPool {
public:
    static constexpr uint32_t BlockSize = 256;

    TweenPool() = default;
    TweenPool(const TweenPool&) = delete;
    TweenPool& operator=(const TweenPool&) = delete;

    // A fresh, playing tween of the kind, last in the creation order.
    TweenEntry& Create(TweenKind kind);
    // The live entry the id names, or none (freed, reused or killed).
    TweenEntry* Find(TweenId id) {
        if (id.generation == 0 || id.index >= blocks.size() * BlockSize) return nullptr;
        TweenEntry& e = At(id.index);
        return e.generation == id.generation && !e.killed ? &e : nullptr;
    }
    TweenEntry& At(uint32_t index) { return blocks[index / BlockSize][index % BlockSize]; }
    // Asks for the two cache lines a running tween's step reads.
    void Prefetch(uint32_t index) {
        const char* entry = reinterpret_cast<const char*>(&At(index));
        __builtin_prefetch(entry);
        __builtin_prefetch(entry + 64);
    }

    // Marks the tween (and whatever it runs) dead; the slots are freed by the next Collect.
    void Kill(TweenEntry& entry);
    // A top-level tween went into a sequence: the creation order drops it at the next Collect.
    void Adopted() { orderDirty = true; }
    // Frees killed slots and tidies the creation order. Only at the end of a step, when no
    // callback can be running.
    void Collect();
    void KillAll();

    // The clock the tween runs on. The pool counts the physics-step tweens, so that the physics
    // steps' passes are left out while there are none.
    void SetTimeMode(TweenEntry& entry, TimeMode mode);
    std::size_t PhysicsStepCount() const { return physicsStepTweens; }

    std::size_t OrderSize() const { return order.size(); }
    TweenId OrderAt(std::size_t i) const { return order[i]; }
    std::size_t LiveCount() const { return live; }

private:
    void Free(TweenEntry& entry);

    std::vector<std::unique_ptr<TweenEntry[]>> blocks;
    std::vector<uint32_t> freeSlots;
    // Freed slots whose step list has room (a sequence ran there): new sequences take these first,
    // so that adding steps allocates nothing once a few sequences have run.
    std::vector<uint32_t> freeStepSlots;
    std::vector<TweenId> order;  // top-level tweens in creation order
    std::vector<uint32_t> killed;
    std::size_t live = 0;
    std::size_t physicsStepTweens = 0;  // allocated slots of that clock, killed ones until freed
    bool orderDirty = false;
};

}  // namespace engine::detail
