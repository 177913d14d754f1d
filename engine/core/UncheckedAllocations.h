#pragma once
// SDL keeps a little of what it allocates while starting a subsystem (a driver's state, a thread's
// error text) for the life of the process; the leak checker would blame us for it. Allocations made
// while one of these lives are not checked.
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

namespace engine {

#if defined(__SANITIZE_ADDRESS__)
class UncheckedAllocations {
public:
    UncheckedAllocations() { __lsan_disable(); }
    ~UncheckedAllocations() { __lsan_enable(); }
    UncheckedAllocations(const UncheckedAllocations&) = delete;
    UncheckedAllocations& operator=(const UncheckedAllocations&) = delete;
};
#else
class UncheckedAllocations {};
#endif

}  // namespace engine
