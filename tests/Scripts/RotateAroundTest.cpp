/*
 * Checks that an object circles a vertical axis through x = 0, z = 0 and turns by the same angle.
 * The table gives a start, a speed in degrees per second and a duration, and each case compares
 * the final position and forward direction. A separate test stops the clock and expects no
 * movement.
 */
#include "Scripts/RotateAround.h"

#include <ostream>

#include <glm/gtc/epsilon.hpp>

#include "tests/Scripts/MechanismTestScene.h"

namespace {

struct OrbitCase {
    glm::vec3 start;
    float speed;
    float seconds;
    glm::vec3 end;
    glm::vec3 forward;
};

// gtest finds this function through the type's namespace and uses it to describe a failing case;
// without it the struct would be printed as raw bytes.
void PrintTo(const OrbitCase& c, std::ostream* out) {
    *out << "from (" << c.start.x << ", " << c.start.y << ", " << c.start.z << ") at " << c.speed
         << " deg/s for " << c.seconds << " s";
}

class Orbit : public mechanism_testing::MechanismScene, public ::testing::WithParamInterface<OrbitCase> {};

TEST_P(Orbit, CirclesTheAxisThroughTheFixedPointAndTurnsWithIt) {
    const OrbitCase& c = GetParam();
    engine::SceneObject& object = scene.CreateObject("Spinner");
    object.GetTransform().SetPosition(c.start);
    object.Add<RotateAround>().rotationSpeed = c.speed;
    RunSeconds(c.seconds);
    const engine::Transform& t = object.GetTransform();
    // The tolerance allows for the rounding that builds up over many frames. In the third case 45
    // degrees per second for 4 seconds make half a turn: x goes from 3 to -3, the height stays,
    // and forward goes from +z to -z.
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Position(), c.end, 1e-3f)))
        << t.Position().x << ", " << t.Position().y << ", " << t.Position().z;
    EXPECT_TRUE(glm::all(glm::epsilonEqual(t.Forward(), c.forward, 1e-3f)))
        << t.Forward().x << ", " << t.Forward().y << ", " << t.Forward().z;
}

// Positive speeds turn +z towards +x; an object on the axis only turns in place.
INSTANTIATE_TEST_SUITE_P(Table, Orbit,
                         ::testing::Values(OrbitCase{{0, 0, 2}, 90.0f, 1.0f, {2, 0, 0}, {1, 0, 0}},
                                           OrbitCase{{0, 1, 2}, -90.0f, 1.0f, {-2, 1, 0}, {-1, 0, 0}},
                                           OrbitCase{{3, -4.5f, 0}, 45.0f, 4.0f, {-3, -4.5f, 0}, {0, 0, -1}},
                                           OrbitCase{{0, -4.5f, 0}, 90.0f, 1.0f, {0, -4.5f, 0}, {1, 0, 0}},
                                           OrbitCase{{1, 0, 0}, 0.0f, 1.0f, {1, 0, 0}, {0, 0, 1}}));

TEST(RotateAroundTime, StandsStillWhileTheGameIsPaused) {
    engine::HeadlessRunner runner{0.02f};
    engine::SceneObject& object = runner.GetEngine().scenes.CreateScene("Room").CreateObject("Spinner");
    object.GetTransform().SetPosition({0, 0, 2});
    object.Add<RotateAround>().rotationSpeed = 90.0f;
    // At normal speed ten frames of 0.02 s would turn the object by 18 degrees and move it to
    // about x = 0.62, far outside the tolerance.
    runner.GetClock().timeScale = 0.0f;
    runner.RunFrames(10);
    EXPECT_TRUE(glm::all(glm::epsilonEqual(object.GetTransform().Position(), glm::vec3(0, 0, 2), 1e-6f)));
}

}  // namespace
