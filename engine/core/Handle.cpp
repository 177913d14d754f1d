/*
 * Maps index and generation pairs to live objects through one shared table of reusable slots.
 * Registering takes a freed slot or appends one, then raises its generation; unregistering empties
 * the slot and lists it for reuse, so older ids stop resolving.
 */
#include "engine/core/Handle.h"

#include <cassert>
#include <vector>

namespace engine {

namespace {
struct Slot {
    EngineObject* object = nullptr;
    uint32_t generation = 0;
};
struct Table {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty so a zero id never resolves
    std::vector<uint32_t> freeSlots;
    std::size_t live = 0;
};
Table& GetTable() {
    static Table table;
    return table;
}
}  // namespace

ObjectId ObjectTable::Register(EngineObject* object) {
    Table& t = GetTable();
    uint32_t index;
    if (!t.freeSlots.empty()) {
        index = t.freeSlots.back();
        t.freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // Room for every slot to come free, so tearing objects down never allocates.
        if (t.freeSlots.capacity() < t.slots.capacity()) t.freeSlots.reserve(t.slots.capacity());
    }
    Slot& slot = t.slots[index];
    slot.object = object;
    // An id {5, 1} kept past its object's end no longer matches once slot 5 is reused as
    // generation 2. After 4294967295 the count goes to 1, skipping the 0 that never names an
    // object.
    if (++slot.generation == 0) slot.generation = 1;
    ++t.live;
    return {index, slot.generation};
}

void ObjectTable::Unregister(ObjectId id) {
    Table& t = GetTable();
    assert(id.index < t.slots.size() && t.slots[id.index].generation == id.generation);
    // The generation can stay: the null object already makes old ids resolve to none.
    t.slots[id.index].object = nullptr;
    t.freeSlots.push_back(id.index);
    --t.live;
}

EngineObject* ObjectTable::Resolve(ObjectId id) {
    Table& t = GetTable();
    if (id.generation == 0 || id.index >= t.slots.size()) return nullptr;
    const Slot& slot = t.slots[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

std::size_t ObjectTable::LiveCount() { return GetTable().live; }

}  // namespace engine
