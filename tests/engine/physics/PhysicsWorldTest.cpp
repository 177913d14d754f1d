/*
 * Checks what a physics world tells components about contacts, and what its rays find. The event
 * tests place colliders, run steps and compare the recorded lines, so a report that is missing or
 * comes twice shows up. Some act from inside a callback, by destroying, deactivating or throwing,
 * to see what becomes of the entries still to be delivered. The ray tests read the hit directly,
 * and the last tests build their own runner to control when a world exists.
 */
#include "engine/physics/PhysicsWorld.h"

#include <stdexcept>

#include "tests/engine/physics/PhysicsTestScene.h"

namespace engine::test {
namespace {

using Strings = std::vector<std::string>;

using PhysicsWorldEvents = PhysicsScene;

TEST_F(PhysicsWorldEvents, EnteringLeavingAndEnteringAgainReportsEachTimeToBothSides) {
    Box("Key", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {5, 0, 0});
    Body(avatar);
    RunSteps();
    EXPECT_TRUE(lines.empty());

    // Five places make three changes: in at 0.5, still in at 0.3, out at 5, in at 0, still in.
    // Each change gives one line per side, six in all.
    for (float x : {0.5f, 0.3f, 5.0f, 0.0f, 0.0f}) {
        Place(avatar, {x, 0, 0});
        RunSteps();
    }
    EXPECT_EQ(lines, (Strings{"Key entered Avatar", "Avatar entered Key", "Key left Avatar",
                              "Avatar left Key", "Key entered Avatar", "Avatar entered Key"}));
}

TEST_F(PhysicsWorldEvents, ABodyPutBackWhereItWasStaysInItsContactsAndIsFoundAgainWhenItMoves) {
    // Set to the same place step after step, Bullet lets the body settle among its still colliders;
    // its pairs must hold meanwhile, and its next move must be seen, in and out of the trigger.
    Box("Key", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {0.3f, 0, 0});
    Body(avatar);
    RunSteps();
    EXPECT_EQ(TakeLines(), (Strings{"Key entered Avatar", "Avatar entered Key"}));
    for (const float x : {0.3f, 5.0f, 0.0f}) {
        // Only the first of the six steps may report a change; the others would show a false leave
        // or a repeated entry.
        for (int i = 0; i < 6; ++i) {
            Place(avatar, {x, 0, 0});
            RunSteps();
        }
        const Strings expected = x == 0.3f   ? Strings{}
                                 : x == 5.0f ? Strings{"Key left Avatar", "Avatar left Key"}
                                             : Strings{"Key entered Avatar", "Avatar entered Key"};
        EXPECT_EQ(TakeLines(), expected) << "resting at x = " << x;
    }
    // The last place is back inside the key, so one pair is held, however long the body has
    // rested.
    EXPECT_EQ(physics.TouchingPairCount(), 1u);
}

TEST_F(PhysicsWorldEvents, ARoomsWorthOfCollidersAddedAtOnceReportsEveryContactAfterTheTreesAreRebuilt) {
    // 20 x 20 keys 2 m apart: more than enough added at once for the broadphase trees to be
    // built again a few steps later; then a second batch joins the rebuilt trees.
    const auto grid = [&](int first, int count, float z0) {
        // The row counts from the batch's own first key, while the column comes from the key
        // number. Key 699 is in column 19 and row 299 / 20 = 14, at x = 38 and z = 60 + 28 = 88.
        for (int i = first; i < first + count; ++i)
            Box("K" + std::to_string(i), {float(i % 20) * 2.0f, 0, z0 + float((i - first) / 20) * 2.0f},
                glm::vec3(0.5f), true);
    };
    grid(0, 400, 0.0f);
    // The ball's 0.2 and a key's half size of 0.25 come to far less than the 2 m between keys, so
    // it touches one key at a time. Its resting place at (-10, 0, -10) is clear of them all.
    SceneObject& avatar = Sphere("Avatar", {-10, 0, -10}, false, 0.2f);
    Body(avatar);
    RunSteps(5);
    ASSERT_TRUE(lines.empty());
    grid(400, 300, 60.0f);
    RunSteps(5);
    // The visits take in the first and last key of the first batch and the last of the second, and
    // jump between batches, so both old and new keys must be found after the second batch joins.
    for (int key : {0, 21, 399, 250, 405, 699, 7}) {
        const int row = key < 400 ? key / 20 : (key - 400) / 20;
        Place(avatar, {float(key % 20) * 2.0f, 0, (key < 400 ? 0.0f : 60.0f) + float(row) * 2.0f});
        RunSteps();
        const std::string name = "K" + std::to_string(key);
        // Both sides are told; which first follows the order the colliders joined.
        const auto sorted = [](Strings s) {
            std::sort(s.begin(), s.end());
            return s;
        };
        EXPECT_EQ(sorted(TakeLines()), sorted({name + " entered Avatar", "Avatar entered " + name})) << name;
        Place(avatar, {-10, 0, -10});
        RunSteps();
        EXPECT_EQ(sorted(TakeLines()), sorted({name + " left Avatar", "Avatar left " + name})) << name;
    }
}

// One pair of spheres, A and B: which of them are triggers, which have a body, and what should
// come of it.
struct RuleCase {
    const char* name;
    bool triggerA, bodyA, triggerB, bodyB;
    const char* expected;  // what A hears, or "" for nothing
};

class RigidBodyRule : public PhysicsScene, public ::testing::WithParamInterface<RuleCase> {};

TEST_P(RigidBodyRule, OnlyPairsWithARigidBodyReport) {
    const RuleCase& c = GetParam();
    SceneObject& a = Sphere("A", {0, 0, 0}, c.triggerA);
    SceneObject& b = Sphere("B", {3, 0, 0}, c.triggerB);
    if (c.bodyA) Body(a);
    if (c.bodyB) Body(b);
    RunSteps();
    // The centres are now 0.6 apart, less than the radii's sum of 1, so touching starts here. The
    // further steps would show a report that repeats while it lasts.
    Place(b, {0.6f, 0, 0});
    RunSteps(3);
    if (std::string(c.expected).empty()) {
        // The message is put together only when the check fails, and then the list does have a
        // first line.
        EXPECT_TRUE(lines.empty()) << lines.front();
    } else {
        EXPECT_EQ(Count(std::string("A ") + c.expected + " B"), 1);
        EXPECT_EQ(Count(std::string("B ") + c.expected + " A"), 1);
        // Two lines and no more: a pair that reported both an entry and a collision would fail
        // here.
        EXPECT_EQ(lines.size(), 2u);
    }
}

// A trigger on either side makes the contact an entry, and two solids make it a collision. One
// body in the pair is enough, on whichever side it is.
INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, RigidBodyRule,
    ::testing::Values(RuleCase{"TriggerAndSolidWithoutBodies", true, false, false, false, ""},
                      RuleCase{"TwoTriggersWithoutBodies", true, false, true, false, ""},
                      RuleCase{"TwoSolidsWithoutBodies", false, false, false, false, ""},
                      RuleCase{"TriggerWithBodyAndStaticSolid", true, true, false, false, "entered"},
                      RuleCase{"StaticTriggerAndSolidWithBody", true, false, false, true, "entered"},
                      RuleCase{"TwoTriggersOneBody", true, false, true, true, "entered"},
                      RuleCase{"SolidsOneBody", false, false, false, true, "collided"},
                      RuleCase{"SolidsBothBodies", false, true, false, true, "collided"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldEvents, CollisionIsReportedOnceWhenTouchingStartsWithTheContactSeenFromEachSide) {
    SceneObject& wall = Box("Wall", {0, 0, 0}, glm::vec3(2));
    SceneObject& saw = Sphere("Saw", {5, 0, 0});
    Body(saw);
    RunSteps();
    Place(saw, {1.4f, 0, 0});  // 0.1 m into the wall's face at x = 1
    RunSteps();
    // Going deeper while still touching is no new contact, so the lines and the first recorded
    // contact stay as they were.
    Place(saw, {1.3f, 0, 0});
    RunSteps(3);
    EXPECT_EQ(lines, (Strings{"Wall collided Saw", "Saw collided Wall"}));

    const Contact& sawSide = saw.Find<ContactRecorder>()->contacts.at(0);
    EXPECT_EQ(sawSide.collider, saw.Find<Collider>());
    EXPECT_EQ(sawSide.otherCollider, wall.Find<Collider>());
    EXPECT_NEAR(sawSide.normal.x, 1.0f, 1e-4f);  // from the wall towards the saw
    // The saw's near side is at 1.4 - 0.5 = 0.9 and the wall's face at 1, so they overlap by 0.1,
    // and the point lies halfway, at 0.95.
    EXPECT_NEAR(sawSide.depth, 0.1f, 1e-3f);
    EXPECT_NEAR(sawSide.point.x, 0.95f, 1e-3f);
    const Contact& wallSide = wall.Find<ContactRecorder>()->contacts.at(0);
    EXPECT_EQ(wallSide.collider, wall.Find<Collider>());
    // The wall gets the same contact turned round, with the normal pointing from the saw towards
    // the wall.
    EXPECT_NEAR(wallSide.normal.x, -1.0f, 1e-4f);

    Place(saw, {5, 0, 0});
    RunSteps();
    Place(saw, {1.4f, 0, 0});
    RunSteps();
    // A step spent apart ends the contact, so touching again is reported a second time.
    EXPECT_EQ(Count("Saw collided Wall"), 2);
}

TEST_F(PhysicsWorldEvents, ARigidBodyOnAParentHearsItsChildCollidersContacts) {
    SceneObject& avatar = Make("Avatar", {5, 0, 0});
    Body(avatar);
    SceneObject& feet = scene.CreateObject("Feet", &avatar.GetTransform());
    feet.Add<ContactRecorder>().lines = &lines;
    feet.Add<SphereCollider>();
    Box("Key", {0, 0, 0}, glm::vec3(1), true);
    RunSteps();
    Place(avatar, {0, 0, 0});
    RunSteps();
    // The contact belongs to the collider on the feet, and the object with the body hears of it
    // too. The key is told once, and of the feet, not of the avatar.
    EXPECT_EQ(lines, (Strings{"Feet entered Key", "Avatar entered Key", "Key entered Feet"}));
}

TEST_F(PhysicsWorldEvents, CollidersOfOneObjectOrOneBodyNeverReportEachOther) {
    SceneObject& avatar = Sphere("Avatar", {0, 0, 0});
    Body(avatar);
    // A second collider on the same object, in the same place as the first; the hand's box below
    // overlaps both and belongs to the same body through its parent.
    avatar.Add<SphereCollider>().isTrigger = true;
    SceneObject& hand = scene.CreateObject("Hand", &avatar.GetTransform());
    hand.Add<ContactRecorder>().lines = &lines;
    hand.Add<BoxCollider>();
    RunSteps(3);
    EXPECT_TRUE(lines.empty());
    // Such pairs are not held at all, rather than held and kept quiet.
    EXPECT_EQ(physics.TouchingPairCount(), 0u);
}

TEST_F(PhysicsWorldEvents, ABodyAddedOrRemovedWhileOverlappingStartsOrEndsTheContact) {
    Box("Key", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {0, 0, 0});
    RunSteps(2);
    EXPECT_TRUE(lines.empty());

    // Nothing moves here: the overlap was there already, and the body alone turns it into a
    // contact that is reported.
    RigidBody& body = Body(avatar);
    RunSteps();
    EXPECT_EQ(lines, (Strings{"Key entered Avatar", "Avatar entered Key"}));

    // The colliders still overlap, but without a live body the pair no longer counts and has to
    // end with a leave.
    body.SetEnabled(false);
    RunSteps();
    EXPECT_EQ(Count("Key left Avatar"), 1);
}

// Two ways to take a collider out of the world and bring it back; on must undo what off did.
struct SwitchOff {
    const char* name;
    std::function<void(SceneObject&)> off, on;
};

class SwitchingOffMidContact : public PhysicsScene, public ::testing::WithParamInterface<SwitchOff> {};

TEST_P(SwitchingOffMidContact, ReportsALeaveToTheOtherSideAndAnEntryWhenBack) {
    Box("Door", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {0, 0, 0});
    Body(avatar);
    RunSteps();
    ASSERT_EQ(Count("Door entered Avatar"), 1);
    TakeLines();

    GetParam().off(avatar);
    RunSteps(2);
    // The avatar's own components are not live any more when the collider is off with its object.
    EXPECT_EQ(Count("Door left Avatar"), 1);
    EXPECT_EQ(physics.TouchingPairCount(), 0u);

    GetParam().on(avatar);
    RunSteps();
    // The lines were taken before the switch, so this counts only the entry made on coming back.
    EXPECT_EQ(Count("Door entered Avatar"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PhysicsWorld, SwitchingOffMidContact,
    ::testing::Values(SwitchOff{"DeactivatedObject", [](SceneObject& o) { o.Activate(false); },
                                [](SceneObject& o) { o.Activate(true); }},
                      SwitchOff{"DisabledCollider",
                                [](SceneObject& o) { o.Find<Collider>()->SetEnabled(false); },
                                [](SceneObject& o) { o.Find<Collider>()->SetEnabled(true); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PhysicsWorldEvents, DestroyingObjectsInsideACallbackLeavesTheRestOfDeliveryIntact) {
    SceneObject& pickup = Box("Pickup", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& first = Sphere("First", {5, 0, 0});
    SceneObject& second = Sphere("Second", {-5, 0, 0});
    Body(first);
    Body(second);
    // The pickup removes itself and whatever touched it, as a collected key does.
    pickup.Find<ContactRecorder>()->whenEntered = [&](Collider& other) {
        Destroy(other.Object());
        // The handler runs for both entries, so the pickup is destroyed twice in one step, and the
        // second call must do no harm.
        Destroy(pickup);
    };
    RunSteps();
    // The centres are 1.4 apart, more than the radii's sum of 1, while each ball reaches in to 0.2
    // from the centre of a box that extends to 0.5.
    Place(first, {0, 0, 0.7f});  // both inside, apart from each other
    Place(second, {0, 0, -0.7f});
    RunSteps();
    // Destruction waits for the frame's end, so every entry of the step is still delivered.
    EXPECT_EQ(lines, (Strings{"Pickup entered First", "First entered Pickup", "Pickup entered Second",
                              "Second entered Pickup"}));
    EXPECT_EQ(scene.FindObject("Pickup"), nullptr);
    RunSteps(2);
    // No leaves follow, as the objects on both sides of each pair are gone.
    EXPECT_EQ(lines.size(), 4u);
    EXPECT_EQ(physics.ColliderCount(), 0u);
}

TEST_F(PhysicsWorldEvents, AnObjectDeactivatedInsideACallbackIsLeftOutOfTheEntriesStillWaiting) {
    SceneObject& gate = Box("Gate", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& first = Sphere("First", {5, 0, 0});
    SceneObject& second = Sphere("Second", {-5, 0, 0});
    Body(first);
    Body(second);
    // The first ball's entry is delivered first, so the second ball goes inactive while its own
    // entry still waits.
    gate.Find<ContactRecorder>()->whenEntered = [&](Collider&) { second.Activate(false); };
    RunSteps();
    Place(first, {0, 0, 0.7f});  // both inside, apart from each other
    Place(second, {0, 0, -0.7f});
    RunSteps(3);
    // The gate never hears of the second entry, so no leave follows it either.
    EXPECT_EQ(lines, (Strings{"Gate entered First", "First entered Gate"}));
}

TEST_F(PhysicsWorldEvents, ACallbackDeactivatingTheObjectItWasToldAboutGetsItsLeaveNextStep) {
    SceneObject& gate = Box("Gate", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {5, 0, 0});
    Body(avatar);
    gate.Find<ContactRecorder>()->whenEntered = [&](Collider& other) {
        other.Object().Activate(false);
    };
    RunSteps();
    Place(avatar, {0, 0, 0});
    RunSteps(2);
    // The avatar's own entry is missing because it was inactive by the time its turn came. The
    // gate did hear of it, so the second step owes the gate a leave.
    EXPECT_EQ(lines, (Strings{"Gate entered Avatar", "Gate left Avatar"}));
}

class Throwing : public Component {
public:
    void OnTriggerEntered(Collider&) override { throw std::runtime_error("broken pickup"); }
};

TEST_F(PhysicsWorldEvents, AFailingCallbackIsLoggedAndTheOthersStillRun) {
    LogCapture log;
    SceneObject& pickup = scene.CreateObject("Pickup");
    // The failing component shares its object with a recorder, so the lines show that its error
    // stops neither the other components there nor the other side.
    pickup.Add<Throwing>();
    pickup.Add<ContactRecorder>().lines = &lines;
    pickup.Add<SphereCollider>().isTrigger = true;
    SceneObject& avatar = Sphere("Avatar", {0.2f, 0, 0});
    Body(avatar);
    RunSteps();
    EXPECT_TRUE(
        log.Contains(LogLevel::Error, "Unhandled error in OnTriggerEntered of 'Pickup': broken pickup"));
    EXPECT_EQ(lines, (Strings{"Pickup entered Avatar", "Avatar entered Pickup"}));
}

TEST_F(PhysicsWorldEvents, DisabledComponentsAreNotTold) {
    Box("Key", {0, 0, 0}, glm::vec3(1), true);
    SceneObject& avatar = Sphere("Avatar", {0.2f, 0, 0});
    Body(avatar);
    // Only the recorder is off. The collider and the body still take part, so the key is told as
    // usual.
    avatar.Find<ContactRecorder>()->SetEnabled(false);
    RunSteps();
    EXPECT_EQ(lines, (Strings{"Key entered Avatar"}));
}

using PhysicsWorldRays = PhysicsScene;

TEST_F(PhysicsWorldRays, RayCastFindsTheNearestColliderAndSkipsTriggersUnlessAsked) {
    Box("Near", {0, 0, 5}, glm::vec3(1));
    Box("Far", {0, 0, 10}, glm::vec3(1));
    Box("Fog", {0, 0, 2}, glm::vec3(1), true);
    RayHit hit;
    // The direction has length 2, yet the distance comes back in world units: the near box's face
    // is at 5 - 0.5 = 4.5, not 2.25 lengths of the vector.
    ASSERT_TRUE(physics.RayCast({0, 0, 0}, {0, 0, 2}, 100, hit));
    EXPECT_EQ(hit.collider->Object().Name(), "Near");
    EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);

    ASSERT_TRUE(physics.RayCast({0, 0, 0}, {0, 0, 1}, 100, hit, true));
    // The fog's face is at 1.5, ahead of the near box, so it becomes the nearest hit as soon as
    // triggers count.
    EXPECT_EQ(hit.collider->Object().Name(), "Fog");
    // The reach of 4 ends short of the face at 4.5, and the fog in between is skipped.
    EXPECT_FALSE(physics.RayCast({0, 0, 0}, {0, 0, 1}, 4, hit));
    EXPECT_FALSE(physics.RayCast({0, 0, 0}, {0, 0, -1}, 100, hit));
}

TEST_F(PhysicsWorldRays, RayCastSeesAColliderMovedSinceTheLastStep) {
    SceneObject& crate = Box("Crate", {0, 0, 5}, glm::vec3(1));
    RunSteps();
    Place(crate, {3, 0, 5});
    RayHit hit;
    // No step runs between the move and the rays, so the world must take in the new place when the
    // ray is cast. The old place has to be empty as well.
    EXPECT_FALSE(physics.RayCast({0, 0, 0}, {0, 0, 1}, 100, hit));
    EXPECT_TRUE(physics.RayCast({3, 0, 0}, {0, 0, 1}, 100, hit));
}

TEST_F(PhysicsWorldRays, RayCastWithoutADirectionWarnsAndMisses) {
    LogCapture log;
    Box("Crate", {0, 0, 0}, glm::vec3(1));
    RayHit hit;
    // A zero vector cannot be brought to unit length, so the call answers with a miss and a
    // warning even though a crate stands ahead.
    EXPECT_FALSE(physics.RayCast({0, 0, -5}, {0, 0, 0}, 100, hit));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "RayCast needs a direction"));
}

TEST(PhysicsWorld, IsReachableFromTheRunningEngineWhileItLives) {
    HeadlessRunner runner;
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
    {
        // The inner scope ends the world before the runner, so the check after it sees an engine
        // still alive with no current world.
        PhysicsWorld physics(runner.GetEngine());
        EXPECT_EQ(PhysicsWorld::Current(), &physics);
        EXPECT_EQ(PhysicsWorld::Of(runner.GetEngine()), &physics);
    }
    EXPECT_EQ(PhysicsWorld::Current(), nullptr);
}

TEST(PhysicsWorld, AColliderInAnEngineWithoutAWorldLogsAnError) {
    LogCapture log;
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Bare");
    // No frame is run: adding the collider is enough to log the error, so the capture has to exist
    // before this.
    scene.CreateObject("Crate").Add<BoxCollider>();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the collider on 'Crate' takes part in nothing"));
}

TEST(PhysicsWorld, CollidersOutliveAWorldDestroyedBeforeThem) {
    HeadlessRunner runner(0.02f);
    Scene& scene = runner.GetEngine().scenes.CreateScene("Order");
    SceneObject& crate = scene.CreateObject("Crate");
    {
        // The world ends with this scope while the crate and its collider live on in the runner's
        // scene.
        PhysicsWorld physics(runner.GetEngine());
        crate.Add<BoxCollider>();
        runner.RunFrames(1);
        EXPECT_TRUE(crate.Find<Collider>()->InWorld());
    }
    EXPECT_FALSE(crate.Find<Collider>()->InWorld());
    // Deactivating a collider would take it out of its world, which is gone by now. Nothing is
    // compared here; the test passes if this and the last frame run through.
    crate.Activate(false);
    runner.RunFrames(1);
}

}  // namespace
}  // namespace engine::test
