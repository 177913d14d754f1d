#pragma once
// Asks the memory for bytes the step will read a little later (internal to engine/physics).
//
// A large room's colliders, Bullet objects and contact records lie all over memory, and a step
// that reads them one after another waits for each in turn; fetching a few items ahead lets the
// memory serve several at once. Only a hint: it changes no value.
#include <cstddef>

namespace engine {

inline void Prefetch(const void* address, std::size_t bytes = 64) {
    const char* p = static_cast<const char*>(address);
    if (!p) return;
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(p + offset);
}

}  // namespace engine
