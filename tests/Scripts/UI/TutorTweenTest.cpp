/*
 * Checks the path of the hint first as a bare function of time, against points worked out by hand,
 * and then on objects in a running scene. There the position should equal the starting position
 * plus OffsetAt for the time since the scene was loaded, whether the object has a UiRect or just a
 * transform. The time is read after the frames have run, so the expected and the actual position
 * belong to the same moment.
 */
#include "Scripts/UI/TutorTween.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

namespace {

using UI::TutorTween;

constexpr float Frame = 1.0f / 60.0f;

TEST(TutorTween, TracesASidewaysFigureOfEightAtTheDefaults) {
    TutorTween hint;
    // The points fit x = 180 sin(3.5 t) and y = -75 sin(7 t); y swings twice while x swings once,
    // which makes the eight. At loop / 8 the angles are a quarter and a half of pi, giving x of
    // about 127.3 and y of -75.
    const float loop = 4.0f * glm::pi<float>() / 7.0f;  // about 1.8 s
    struct Case {
        float t;
        glm::vec2 offset;
    } cases[] = {
        {0.0f, {0.0f, 0.0f}},
        {loop / 8.0f, {180.0f * std::sin(glm::pi<float>() / 4.0f), -75.0f}},  // the upper right lobe
        {loop / 4.0f, {180.0f, 0.0f}},                                       // the far right, crossing back
        {3.0f * loop / 8.0f, {180.0f * std::sin(3.0f * glm::pi<float>() / 4.0f), 75.0f}},
        {loop / 2.0f, {0.0f, 0.0f}},  // through the centre again
        {3.0f * loop / 4.0f, {-180.0f, 0.0f}},
        {loop, {0.0f, 0.0f}},
    };
    for (const Case& c : cases) {
        const glm::vec3 got = hint.OffsetAt(c.t);
        EXPECT_NEAR(got.x, c.offset.x, 0.01f) << "t " << c.t;
        EXPECT_NEAR(got.y, c.offset.y, 0.01f) << "t " << c.t;
        EXPECT_EQ(got.z, 0.0f);
    }
}

TEST(TutorTween, MovesTheHintAroundWhereItStoodOnItsFirstFrame) {
    engine::HeadlessRunner runner{Frame};
    engine::UiSystem ui{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Tutor");
    engine::SceneObject& canvas = scene.CreateObject("TutorCanvas");
    canvas.Add<engine::Canvas>();
    engine::SceneObject& hand = scene.CreateObject("Hand", &canvas.GetTransform());
    auto& rect = hand.Add<engine::UiRect>();
    rect.SetPosition({0.0f, 640.0f});
    auto& hint = hand.Add<TutorTween>();
    hint.xScale = 100.0f;
    hint.yScale = 40.0f;

    double extremeX = 0.0;
    for (int i = 0; i < 120; ++i) {
        runner.RunFrames(1);
        const float t = static_cast<float>(runner.GetEngine().clock.TimeSinceSceneLoad());
        // The start must stay what it was in the first frame although the hint moves the
        // rectangle; taking it anew each frame would add the offsets up.
        ASSERT_EQ(hint.startPos, glm::vec3(0.0f, 640.0f, 0.0f));
        const glm::vec3 expected = hint.startPos + hint.OffsetAt(t);
        EXPECT_NEAR(rect.Position().x, expected.x, 1e-3f);
        EXPECT_NEAR(rect.Position().y, expected.y, 1e-3f);
        extremeX = std::max(extremeX, static_cast<double>(std::abs(rect.Position().x)));
    }
    // 120 frames of 1/60 s make 2 s, against a loop of about 1.8 s. Frames seldom hit the peak
    // exactly, hence the tolerance of 1.
    EXPECT_NEAR(extremeX, 100.0, 1.0);  // two seconds cover a whole loop
}

TEST(TutorTween, MovesAnObjectWithoutARectangleByItsTransform) {
    engine::HeadlessRunner runner{Frame};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Tutor");
    engine::SceneObject& marker = scene.CreateObject("Marker");
    marker.GetTransform().SetLocalPosition({2.0f, 1.0f, 3.0f});
    auto& hint = marker.Add<TutorTween>();
    // About half a second in, the hint is near its far right, so an object that never moved would
    // fail the check on x.
    runner.RunFrames(30);
    const float t = static_cast<float>(runner.GetEngine().clock.TimeSinceSceneLoad());
    const glm::vec3 expected = glm::vec3(2.0f, 1.0f, 3.0f) + hint.OffsetAt(t);
    const glm::vec3 got = marker.GetTransform().LocalPosition();
    EXPECT_NEAR(got.x, expected.x, 1e-3f);
    EXPECT_NEAR(got.y, expected.y, 1e-3f);
    // The offset has no depth, so the z the object started with is kept.
    EXPECT_FLOAT_EQ(got.z, 3.0f);
}

}  // namespace
