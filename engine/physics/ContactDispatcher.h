#pragma once
// Bullet's dispatcher with the contact step's own pass over the broadphase pairs (internal to
// engine/physics).
//
// Each pair is tested as Bullet would, with two differences that change no result. A pair whose
// bounds lie apart is not given to the shape test, which could only find it apart. And each pair
// is sorted right after its test, while its objects and contact points are still in the cache,
// into touching contacts and quiet pairs: a room ten times the size would otherwise read every
// contact again from memory to find the few that touch.
#include <vector>

#include <BulletCollision/BroadphaseCollision/btCollisionAlgorithm.h>
#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>
#include <BulletCollision/CollisionDispatch/btManifoldResult.h>

class btOverlappingPairCache;
class btPersistentManifold;

namespace engine {

class ContactDispatcher final : public btCollisionDispatcher {
public:
    // A pair that did not touch this step. Its contact record is known when its shapes were
    // tested; a pair left untested gives its algorithm, whose records are looked up when needed.
    struct QuietPair {
        const btCollisionObject* a;
        const btCollisionObject* b;
        btPersistentManifold* manifold;
        btCollisionAlgorithm* algorithm;
    };

    // A pair's contact record that touches, and the user numbers (slots) of its two objects.
    struct TouchingRecord {
        const btPersistentManifold* manifold;
        int user0, user1;
    };

    explicit ContactDispatcher(btCollisionConfiguration* configuration);

    // Tests every pair of the cache: the step's contacts are then in Touching() and QuietPairs().
    void TestPairs(btOverlappingPairCache& pairs, const btDispatcherInfo& info);
    const std::vector<TouchingRecord>& Touching() const { return touching; }
    const std::vector<QuietPair>& QuietPairs() const { return quiet; }
    // Calls found(manifold) for each contact record of a quiet pair.
    template <class Found>
    void ForEachRecord(const QuietPair& pair, Found&& found);

    // True when the two objects' bounds, as the broadphase holds them, do not meet: then no test
    // of their shapes can find them overlapping.
    bool BoundsApart(const btCollisionObject& a, const btCollisionObject& b) const;
    // Call after Bullet has been asked to refresh an object's bounds. Bullet refuses bounds it
    // thinks absurd (it switches the object off instead) and keeps the old ones; from then on
    // bounds are not trusted to say two objects are apart.
    void BoundsRefreshed(const btCollisionObject& object);

    void Reserve(std::size_t pairs);

private:
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& dispatcher,
                             const btDispatcherInfo& info);
    void Test(btBroadphasePair& pair, const btDispatcherInfo& info);
    // The shape test of a pair whose bounds meet or that is new.
    void TestShapes(btBroadphasePair& pair, const btDispatcherInfo& info);
    // False when the pair's bounds lie apart and it has been tested before: it stays quiet.
    bool NeedsTest(const btBroadphasePair& pair) const;
    void FetchShapesAndRecords(const btBroadphasePair& pair);
    void SortRecords(const btCollisionObject& a, const btCollisionObject& b, btCollisionAlgorithm& algorithm);

    std::vector<TouchingRecord> touching;
    std::vector<QuietPair> quiet;
    std::vector<int> testing;  // this step's pairs to test, by place in the cache; kept for its room
    btManifoldArray records;  // scratch, kept for its room
    bool boundsTrusted = true;
};

template <class Found>
void ContactDispatcher::ForEachRecord(const QuietPair& pair, Found&& found) {
    if (pair.manifold) {
        found(*pair.manifold);
        return;
    }
    records.resize(0);
    pair.algorithm->getAllContactManifolds(records);
    for (int i = 0; i < records.size(); ++i) found(*records[i]);
}

}  // namespace engine
