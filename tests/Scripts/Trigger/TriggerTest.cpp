/*
 * Tests when a trigger volume raises its event, by moving a visitor between a point inside it and
 * one outside. The fixture counts the events in a single counter, and the tests compare that
 * counter after moves, tag changes, destruction and reactivation. A move has no effect on the
 * count until a frame has run, so the moving helper always runs one.
 */
#include "Scripts/Trigger/Trigger.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"

namespace {

class TriggerTest : public ::testing::Test {
protected:
    // Members are initialised before this body, so the runner, physics world and scene already
    // exist. The visitor ends up outside with one frame run, and tests start from a count of zero.
    TriggerTest() {
        engine::SceneObject& volume = scene.CreateObject("EndTrigger");
        auto& sphere = volume.Add<engine::SphereCollider>();
        sphere.isTrigger = true;
        trigger = &volume.Add<Trigger>();
        trigger->OnTriggered.Subscribe([this] { ++fired; });
        visitor = &scene.CreateObject("Visitor");
        visitor->Add<engine::SphereCollider>().radius = 0.3f;
        visitor->Add<engine::RigidBody>().kinematic = true;
        MoveVisitor(Outside);
    }

    void MoveVisitor(const glm::vec3& at) {
        visitor->GetTransform().SetPosition(at);
        runner.RunFrames(1);
    }

    static constexpr glm::vec3 Inside{0.0f, 0.0f, 0.0f};
    static constexpr glm::vec3 Outside{0.0f, 0.0f, 5.0f};

    // Declaration order matters: the physics world and the scene are both built from this runner,
    // so it has to come first.
    engine::HeadlessRunner runner{0.02f};
    engine::PhysicsWorld physics{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Room");
    Trigger* trigger = nullptr;
    engine::SceneObject* visitor = nullptr;
    int fired = 0;
};

struct TagCase {
    std::string filter;
    std::string visitorTag;
    int expected;
};

void PrintTo(const TagCase& c, std::ostream* out) {
    *out << "filter \"" << c.filter << "\", visitor \"" << c.visitorTag << "\"";
}

class TagFilter : public TriggerTest, public ::testing::WithParamInterface<TagCase> {};

TEST_P(TagFilter, FiresOnlyForTheWantedTag) {
    trigger->tag = GetParam().filter;
    visitor->SetTag(GetParam().visitorTag);
    MoveVisitor(Inside);
    EXPECT_EQ(fired, GetParam().expected);
}

// An empty filter accepts any tag, even an empty one. A filter that is set needs an exact match,
// including case: "Player" does not accept "player".
INSTANTIATE_TEST_SUITE_P(Table, TagFilter,
                         ::testing::Values(TagCase{"", "Player", 1}, TagCase{"", "Saw", 1},
                                           TagCase{"", "", 1}, TagCase{"Player", "Player", 1},
                                           TagCase{"Player", "Saw", 0}, TagCase{"Player", "player", 0}));

TEST_F(TriggerTest, FiresAgainAtEveryEntryAndNeverOnLeaving) {
    MoveVisitor(Inside);
    EXPECT_EQ(fired, 1);
    // Three more frames inside add nothing, so the event belongs to the entry and not to the stay.
    runner.RunFrames(3);
    MoveVisitor(Outside);
    EXPECT_EQ(fired, 1);
    MoveVisitor(Inside);
    EXPECT_EQ(fired, 2);
}

TEST_F(TriggerTest, ADestroyedTriggerCallsNoSubscriberAgain) {
    engine::Destroy(trigger->Object());
    // The frame lets the destruction finish before the visitor moves in. The trigger pointer must
    // not be used after this.
    runner.RunFrames(1);
    MoveVisitor(Inside);
    EXPECT_EQ(fired, 0);
}

TEST_F(TriggerTest, AnInactiveTriggerObjectIsSwitchedOff) {
    trigger->Object().Activate(false);
    MoveVisitor(Inside);
    EXPECT_EQ(fired, 0);
    // The visitor is already inside and does not move again, yet the first frame after activation
    // counts as an entry.
    trigger->Object().Activate(true);  // the exit door opens
    runner.RunFrames(1);
    EXPECT_EQ(fired, 1);
}

}  // namespace
