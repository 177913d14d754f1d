#pragma once
// Counts every heap allocation of the whole program at the C allocator (include in exactly one
// source of a benchmark, instead of AllocationCounter.h): operator new, Bullet's aligned allocator
// and the stb libraries (Debian's shared libstb, whose allocation macros we cannot set) all come
// down to these, so nothing allocates unseen. The calls go on to glibc's own allocator.
#include <atomic>
#include <cerrno>
#include <cstddef>

namespace bench {
inline std::atomic<long long> allocations{0};
}  // namespace bench

extern "C" {
void* __libc_malloc(std::size_t size);
void* __libc_calloc(std::size_t count, std::size_t size);
void* __libc_realloc(void* p, std::size_t size);
void* __libc_memalign(std::size_t alignment, std::size_t size);
void __libc_free(void* p);

void* malloc(std::size_t size) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_malloc(size);
}
void* calloc(std::size_t count, std::size_t size) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_calloc(count, size);
}
// Growing a block may move it: counted like a new one.
void* realloc(void* p, std::size_t size) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_realloc(p, size);
}
void* memalign(std::size_t alignment, std::size_t size) noexcept {
    bench::allocations.fetch_add(1, std::memory_order_relaxed);
    return __libc_memalign(alignment, size);
}
void* aligned_alloc(std::size_t alignment, std::size_t size) noexcept { return memalign(alignment, size); }
int posix_memalign(void** out, std::size_t alignment, std::size_t size) noexcept {
    void* p = memalign(alignment, size);
    if (!p) return ENOMEM;
    *out = p;
    return 0;
}
void free(void* p) noexcept { __libc_free(p); }
}
