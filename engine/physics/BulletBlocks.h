#pragma once
// Bullet's heap blocks (tree nodes, pair tables, manifolds) go back to lists of their size when
// Bullet frees them, and its next blocks of that size come from there: once a room has been played
// for a while, bodies stopping and starting (which moves them between the broadphase's two trees)
// and new pairs no longer reach the heap. Installed before main; the lists are never emptied, so
// they hold at most what Bullet once held at the same time.
namespace engine {

// True once installed; the physics world asks, which also links the lists into every program.
bool BulletBlocksRecycled();

}  // namespace engine
