#include "engine/physics/BulletBlocks.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <mutex>

#include <sys/mman.h>

#include <LinearMath/btAlignedAllocator.h>

#include "engine/core/LargePages.h"

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define BLOCKS_HIDE(address, bytes) ASAN_POISON_MEMORY_REGION(address, bytes)
#define BLOCKS_SHOW(address, bytes) ASAN_UNPOISON_MEMORY_REGION(address, bytes)
#else
#define BLOCKS_HIDE(address, bytes) ((void)(address), (void)(bytes))
#define BLOCKS_SHOW(address, bytes) ((void)(address), (void)(bytes))
#endif

namespace engine {

namespace {

// Every slab holds blocks of one size and sits on a slab boundary in one reserved stretch of
// address space, so a freed block's size is found from its address alone: no header in front of
// each block, and a room's collision objects, shapes, tree nodes and proxies each lie side by side
// in the order they were made, instead of wherever the heap had a hole. Pages are only backed once
// touched, so the stretch costs what is used.
constexpr std::size_t SlabBytes = std::size_t{64} << 10;
constexpr std::size_t ReservedBytes = std::size_t{1} << 30;
constexpr std::size_t Slabs = ReservedBytes / SlabBytes;
constexpr std::size_t PageBytes = std::size_t{2} << 20;  // a large page; slabs start on one
// Sizes in steps of 16 up to a cache line, then of a cache line up to 1 KiB, then doubling up to
// half a slab. A block of a line or more starts on a line, so a proxy's bounds or a tree node is
// one line to fetch, never two (a step of 16 put every other proxy across two lines).
constexpr std::size_t Step = 16;
constexpr std::size_t Line = 64;
constexpr std::size_t FineLargest = 1024;
constexpr int SmallClasses = static_cast<int>(Line / Step);
constexpr int FineClasses = SmallClasses + static_cast<int>((FineLargest - Line) / Line);
constexpr int Classes = FineClasses + 5;  // 2, 4, 8, 16, 32 KiB
constexpr std::size_t Largest = SlabBytes / 2;
constexpr std::size_t Alignment = 16;  // what Bullet asks for; more goes to the heap

struct FreeBlock {
    FreeBlock* next;
};

struct Slab {
    unsigned char* next = nullptr;  // the first block not yet handed out
    unsigned char* end = nullptr;
};

struct Blocks {
    std::mutex guard;  // Bullet is used from the main thread; a lock never contended costs little
    unsigned char* base = nullptr;  // the reserved stretch; none if the system refused it
    std::size_t slabsUsed = 0;
    int inOrder = 0;  // how many BulletBlocksInOrder live: while any does, the lists are passed by
    std::uint8_t classOfSlab[Slabs] = {};
    FreeBlock* free[Classes] = {};
    Slab current[Classes];
};

Blocks& Pool() {
    // Never destroyed: Bullet may free after static destruction.
    static Blocks* blocks = [] {
        auto* made = new Blocks;
        void* stretch = mmap(nullptr, ReservedBytes + PageBytes, PROT_READ | PROT_WRITE,
                             MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
        if (stretch != MAP_FAILED) {
            const auto start = reinterpret_cast<std::uintptr_t>(stretch);
            made->base = reinterpret_cast<unsigned char*>((start + PageBytes - 1) / PageBytes * PageBytes);
            // A big room's blocks then take a few address translations instead of thousands.
            AskForLargePages(made->base, ReservedBytes);
        }
        return made;
    }();
    return *blocks;
}

int ClassOf(std::size_t bytes) {
    if (bytes <= Line) return bytes == 0 ? 0 : static_cast<int>((bytes - 1) / Step);
    if (bytes <= FineLargest) return SmallClasses + static_cast<int>((bytes - Line - 1) / Line);
    int sizeClass = FineClasses;
    for (std::size_t size = FineLargest * 2; size <= Largest; size <<= 1, ++sizeClass)
        if (bytes <= size) return sizeClass;
    return -1;
}

std::size_t SizeOf(int sizeClass) {
    if (sizeClass < SmallClasses) return Step * static_cast<std::size_t>(sizeClass + 1);
    if (sizeClass < FineClasses) return Line * static_cast<std::size_t>(sizeClass - SmallClasses + 2);
    return FineLargest << (sizeClass - FineClasses + 1);
}

bool InStretch(const Blocks& blocks, const void* memory) {
    const auto* p = static_cast<const unsigned char*>(memory);
    return blocks.base && p >= blocks.base && p < blocks.base + ReservedBytes;
}

unsigned char* Carve(Blocks& blocks, int sizeClass) {
    if (FreeBlock* kept = blocks.inOrder > 0 ? nullptr : blocks.free[sizeClass]) {
        BLOCKS_SHOW(kept, sizeof(FreeBlock));
        blocks.free[sizeClass] = kept->next;
        return reinterpret_cast<unsigned char*>(kept);
    }
    const std::size_t size = SizeOf(sizeClass);
    Slab& slab = blocks.current[sizeClass];
    if (!slab.next || size > static_cast<std::size_t>(slab.end - slab.next)) {
        if (!blocks.base || blocks.slabsUsed == Slabs) return nullptr;
        slab.next = blocks.base + blocks.slabsUsed * SlabBytes;
        slab.end = slab.next + SlabBytes;
        blocks.classOfSlab[blocks.slabsUsed++] = static_cast<std::uint8_t>(sizeClass);
        BLOCKS_HIDE(slab.next, SlabBytes);
    }
    unsigned char* block = slab.next;
    slab.next += size;
    return block;
}

void* Allocate(std::size_t size, int alignment) {
    const int sizeClass = ClassOf(size);
    if (sizeClass >= 0 && static_cast<std::size_t>(alignment) <= Alignment) {
        Blocks& blocks = Pool();
        std::lock_guard lock(blocks.guard);
        if (unsigned char* block = Carve(blocks, sizeClass)) {
            BLOCKS_SHOW(block, size);
            return block;
        }
    }
    // Too big, too strictly aligned, or the stretch is full: the heap's own, found again by address.
    const std::size_t align = std::max(Alignment, static_cast<std::size_t>(alignment));
    return std::aligned_alloc(align, (size + align - 1) / align * align);
}

void Free(void* memory) {
    if (!memory) return;
    Blocks& blocks = Pool();
    if (!InStretch(blocks, memory)) {
        std::free(memory);
        return;
    }
    std::lock_guard lock(blocks.guard);
    const auto offset = static_cast<std::size_t>(static_cast<unsigned char*>(memory) - blocks.base);
    const std::size_t slab = offset / SlabBytes;
    const int sizeClass = blocks.classOfSlab[slab];
    BLOCKS_HIDE(memory, SizeOf(sizeClass));
    BLOCKS_SHOW(memory, sizeof(FreeBlock));
    auto* kept = static_cast<FreeBlock*>(memory);
    kept->next = blocks.free[sizeClass];
    blocks.free[sizeClass] = kept;
    BLOCKS_HIDE(memory, sizeof(FreeBlock));
}

bool installed = false;

// Before main, so that no block Bullet frees was ever made by another allocator.
struct Installer {
    Installer() {
        btAlignedAllocSetCustomAligned(Allocate, Free);
        installed = true;
    }
};
const Installer installer;

}  // namespace

bool BulletBlocksRecycled() {
    return installed;
}

BulletBlocksInOrder::BulletBlocksInOrder() {
    Blocks& blocks = Pool();
    std::lock_guard lock(blocks.guard);
    ++blocks.inOrder;
}

BulletBlocksInOrder::~BulletBlocksInOrder() {
    Blocks& blocks = Pool();
    std::lock_guard lock(blocks.guard);
    --blocks.inOrder;
}

}  // namespace engine
