#include "engine/physics/ContactDispatcher.h"

#include <algorithm>

#include <gtest/gtest.h>

#include <btBulletCollisionCommon.h>

namespace engine {
namespace {

// A bare Bullet world on the engine's dispatcher: three spheres, the middle one overlapping the
// first, and the third off its corner: their bounds meet but the spheres do not.
class PairTests : public ::testing::Test {
protected:
    PairTests() {
        for (int i = 0; i < 3; ++i) {
            objects[i].setCollisionShape(&ball);
            objects[i].setUserIndex(i);
        }
        Place(0, {0.0f, 0, 0});
        Place(1, {0.8f, 0, 0});
        Place(2, {1.55f, 0.75f, 0});
        for (btCollisionObject& object : objects) world.addCollisionObject(&object);
    }

    void Place(int i, const btVector3& at) {
        objects[i].setWorldTransform(btTransform(btQuaternion::getIdentity(), at));
    }
    void Step() {
        world.computeOverlappingPairs();
        dispatcher.TestPairs(*broadphase.getOverlappingPairCache(), world.getDispatchInfo());
    }

    btDefaultCollisionConfiguration configuration;
    ContactDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btCollisionWorld world{&dispatcher, &broadphase, &configuration};
    btSphereShape ball{0.5f};
    btCollisionObject objects[3];
};

TEST_F(PairTests, EachPairIsTouchingOrQuietAndEveryQuietPairKeepsItsRecord) {
    Step();
    ASSERT_EQ(dispatcher.Touching().size(), 1u);
    const auto& touching = dispatcher.Touching()[0];
    EXPECT_EQ(std::min(touching.user0, touching.user1), 0);
    EXPECT_EQ(std::max(touching.user0, touching.user1), 1);
    ASSERT_EQ(dispatcher.QuietPairs().size(), 1u) << "the middle and the third: bounds meet, spheres do not";
    int records = 0;
    dispatcher.ForEachRecord(dispatcher.QuietPairs()[0], [&](const btPersistentManifold&) { ++records; });
    EXPECT_EQ(records, 1);

    // Moved apart beyond their bounds, the pair stays in the cache a while: quiet, record kept.
    Place(0, {-0.5f, 0, 0});
    world.updateSingleAabb(&objects[0]);
    Step();
    EXPECT_TRUE(dispatcher.Touching().empty());
    EXPECT_TRUE(dispatcher.BoundsApart(objects[0], objects[1]));
    for (const ContactDispatcher::QuietPair& pair : dispatcher.QuietPairs()) {
        records = 0;
        dispatcher.ForEachRecord(pair, [&](const btPersistentManifold&) { ++records; });
        EXPECT_EQ(records, 1);
    }
}

TEST_F(PairTests, BoundsSayApartOnlyWhileBulletKeepsThemUpToDate) {
    EXPECT_FALSE(dispatcher.BoundsApart(objects[0], objects[1]));
    EXPECT_TRUE(dispatcher.BoundsApart(objects[0], objects[2]));
    // Bullet keeps the old bounds of a moving object grown absurdly large and switches it off;
    // bounds then prove nothing, and the grown sphere is tested against what it now reaches.
    objects[2].setCollisionFlags(btCollisionObject::CF_KINEMATIC_OBJECT);
    btSphereShape huge(1e7f);
    objects[2].setCollisionShape(&huge);
    world.updateSingleAabb(&objects[2]);
    dispatcher.BoundsRefreshed(objects[2]);
    EXPECT_FALSE(dispatcher.BoundsApart(objects[0], objects[2]));
    Step();
    EXPECT_EQ(dispatcher.Touching().size(), 2u);
}

}  // namespace
}  // namespace engine
