#pragma once
// Bullet's small blocks (collision objects, shapes, tree nodes, proxies, pair records) come from
// slabs of one size each, handed out one after the other, so what a room makes at its load lies
// together in the order it was made; a block Bullet frees goes back to a list of its size and its
// next block of that size comes from there, so bodies stopping and starting (which moves them
// between the broadphase's two trees) and new pairs no longer reach the heap once a room has been
// played for a while. Installed before main; the lists are never emptied, so they hold at most
// what Bullet once held at the same time. Big blocks go to the heap.
namespace engine {

// True once installed; the physics world asks, which also links the lists into every program.
bool BulletBlocksRecycled();

// While one lives, Bullet's new blocks come one after the other from slab space not used before,
// not from the freed lists: a tree built in one go then lies in memory in the order it was built,
// each node before its children. The blocks freed meanwhile still go back to their lists.
class BulletBlocksInOrder {
public:
    BulletBlocksInOrder();
    ~BulletBlocksInOrder();
    BulletBlocksInOrder(const BulletBlocksInOrder&) = delete;
    BulletBlocksInOrder& operator=(const BulletBlocksInOrder&) = delete;
};

}  // namespace engine
