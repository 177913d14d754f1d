/*
 * Moves objects along waypoints through the path component and checks their place after set times.
 * The path starts where the object stands, and the waypoints follow from there. Most tests let it
 * start by itself; one puts a driver component in charge, which holds the path until it is told to
 * play. Fields are set right after the component is added and before the first frame is run.
 */
#include "engine/tween/PathTween.h"

#include "tests/engine/tween/TweenTestWorld.h"

namespace engine::test {
namespace {

using PathTweens = TweenWorld;

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-3f);
    EXPECT_NEAR(actual.y, expected.y, 1e-3f);
    EXPECT_NEAR(actual.z, expected.z, 1e-3f);
}

// A saw that drives its path the way a room's hazards do: no automatic start or kill, paused until played.
class PathSaw : public Component {
public:
    PathTween* path = nullptr;
    // Relies on the path component being on the object already, so it has to be added before this
    // one. Keeping the tween when done is what makes a later Restart possible.
    void OnCreated() override {
        path = Find<PathTween>();
        path->autoPlay = false;
        path->keepWhenDone = true;
        path->Pause();
    }
};

class PathTweensOnAnObject : public PathTweens {
protected:
    SceneObject& saw = Make("Saw", {0, 0, 0});
    Transform& t = saw.GetTransform();

    // Out along x for 4 m and back along z: 8 m in all.
    PathTween& AddPath(float duration, int loops, LoopType type) {
        PathTween& path = saw.Add<PathTween>();
        // The object's own place is the first point and is not listed. With a linear ease and a
        // duration of 1 s, a quarter of a second covers 2 m.
        path.waypoints = {{4, 0, 0}, {4, 0, 4}};
        path.duration = duration;
        path.ease = Ease::Linear;
        path.loops = loops;
        path.loopType = type;
        return path;
    }
};

// After 1.25 s the second loop is a quarter through, at 2 m again. At 2.25 s both loops are over
// and the object rests on the last waypoint, not on the start.
TEST_F(PathTweensOnAnObject, RestartLoopsJumpBackToTheStart) {
    AddPath(1.0f, 2, LoopType::Restart);
    RunSeconds(0.25f);
    ExpectNear(t.Position(), {2, 0, 0});
    RunSeconds(1.0f);  // a quarter into the second loop
    ExpectNear(t.Position(), {2, 0, 0});
    RunSeconds(1.0f);
    ExpectNear(t.Position(), {4, 0, 4});
}

// After 0.75 s the object is 6 m out, at (4, 0, 2). At 1.25 s it has turned at 8 m and come back 2
// m, which is the same place; at 2 s it is home.
TEST_F(PathTweensOnAnObject, BackAndForthLoopsRetraceThePath) {
    AddPath(1.0f, -1, LoopType::BackAndForth);
    RunSeconds(0.75f);
    ExpectNear(t.Position(), {4, 0, 2});
    RunSeconds(0.5f);  // 0.25 s into the way back
    ExpectNear(t.Position(), {4, 0, 2});
    RunSeconds(0.5f);
    ExpectNear(t.Position(), {2, 0, 0});
    RunSeconds(0.25f);  // back at the start, and out again
    ExpectNear(t.Position(), {0, 0, 0});
    RunSeconds(0.25f);
    ExpectNear(t.Position(), {2, 0, 0});
}

TEST_F(PathTweensOnAnObject, CodeCanHoldItUntilPlayedAndPauseItWhereItStands) {
    PathTween& path = AddPath(1.0f, 1, LoopType::Restart);
    PathSaw& driver = saw.Add<PathSaw>();
    RunSeconds(0.5f);
    ExpectNear(t.Position(), {0, 0, 0});
    // Holding the path before its start leaves no active tween, so the object is not touched at
    // all.
    EXPECT_FALSE(path.GetTween().IsActive());

    path.Play();
    RunSeconds(0.25f);
    ExpectNear(t.Position(), {2, 0, 0});
    driver.path->Pause();
    RunSeconds(0.5f);
    ExpectNear(t.Position(), {2, 0, 0});
    path.Play();
    // Only 0.75 s were left after the pause, so this run passes the end.
    RunSeconds(1.0f);
    ExpectNear(t.Position(), {4, 0, 4});
    // Kept when done: it can be played again from its start.
    EXPECT_TRUE(path.GetTween().IsComplete());
    path.Restart();
    // Half of the 8 m is the corner, which shows that the path began again from its start and not
    // from where the object lay.
    RunSeconds(0.5f);
    ExpectNear(t.Position(), {4, 0, 0});
}

TEST_F(PathTweens, LocalWaypointsFollowTheParent) {
    SceneObject& base = Make("Base", {10, 0, 0});
    SceneObject& blade = Make("Blade");
    blade.GetTransform().SetParent(&base.GetTransform(), false);
    PathTween& path = blade.Add<PathTween>();
    path.waypoints = {{0, 0, 2}};
    path.space = Space::Local;
    path.ease = Ease::Linear;
    RunSeconds(0.5f);
    // Moved halfway through: the end must have x from the parent's new place and z from the path.
    // Waypoints fixed in the world at the start would give x = 10.
    base.GetTransform().SetPosition({20, 0, 0});
    RunSeconds(0.5f);
    ExpectNear(blade.GetTransform().Position(), {20, 0, 2});
}

TEST_F(PathTweens, KilledWithItsObject) {
    SceneObject& saw = Make("Saw");
    PathTween& path = saw.Add<PathTween>();
    path.waypoints = {{1, 0, 0}};
    // Loops without end, so nothing but the destruction of the object can stop it.
    path.loops = -1;
    RunFrames(2);
    // A handle of its own, because the component goes with the object and can't be asked
    // afterwards.
    Tween tween = path.GetTween();
    EXPECT_TRUE(tween.IsPlaying());
    Destroy(saw);
    RunFrames(2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(tweens.ActiveCount(), 0u);
}

// The mistake is logged with the object's name, and the object stays where it was placed.
TEST_F(PathTweens, APathWithoutWaypointsIsReported) {
    SceneObject& saw = Make("Saw", {1, 2, 3});
    saw.Add<PathTween>();
    RunFrames(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "PathTween on 'Saw': no waypoints"));
    ExpectNear(saw.GetTransform().Position(), {1, 2, 3});
}

}  // namespace
}  // namespace engine::test
