#include "engine/physics/ContactDispatcher.h"

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/BroadphaseCollision/btOverlappingPairCache.h>
#include <BulletCollision/CollisionDispatch/btCollisionObject.h>
#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btPersistentManifold.h>
#include <LinearMath/btAabbUtil2.h>

#include "engine/physics/Prefetch.h"

namespace engine {

namespace {

// Manifolds keep points up to the breaking distance, apart ones included: only an overlap touches.
bool Overlaps(const btPersistentManifold& manifold) {
    for (int i = 0; i < manifold.getNumContacts(); ++i)
        if (manifold.getContactPoint(i).getDistance() < 0) return true;
    return false;
}

// What a pair test reads of an object: its pose, then from its proxy and shape on (flags,
// material, user numbers); not the line between (Bullet's interpolation pose and velocities),
// which would only take the memory's time.
constexpr std::size_t PoseBytes = 128;
constexpr std::size_t UnreadUntil = 192;
void PrefetchObject(const void* object) {
    Prefetch(object, PoseBytes);
    Prefetch(static_cast<const char*>(object) + UnreadUntil, sizeof(btCollisionObject) - UnreadUntil);
}

}  // namespace

ContactDispatcher::ContactDispatcher(btCollisionConfiguration* configuration)
    : btCollisionDispatcher(configuration) {
    setNearCallback(&ContactDispatcher::NearCallback);
}

void ContactDispatcher::Reserve(std::size_t pairs) {
    touching.reserve(pairs);
    quiet.reserve(pairs);
    testing.reserve(pairs);
    records.reserve(4);
}

void ContactDispatcher::FetchShapesAndRecords(const btBroadphasePair& pair) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    Prefetch(object0->getCollisionShape(), 128);
    Prefetch(object1->getCollisionShape(), 128);
    if (!pair.m_algorithm) return;
    // The first contact point and the record's counts are what a test writes.
    records.resize(0);
    pair.m_algorithm->getAllContactManifolds(records);
    for (int i = 0; i < records.size(); ++i) {
        Prefetch(records[i], sizeof(btManifoldPoint) + 64);
        Prefetch(reinterpret_cast<const char*>(records[i]) + sizeof(btPersistentManifold) - 64);
    }
}

void ContactDispatcher::TestPairs(btOverlappingPairCache& pairs, const btDispatcherInfo& info) {
    touching.clear();
    quiet.clear();
    if (info.m_deterministicOverlappingPairs) {
        // Bullet sorts the pairs first: its own pass, which calls Test for each.
        dispatchAllCollisionPairs(&pairs, info, this);
        return;
    }
    // Most pairs' bounds lie apart and need only their two proxies, fetched well ahead; those are
    // quiet at once. The few left are tested in a pass of their own, where a pair's objects, shapes
    // and records are fetched a few tests ahead: among the quiet pairs a few pairs ahead came too
    // soon for the memory to answer.
    btBroadphasePairArray& array = pairs.getOverlappingPairArray();
    const int count = array.size();
    testing.clear();
    for (int i = 0; i < count; ++i) {
        if (i + 16 < count) {
            Prefetch(array[i + 16].m_pProxy0);
            Prefetch(array[i + 16].m_pProxy1);
        }
        const btBroadphasePair& pair = array[i];
        if (NeedsTest(pair))
            testing.push_back(i);
        else
            quiet.push_back({static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject),
                             static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject), nullptr,
                             pair.m_algorithm});
    }
    const std::size_t tests = testing.size();
    for (std::size_t k = 0; k < tests; ++k) {
        if (k + 4 < tests) {
            const btBroadphasePair& ahead = array[testing[k + 4]];
            Prefetch(ahead.m_algorithm);
            PrefetchObject(ahead.m_pProxy0->m_clientObject);
            PrefetchObject(ahead.m_pProxy1->m_clientObject);
        }
        if (k + 2 < tests) FetchShapesAndRecords(array[testing[k + 2]]);
        TestShapes(array[testing[k]], info);
    }
}

