/*
 * Checks that a line takes its points' world positions once, at creation, and takes them again
 * only when Rebuild is called.
 */
#include "Scripts/Missions/LineRendererWrap.h"

#include <glm/glm.hpp>

#include "engine/render/LineRenderer.h"
#include "tests/Scripts/MechanismTestScene.h"

namespace {

class LineRendererWrapTest : public mechanism_testing::MechanismScene {
protected:
    // The position is local, so under a parent the point's world place also depends on that
    // parent.
    engine::Transform& Point(const glm::vec3& at, engine::Transform* parent = nullptr) {
        engine::SceneObject& object = scene.CreateObject("Point", parent);
        object.GetTransform().SetLocalPosition(at);
        return object.GetTransform();
    }
};

TEST_F(LineRendererWrapTest, LaysTheLineThroughThePointsWorldPositionsWhenCreatedAndNotAfter) {
    engine::SceneObject& holder = scene.CreateObject("Holder");
    holder.GetTransform().SetPosition({10.0f, 0.0f, 0.0f});
    engine::Transform& a = Point({1.0f, 0.0f, 2.0f});
    engine::Transform& b =
        Point({3.0f, 0.0f, 2.0f}, &holder.GetTransform());  // a child: its world place counts
    engine::Transform& c = Point({3.0f, 0.5f, -4.0f});

    engine::SceneObject& object = scene.CreateObject("Line");
    object.Activate(false);
    auto& line = object.Add<engine::LineRenderer>();
    // A count that differs from the number of points, so the 3 expected below can only come from
    // the wrap.
    line.SetPositionCount(7);
    auto& wrap = object.Add<Missions::LineRendererWrap>();
    wrap.lineRenderer = &line;
    wrap.points = {&a, &b, &c};
    object.Activate(true);

    ASSERT_EQ(line.PositionCount(), 3);
    EXPECT_EQ(line.GetPosition(0), glm::vec3(1.0f, 0.0f, 2.0f));
    // The holder's 10 plus the child's local 3; using local positions would give 3.
    EXPECT_EQ(line.GetPosition(1), glm::vec3(13.0f, 0.0f, 2.0f));
    EXPECT_EQ(line.GetPosition(2), glm::vec3(3.0f, 0.5f, -4.0f));

    a.SetPosition({-5.0f, 0.0f, 0.0f});
    // Frames pass after the move, so a line updated per frame would show the new place here.
    runner.RunFrames(2);
    EXPECT_EQ(line.GetPosition(0), glm::vec3(1.0f, 0.0f, 2.0f)) << "the line does not follow its points";
    wrap.Rebuild();
    EXPECT_EQ(line.GetPosition(0), glm::vec3(-5.0f, 0.0f, 0.0f));
}

}  // namespace
