/*
 * Forwards the hint to madvise on Linux; elsewhere the call does nothing.
 */
#include "engine/core/LargePages.h"

#if defined(__linux__) && !defined(__EMSCRIPTEN__)
#include <sys/mman.h>
#endif

namespace engine {

void AskForLargePages(void* start, std::size_t bytes) {
#if defined(__linux__) && !defined(__EMSCRIPTEN__) && defined(MADV_HUGEPAGE)
    // Start must be page-aligned or madvise refuses; the result is dropped, since failure leaves
    // the memory usable.
    madvise(start, bytes, MADV_HUGEPAGE);
#else
    (void)start;
    (void)bytes;
#endif
}

}  // namespace engine
