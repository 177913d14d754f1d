/*
 * Checks how a LineRenderer turns its points into a flat ribbon mesh. BuildRibbon makes a pair of
 * vertices per point for a given eye position, and Ribbon keeps a mesh whose version shows whether
 * it was rebuilt. The tests change the line's fields directly and then ask for the ribbon again.
 */
#include "engine/render/LineRenderer.h"

#include <gtest/gtest.h>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

namespace engine {
namespace {

// Members are built in the order they are declared: the scene comes from the runner and the line
// from the scene, so this order must stay.
class LineRendererTest : public ::testing::Test {
protected:
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Lines");
    LineRenderer& line = scene.CreateObject("Path").Add<LineRenderer>();
};

TEST_F(LineRendererTest, PointsAreSetByCountAndIndex) {
    LogCapture log;
    line.SetPositionCount(3);
    line.SetPosition(0, {1, 0, 0});
    line.SetPosition(2, {3, 0, 0});
    EXPECT_EQ(line.PositionCount(), 3);
    // Point 1 was never set, so growing the count must fill new points with zeros.
    EXPECT_EQ(line.GetPosition(1), glm::vec3(0.0f));
    EXPECT_EQ(line.GetPosition(2), glm::vec3(3, 0, 0));
    // With three points the valid indices are 0 to 2; setting one past the end is an error and
    // does not grow the line.
    line.SetPosition(3, {9, 9, 9});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Line on Path has no point 3 (3 points)"));
    line.SetPositionCount(1);
    EXPECT_EQ(line.GetPosition(0), glm::vec3(1, 0, 0)) << "shrinking keeps the first points";
}

TEST_F(LineRendererTest, TheRibbonKeepsItsWidthAlongStraightsAndRoundCorners) {
    line.width = 0.25f;
    line.facing = LineFacing::Up;
    line.positions = {{0, 0, 0}, {2, 0, 0}, {2, 0, 2}};
    const MeshData d = line.BuildRibbon({0, 10, 0});
    // Three points give three pairs, and the two segments between them take two triangles each: 2
    // * 2 * 3 = 12 indices.
    ASSERT_EQ(d.positions.size(), 6u);
    EXPECT_EQ(d.indices.size(), 12u);
    EXPECT_NEAR(glm::distance(d.positions[0], d.positions[1]), 0.25f, 1e-5f);
    EXPECT_NEAR(glm::distance(d.positions[4], d.positions[5]), 0.25f, 1e-5f);
    // At the right-angle corner the pair is spread so both segments stay 0.25 wide.
    EXPECT_NEAR(glm::distance(d.positions[2], d.positions[3]), 0.25f * std::sqrt(2.0f), 1e-4f);
    for (const glm::vec3& p : d.positions) EXPECT_EQ(p.y, 0.0f) << "lying flat";
    for (const glm::vec3& n : d.normals) EXPECT_EQ(n, glm::vec3(0, 1, 0));
    EXPECT_EQ(d.Validate(), "");
}

TEST_F(LineRendererTest, ACameraFacingRibbonTurnsItsFaceToTheViewer) {
    line.positions = {{0, 0, 0}, {0, 0, 4}};
    const glm::vec3 eye(5.0f, 0.0f, 2.0f);
    const MeshData d = line.BuildRibbon(eye);
    // The line runs along z and the eye looks at it along x, so a width at right angles to both
    // can only run along y.
    const glm::vec3 across = d.positions[1] - d.positions[0];
    EXPECT_NEAR(std::abs(across.y), line.width, 1e-5f) << "seen from the side, the width runs up";
    EXPECT_NEAR(across.x, 0.0f, 1e-5f);
}

TEST_F(LineRendererTest, TheKeptRibbonIsRebuiltOnlyWhenSomethingChanged) {
    line.facing = LineFacing::Up;
    line.positions = {{0, 0, 0}, {1, 0, 0}};
    const auto& ribbon = line.Ribbon({0, 5, 0});
    const uint64_t version = ribbon->Version();
    line.Ribbon({3, 5, 3});
    EXPECT_EQ(ribbon->Version(), version) << "a flat line does not care where the camera is";
    // The point goes straight into the list with no setter call, so Ribbon itself has to notice
    // the change.
    line.positions.push_back({1, 0, 1});
    EXPECT_GT(line.Ribbon({3, 5, 3})->Version(), version);
    EXPECT_EQ(line.Ribbon({3, 5, 3})->VertexCount(), 6);
}

TEST_F(LineRendererTest, LocalPointsMoveWithTheObjectAndLoopsClose) {
    line.worldSpace = false;
    line.loop = true;
    line.facing = LineFacing::Up;
    line.positions = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    line.GetTransform().SetPosition({10, 0, 0});
    const MeshData d = line.BuildRibbon({0, 5, 0});
    ASSERT_EQ(d.positions.size(), 8u) << "the first point again at the end";
    // The middle of a pair is the point it came from: local x 0, moved by the object to 10.
    EXPECT_NEAR((d.positions[0].x + d.positions[1].x) * 0.5f, 10.0f, 1e-5f);
    // Vertices 6 and 7 are the closing pair, and matching the first pair leaves no gap where the
    // loop meets.
    EXPECT_EQ(d.positions[0], d.positions[6]);
}

TEST_F(LineRendererTest, FewerThanTwoPointsDrawNothing) {
    // A single point has no direction to lay a width across.
    line.positions = {{1, 2, 3}};
    EXPECT_TRUE(line.BuildRibbon({0, 0, 0}).positions.empty());
}

}  // namespace
}  // namespace engine
