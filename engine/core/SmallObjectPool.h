#pragma once
// Memory for the engine's many small pieces that come and go together (scene objects, components,
// routine states and routine frames). Each 16-byte size class has its own free list and its own
// blocks, so pieces of one kind made one after another sit one after another, a walk over them
// reads memory forward, and freeing thousands of them at a teardown is a push each instead of a
// trip through the heap (whose consolidation then rereads them all). Blocks are kept for reuse
// while the pool lives, then go back to the block source they came from (PoolBlocks.h). Main
// thread only, like the objects themselves.
#include <cstddef>
#include <new>
#include <vector>

#include "engine/core/PoolBlocks.h"

namespace engine {

class SmallObjectPool {
public:
    // Pieces up to a cache line come in steps of 16 bytes; larger ones in whole cache lines and
    // start on one, so that reading a piece's first fields costs one line, not two.
    static constexpr std::size_t Granule = 16;
    static constexpr std::size_t Line = 64;
    static constexpr std::size_t MaxSize = 512;  // larger pieces go to the heap
    static constexpr std::size_t BlockBytes = PoolBlocks::BlockBytes;

    SmallObjectPool() = default;
    ~SmallObjectPool();
    SmallObjectPool(const SmallObjectPool&) = delete;
    SmallObjectPool& operator=(const SmallObjectPool&) = delete;

    // `size` at most MaxSize; the same size is given back to Release.
    void* Allocate(std::size_t size);
    void Release(void* piece, std::size_t size) noexcept;
    std::size_t BlockCount() const { return blocks.size(); }

    // The pools behind the engine's own new and delete, one per kind of piece, so that a walk
    // over one kind does not pull the lines of another into the cache beside it. Never destroyed:
    // a piece may be freed by another static's destructor at exit.
    enum class Kind { SceneObjects, Components, RoutineStates, RoutineFrames, Count };
    static SmallObjectPool& Shared(Kind kind);

private:
    struct FreePiece {
        FreePiece* next;
    };
    struct SizeClass {
        FreePiece* free = nullptr;
        char* next = nullptr;  // the rest of the class's newest block
        char* end = nullptr;
    };
    static constexpr std::size_t ClassCount = Line / Granule + (MaxSize - Line) / Line;
    static std::size_t ClassOf(std::size_t size);
    static std::size_t PieceSize(std::size_t size);

    void* Carve(SizeClass& sizeClass, std::size_t pieceSize);

    SizeClass classes[ClassCount];
    std::vector<void*> blocks;
};

// What the engine objects' operator new and delete call: the shared pool for small pieces, the heap
// for the rest. Under the address sanitizer everything goes to the heap, so that a use after free
// is still caught.
void* PoolAllocate(SmallObjectPool::Kind kind, std::size_t size);
void PoolRelease(SmallObjectPool::Kind kind, void* piece, std::size_t size) noexcept;

}  // namespace engine
