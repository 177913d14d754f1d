/*
 * Places a joint relative to a target and checks its pose after physics steps. Each step first
 * turns the joint towards the target, then sets its position to the target's plus the offset
 * turned by that new rotation.
 */
#include "Scripts/Saw/SawJoint.h"

#include <gtest/gtest.h>

#include "tests/Scripts/Saw/SawTestScene.h"

namespace saw_testing {
namespace {

class SawJointTest : public SawScene {
protected:
    Saw::SawJoint& Joint(const glm::vec3& offset, bool withTarget) {
        // The target object exists in either case; the flag decides only whether the joint is
        // given it.
        target = &scene.CreateObject("Target");
        target->GetTransform().SetPosition({2, 0.5f, 2});
        Build("Joint", {0, 0.5f, 0}, [&](engine::SceneObject& o) {
            joint = &o.Add<Saw::SawJoint>();
            joint->offset = offset;
            if (withTarget) joint->target = &target->GetTransform();
        });
        return *joint;
    }

    engine::SceneObject* target = nullptr;
    Saw::SawJoint* joint = nullptr;
};

TEST_F(SawJointTest, EachStepAimsAtTheTargetAndStandsAtTheTurnedOffsetFromIt) {
    Joint(Saw::SawJoint().offset, true);  // the default offset
    runner.RunFrames(2);  // physics-step callbacks begin after the first frame
    const engine::Transform& t = joint->GetTransform();
    // Looked along +X+Z, then placed one unit back from the target along that line.
    const glm::vec3 along = glm::normalize(glm::vec3(1, 0, 1));
    EXPECT_NEAR(glm::length(t.Forward() - along), 0.0f, 1e-5f);
    EXPECT_NEAR(glm::length(t.Position() - (glm::vec3(2, 0.5f, 2) - along)), 0.0f, 1e-5f);

    target->GetTransform().SetPosition({2, 0.5f, 5});
    runner.RunFrames(1);
    // The new aim starts from where the joint stood, about (1.29, 0.5, 1.29), and the joint lands
    // near (1.81, 0.5, 4.02), one unit short of the target.
    EXPECT_NEAR(glm::length(t.Position() - target->GetTransform().Position()), 1.0f, 1e-5f);
    EXPECT_NEAR(glm::length(glm::normalize(target->GetTransform().Position() - t.Position()) - t.Forward()), 0.0f,
                1e-5f);
    const glm::vec3 steady = t.Position();
    // Once behind the target on its own line of sight, aiming again gives the same direction, so
    // further steps change nothing.
    runner.RunFrames(5);
    EXPECT_NEAR(glm::length(t.Position() - steady), 0.0f, 1e-5f) << "it holds its place behind the target";
}

TEST_F(SawJointTest, WithoutATargetItRests) {
    // A nonzero offset is given so that applying it without a target would visibly move the joint.
    Joint({0, 0, -1}, false);
    runner.RunFrames(3);
    EXPECT_EQ(joint->GetTransform().Position(), glm::vec3(0, 0.5f, 0));
    EXPECT_EQ(joint->trans, &joint->GetTransform());
}

}  // namespace
}  // namespace saw_testing
