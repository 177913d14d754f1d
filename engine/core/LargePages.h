#pragma once
// Asking the system to back a stretch of memory with huge pages: a walk over many small objects
// (a teardown, a physics step) then takes a few address translations instead of thousands. Only a
// wish: where huge pages are off, scarce or unknown the memory keeps ordinary pages.
#include <cstddef>

namespace engine {

void AskForLargePages(void* start, std::size_t bytes);

}  // namespace engine