void ContactDispatcher::NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                                     const btDispatcherInfo& info) {
    static_cast<ContactDispatcher&>(dispatcher).Test(pair, info);
}

bool ContactDispatcher::NeedsTest(const btBroadphasePair& pair) const {
    // Bounds apart: nothing to test, and the objects themselves need not even be read. A pair
    // meeting for the first time is still tested, so it gets its algorithm and contact record
    // exactly when Bullet would give them.
    const btBroadphaseProxy& p0 = *pair.m_pProxy0;
    const btBroadphaseProxy& p1 = *pair.m_pProxy1;
    return !pair.m_algorithm || !boundsTrusted ||
           TestAabbAgainstAabb2(p0.m_aabbMin, p0.m_aabbMax, p1.m_aabbMin, p1.m_aabbMax);
}

bool ContactDispatcher::BoundsApart(const btCollisionObject& a, const btCollisionObject& b) const {
    const btBroadphaseProxy* pa = a.getBroadphaseHandle();
    const btBroadphaseProxy* pb = b.getBroadphaseHandle();
    return boundsTrusted && pa && pb &&
           !TestAabbAgainstAabb2(pa->m_aabbMin, pa->m_aabbMax, pb->m_aabbMin, pb->m_aabbMax);
}

void ContactDispatcher::BoundsRefreshed(const btCollisionObject& object) {
    if (object.getActivationState() == DISABLE_SIMULATION) boundsTrusted = false;
}

void ContactDispatcher::Test(btBroadphasePair& pair, const btDispatcherInfo& info) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (!NeedsTest(pair)) {
        quiet.push_back({object0, object1, nullptr, pair.m_algorithm});
        return;
    }
    TestShapes(pair, info);
}

void ContactDispatcher::TestShapes(btBroadphasePair& pair, const btDispatcherInfo& info) {
    const auto* object0 = static_cast<const btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    const auto* object1 = static_cast<const btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    // From here on as Bullet's own near callback does it.
    if (!needsCollision(object0, object1) || info.m_dispatchFunc != btDispatcherInfo::DISPATCH_DISCRETE) {
        if (pair.m_algorithm) quiet.push_back({object0, object1, nullptr, pair.m_algorithm});
        return;
    }
    btCollisionObjectWrapper wrap0(nullptr, object0->getCollisionShape(), object0, object0->getWorldTransform(),
                                   -1, -1);
    btCollisionObjectWrapper wrap1(nullptr, object1->getCollisionShape(), object1, object1->getWorldTransform(),
                                   -1, -1);
    if (!pair.m_algorithm) {
        pair.m_algorithm = findAlgorithm(&wrap0, &wrap1, nullptr, BT_CONTACT_POINT_ALGORITHMS);
        if (!pair.m_algorithm) return;
    } else {
        // Points carried over from earlier steps can outlive the overlap by a step: only this
        // step's count.
        records.resize(0);
        pair.m_algorithm->getAllContactManifolds(records);
        for (int i = 0; i < records.size(); ++i) records[i]->clearManifold();
    }
    btManifoldResult result(&wrap0, &wrap1);
    pair.m_algorithm->processCollision(&wrap0, &wrap1, info, &result);
    SortRecords(*object0, *object1, *pair.m_algorithm);
}

void ContactDispatcher::SortRecords(const btCollisionObject& a, const btCollisionObject& b,
                                    btCollisionAlgorithm& algorithm) {
    records.resize(0);
    algorithm.getAllContactManifolds(records);
    for (int i = 0; i < records.size(); ++i) {
        btPersistentManifold* manifold = records[i];
        if (Overlaps(*manifold))
            touching.push_back({manifold, manifold->getBody0()->getUserIndex(), manifold->getBody1()->getUserIndex()});
        else
            quiet.push_back({&a, &b, manifold, &algorithm});
    }
}

}  // namespace engine
