#include "engine/physics/BulletBlocks.h"

#include <cstdlib>
#include <mutex>

#include <LinearMath/btAlignedAllocator.h>

namespace engine {

namespace {

// Bullet frees without a size, so each block carries its size class in front of what Bullet gets;
// 16 bytes keep the malloc alignment Bullet's own aligned allocator builds on.
constexpr std::size_t Header = 16;
constexpr std::size_t Smallest = 32;
constexpr int Classes = 12;  // 32 bytes to 64 KiB; bigger blocks go to the heap and back
constexpr int Unpooled = -1;

struct FreeBlock {
    FreeBlock* next;
};

struct Lists {
    std::mutex guard;  // Bullet is used from the main thread; a lock never contended costs little
    FreeBlock* free[Classes] = {};
};

Lists& Pool() {
    static Lists* lists = new Lists;  // never destroyed: Bullet may free after static destruction
    return *lists;
}

int ClassOf(std::size_t bytes) {
    std::size_t size = Smallest;
    for (int c = 0; c < Classes; ++c, size <<= 1)
        if (bytes <= size) return c;
    return Unpooled;
}

void* Allocate(std::size_t size) {
    const int sizeClass = ClassOf(size + Header);
    unsigned char* block = nullptr;
    if (sizeClass != Unpooled) {
        Lists& lists = Pool();
        std::lock_guard lock(lists.guard);
        if (FreeBlock* kept = lists.free[sizeClass]) {
            lists.free[sizeClass] = kept->next;
            block = reinterpret_cast<unsigned char*>(kept);
        }
    }
    if (!block) {
        const std::size_t bytes = sizeClass == Unpooled ? size + Header : Smallest << sizeClass;
        block = static_cast<unsigned char*>(std::malloc(bytes));
        if (!block) return nullptr;
    }
    *reinterpret_cast<int*>(block) = sizeClass;
    return block + Header;
}

void Free(void* memory) {
    if (!memory) return;
    unsigned char* block = static_cast<unsigned char*>(memory) - Header;
    const int sizeClass = *reinterpret_cast<const int*>(block);
    if (sizeClass == Unpooled) {
        std::free(block);
        return;
    }
    Lists& lists = Pool();
    std::lock_guard lock(lists.guard);
    auto* kept = reinterpret_cast<FreeBlock*>(block);
    kept->next = lists.free[sizeClass];
    lists.free[sizeClass] = kept;
}

bool installed = false;

// Before main, so that no block Bullet frees was ever made by another allocator.
struct Installer {
    Installer() {
        btAlignedAllocSetCustom(Allocate, Free);
        installed = true;
    }
};
const Installer installer;

}  // namespace

bool BulletBlocksRecycled() {
    return installed;
}

}  // namespace engine
