#pragma once
// Asking for memory before a walk gets to it. The walks over a big teardown's objects, components
// and routines jump from one to the next; once they no longer fit in the cache, waiting for each
// in turn costs more than the work, so a walk asks for the one a few steps ahead.
#include <cstddef>

namespace engine {

// How many steps ahead a walk over scattered pieces asks.
inline constexpr std::size_t ReadAheadSteps = 16;

inline void ReadAhead(const void* address) {
    if (address) __builtin_prefetch(address);
}

// Every cache line of a piece of `bytes` bytes.
inline void ReadAheadAll(const void* address, std::size_t bytes) {
    if (!address) return;
    const char* first = static_cast<const char*>(address);
    for (std::size_t offset = 0; offset < bytes; offset += 64) __builtin_prefetch(first + offset);
}

}  // namespace engine
