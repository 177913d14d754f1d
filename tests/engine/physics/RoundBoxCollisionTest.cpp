/*
 * Tests the closest contact between a box and a rounded segment, which is a sphere when both ends
 * coincide and a capsule otherwise. Hand-worked cases fix the normal, the point on the box and the
 * signed distance, and random segments are compared with a brute-force sampled distance. The last
 * test goes through Bullet itself, with the routine registered on a dispatcher, and asks for the
 * same pair in both orders.
 */
#include "engine/physics/RoundBoxCollision.h"

#include <cmath>
#include <random>

#include <btBulletCollisionCommon.h>
#include <gtest/gtest.h>
#include <glm/gtc/constants.hpp>

namespace engine {
namespace {

constexpr glm::vec3 Unit{1.0f};  // half extents of a 2 m cube

// The segment runs from a to b in the box's own space, with the box centred on the origin. The
// normal points out of the box, and the distance is measured from the rounded surface, so it is
// negative when the shapes overlap.
struct RoundCase {
    const char* name;
    glm::vec3 a, b;
    float radius;
    glm::vec3 normal, pointOnBox;
    float distance;
};

class RoundBoxCases : public ::testing::TestWithParam<RoundCase> {};

TEST_P(RoundBoxCases, GivesTheNormalPointAndDistance) {
    const RoundCase& c = GetParam();
    const RoundBoxContact contact = RoundBoxClosest(c.a, c.b, c.radius, Unit);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(contact.normal[i], c.normal[i], 1e-5f) << "normal " << i;
        EXPECT_NEAR(contact.pointOnBox[i], c.pointOnBox[i], 1e-5f) << "point " << i;
    }
    EXPECT_NEAR(contact.distance, c.distance, 1e-5f);
}

const float rootHalf = std::sqrt(0.5f);

INSTANTIATE_TEST_SUITE_P(
    RoundBoxCollision, RoundBoxCases,
    ::testing::Values(
        RoundCase{"SphereOffAFace", {2, 0, 0}, {2, 0, 0}, 0.5f, {1, 0, 0}, {1, 0, 0}, 0.5f},
        RoundCase{"SphereOffAnEdge",
                  {2, 2, 0.5f},
                  {2, 2, 0.5f},
                  0.5f,
                  {rootHalf, rootHalf, 0},
                  {1, 1, 0.5f},
                  std::sqrt(2.0f) - 0.5f},
        RoundCase{
            "SphereSinkingIntoAFace", {1.3f, 0.2f, 0}, {1.3f, 0.2f, 0}, 0.5f, {1, 0, 0}, {1, 0.2f, 0}, -0.2f},
        RoundCase{"SphereCentreInside", {0, -0.7f, 0}, {0, -0.7f, 0}, 0.5f, {0, -1, 0}, {0, -1, 0}, -0.8f},
        RoundCase{
            "CapsuleAlongAFace", {0, 1.4f, -0.5f}, {0, 1.4f, 0.5f}, 0.5f, {0, 1, 0}, {0, 1, -0.5f}, -0.1f},
        RoundCase{"CapsuleTouchingACornerWithItsEnd",
                  {2, 2, 2},
                  {3, 3, 3},
                  0.5f,
                  glm::normalize(glm::vec3(1)),
                  {1, 1, 1},
                  std::sqrt(3.0f) - 0.5f},
        // Straight through the middle along Y: out through a side face is the shortest way.
        RoundCase{
            "CapsuleSkeweringTheBox", {0, -3, 0.1f}, {0, 3, 0.1f}, 0.25f, {0, 0, 1}, {0, 0, 1}, -1.15f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RoundBoxCollision, MatchesASampledDistanceForSegmentsOutsideTheBox) {
    // A fixed seed gives the same segments on each run, so a failure can be repeated.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> coordinate(-4.0f, 4.0f);
    const glm::vec3 h(1.0f, 0.5f, 2.0f);
    int tested = 0;
    while (tested < 300) {
        const glm::vec3 a(coordinate(random), coordinate(random), coordinate(random));
        const glm::vec3 b(coordinate(random), coordinate(random), coordinate(random));
        float sampled = INFINITY;
        for (int i = 0; i <= 2000; ++i) {
            const glm::vec3 p = glm::mix(a, b, float(i) / 2000.0f);
            // Clamping a point to the half extents gives the nearest point of the box, and a point
            // inside clamps to itself, so the sampled distance is zero there and never negative.
            sampled = std::min(sampled, glm::length(p - glm::clamp(p, -h, h)));
        }
        if (sampled < 0.01f) continue;  // this case is about separate shapes
        ++tested;
        const RoundBoxContact contact = RoundBoxClosest(a, b, 0.0f, h);
        // Sampling overestimates by at most half a sample step along the segment.
        EXPECT_LE(contact.distance, sampled + 1e-5f);
        // Samples lie |b - a| / 2000 apart, so the true nearest point is within |b - a| / 4000 of
        // one of them, and the distance to the box cannot change by more than the point moves. For
        // an 8 m segment that allows 0.002.
        EXPECT_GE(contact.distance, sampled - glm::length(b - a) / 4000.0f - 1e-5f);
        EXPECT_NEAR(glm::length(contact.normal), 1.0f, 1e-5f);
    }
}

// Bullet may hand the pair over in either order; the contact must come out the same.
TEST(RoundBoxCollision, BulletPairQueriesAgreeInBothOrders) {
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher(&configuration);
    btDbvtBroadphase broadphase;
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // Has to come before the pair queries, which find their algorithm through this dispatcher.
    RegisterRoundBoxCollision(dispatcher);

    btBoxShape boxShape(btVector3(1, 1, 1));
    boxShape.setMargin(0);
    // Bullet takes the radius and the height between the cap centres, so the segment is 1 m long
    // on Y and the whole capsule 2 m tall.
    btCapsuleShape capsuleShape(0.5f, 1.0f);
    btCollisionObject box, capsule;
    box.setCollisionShape(&boxShape);
    capsule.setCollisionShape(&capsuleShape);
    box.setWorldTransform(btTransform(btQuaternion(btVector3(0, 1, 0), 0.3f), btVector3(0, 0, 0)));
    capsule.setWorldTransform(btTransform(btQuaternion::getIdentity(), btVector3(1.3f, 0.2f, 0)));

    struct Deepest : btCollisionWorld::ContactResultCallback {
        explicit Deepest(const btCollisionObject* self) : self(self) {}
        // Bullet's normal points from the second object towards the first, so it already leaves
        // the box when the capsule is first and has to be negated otherwise.
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* first, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            depth = -point.getDistance();
            // Turned to point from the box towards the capsule, whichever came first.
            outOfBox = first->getCollisionObject() == self ? point.m_normalWorldOnB : -point.m_normalWorldOnB;
            // Point A lies on the first object and point B on the second, so the capsule's own
            // point changes sides with the order.
            onCapsule = first->getCollisionObject() == self ? point.getPositionWorldOnA()
                                                            : point.getPositionWorldOnB();
            return 0;
        }
        const btCollisionObject* self;
        btScalar depth = 0;
        btVector3 outOfBox{0, 0, 0}, onCapsule{0, 0, 0};
    };
    Deepest capsuleFirst(&capsule), boxFirst(&capsule);
    world.contactPairTest(&capsule, &box, capsuleFirst);
    world.contactPairTest(&box, &capsule, boxFirst);
    EXPECT_GT(capsuleFirst.depth, 0.05f);
    EXPECT_NEAR(capsuleFirst.depth, boxFirst.depth, 1e-5f);
    EXPECT_NEAR((capsuleFirst.outOfBox - boxFirst.outOfBox).length(), 0.0f, 1e-5f);
    EXPECT_NEAR((capsuleFirst.onCapsule - boxFirst.onCapsule).length(), 0.0f, 1e-5f);
    // The box is turned 0.3 rad about Y, so its face normal has x = cos 0.3, about 0.955. Along
    // that normal the capsule's axis is 1.3 * 0.955 = 1.24 from the centre, which makes the
    // overlap about 0.26.
    EXPECT_GT(capsuleFirst.outOfBox.x(), 0.9f);
}

}  // namespace
}  // namespace engine
