/*
 * Serves small memory requests out of larger blocks, sorted by size class. A request takes the
 * class's last released piece, or else the next stretch of its newest block, or else starts a
 * fresh block from PoolBlocks. PoolAllocate and PoolRelease choose between pool and heap by size,
 * so a release must repeat the kind and size of its allocation.
 */
#include "engine/core/SmallObjectPool.h"

#include <cassert>

#include "engine/core/PoolBlocks.h"

namespace engine {

namespace {
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UseHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UseHeap = true;
#else
constexpr bool UseHeap = false;
#endif
#else
constexpr bool UseHeap = false;
#endif
}  // namespace

// Sizes up to 64 fill classes 0 to 3, larger ones classes 4 to 10: 40 gives 39 / 16 = 2, and 65
// gives 4 + 64 / 64 - 1 = 4.
std::size_t SmallObjectPool::ClassOf(std::size_t size) {
    if (size <= Line) return size == 0 ? 0 : (size - 1) / Granule;
    return Line / Granule + (size - 1) / Line - 1;
}

// Must round in step with ClassOf, as a class shares one free list: 33 and 48 both give 48.
std::size_t SmallObjectPool::PieceSize(std::size_t size) {
    if (size <= Line) return size == 0 ? Granule : (size + Granule - 1) / Granule * Granule;
    return (size + Line - 1) / Line * Line;
}

SmallObjectPool::~SmallObjectPool() {
    for (void* block : blocks) PoolBlocks::Shared().Give(block);
}

void* SmallObjectPool::Allocate(std::size_t size) {
    assert(size <= MaxSize);
    SizeClass& sizeClass = classes[ClassOf(size)];
    if (FreePiece* piece = sizeClass.free) {
        sizeClass.free = piece->next;
        return piece;
    }
    return Carve(sizeClass, PieceSize(size));
}

void* SmallObjectPool::Carve(SizeClass& sizeClass, std::size_t pieceSize) {
    if (static_cast<std::size_t>(sizeClass.end - sizeClass.next) < pieceSize) {
        // Room in the list first, so a failed push cannot lose the block.
        blocks.reserve(blocks.size() + 1);
        char* block = static_cast<char*>(PoolBlocks::Shared().Take());
        blocks.push_back(block);
        sizeClass.next = block;
        // Cut down to whole pieces, so a new block is started just when the old one is used up.
        sizeClass.end = block + BlockBytes / pieceSize * pieceSize;
    }
    void* piece = sizeClass.next;
    sizeClass.next += pieceSize;
    return piece;
}

void SmallObjectPool::Release(void* piece, std::size_t size) noexcept {
    if (!piece) return;
    assert(size <= MaxSize);
    SizeClass& sizeClass = classes[ClassOf(size)];
    // The link overwrites the piece's first bytes, so its object must already be destroyed.
    auto* node = static_cast<FreePiece*>(piece);
    node->next = sizeClass.free;
    sizeClass.free = node;
}

SmallObjectPool& SmallObjectPool::Shared(Kind kind) {
    static SmallObjectPool* pools = new SmallObjectPool[static_cast<std::size_t>(Kind::Count)];
    return pools[static_cast<std::size_t>(kind)];
}

void* PoolAllocate(SmallObjectPool::Kind kind, std::size_t size) {
    if (UseHeap || size > SmallObjectPool::MaxSize) return ::operator new(size);
    return SmallObjectPool::Shared(kind).Allocate(size);
}

void PoolRelease(SmallObjectPool::Kind kind, void* piece, std::size_t size) noexcept {
    if (UseHeap || size > SmallObjectPool::MaxSize)
        ::operator delete(piece);
    else
        SmallObjectPool::Shared(kind).Release(piece, size);
}

}  // namespace engine
