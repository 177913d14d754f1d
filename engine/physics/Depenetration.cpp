/*
 * Collects pushed-collider and wall pairs, then moves each pushed collider's body out of its
 * walls. Run sorts the pairs into one run per pushed collider and passes a run to Resolve only if
 * some wall in it touches. Resolve measures each overlap afresh, since an earlier push changes it.
 * Candidates hold plain pointers, so the colliders must live until Run has cleared the list.
 */
#include "engine/physics/Depenetration.h"

#include <algorithm>

#include <BulletCollision/CollisionDispatch/btCollisionWorld.h>

#include "engine/core/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ContactDispatcher.h"
#include "engine/physics/RigidBody.h"

namespace engine {

namespace {

// The deepest overlap of one pair, as the move that takes `pushed` out of it.
struct DeepestPoint : btCollisionWorld::ContactResultCallback {
    explicit DeepestPoint(const btCollisionObject* pushed) : pushed(pushed) {}

    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                             const btCollisionObjectWrapper*, int, int) override {
        const btScalar overlap = -point.getDistance();
        // Bullet's distance is negative inside: -0.02 is an overlap of 0.02. Depth starts at 0, so
        // points that are apart never set a direction.
        if (overlap > depth) {
            depth = overlap;
            // The normal points from the second object towards the first.
            direction =
                first->getCollisionObject() == pushed ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
        }
        return 0;
    }

    const btCollisionObject* pushed;
    btScalar depth = 0;
    btVector3 direction{0, 0, 0};
};

}  // namespace

void Depenetration::AddCandidate(Collider& pushed, Collider& wall, bool touching) {
    candidates.push_back({&pushed, &wall, pushed.slot, wall.slot, touching});
}

void Depenetration::Run(btCollisionWorld& world, ContactDispatcher& dispatcher) {
    // Group each pushed collider's walls; the slot order keeps runs deterministic.
    std::sort(candidates.begin(), candidates.end(), [](const Candidate& x, const Candidate& y) {
        return x.pushedSlot != y.pushedSlot ? x.pushedSlot < y.pushedSlot : x.wallSlot < y.wallSlot;
    });
    for (auto begin = candidates.begin(); begin != candidates.end();) {
        auto end = std::find_if(begin, candidates.end(),
                                [&](const Candidate& c) { return c.pushed != begin->pushed; });
        // Walls not yet touching stay in the run, because a push out of one wall can drive the
        // body into them.
        if (std::any_of(begin, end, [](const Candidate& c) { return c.touching; }))
            Resolve(world, dispatcher, &*begin, &*begin + (end - begin));
        begin = end;
    }
    candidates.clear();
}

void Depenetration::Resolve(btCollisionWorld& world, ContactDispatcher& dispatcher, const Candidate* begin,
                            const Candidate* end) {
    Collider& pushed = *begin->pushed;
    RigidBody* body = pushed.AttachedRigidBody();
    if (!body) return;
    Transform& bodyTransform = body->GetTransform();
    btCollisionObject& pushedObject = pushed.CollisionObject();
    for (int pass = 0; pass < MaxPasses; ++pass) {
        bool moved = false;
        for (const Candidate* c = begin; c != end; ++c) {
            btCollisionObject& wallObject = c->wall->CollisionObject();
            // Bounds apart cannot overlap: spare building a pair test only to hear so.
            if (dispatcher.BoundsApart(pushedObject, wallObject)) continue;
            DeepestPoint deepest(&pushedObject);
            world.contactPairTest(&pushedObject, &wallObject, deepest);
            if (deepest.depth <= Tolerance) continue;
            // The body moves, not the collider, by the full depth: 0.03 along (1, 0, 0) adds 0.03
            // to x.
            bodyTransform.SetPosition(bodyTransform.Position() +
                                      bullet::ToGlm(deepest.direction * deepest.depth));
            // Pose first, then bounds: the next wall's bounds check and pair test would otherwise
            // judge the place the collider has just left.
            pushed.SyncPose();
            world.updateSingleAabb(&pushedObject);
            dispatcher.BoundsRefreshed(pushedObject);
            moved = true;
        }
        // With nothing moved, another pass would measure the same overlaps again.
        if (!moved) break;
    }
}

}  // namespace engine
