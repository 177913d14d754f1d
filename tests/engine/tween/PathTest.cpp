/*
 * Checks the function that turns a share of a path into a point, for straight and curved paths.
 * Shares are measured along the path's length, not by counting points, and the tests cover shares
 * out of range and paths that have no length to divide by.
 */
#include "engine/tween/Path.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

void ExpectNear(const glm::vec3& actual, const glm::vec3& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
    EXPECT_NEAR(actual.z, expected.z, 1e-4f);
}

// An L of length 4: one unit along x, then three up.
const std::vector<glm::vec3> Ell{{0, 0, 0}, {1, 0, 0}, {1, 3, 0}};

// On the L of length 4, share 0.5 is 2 units along: one to the corner and one up, so (1, 1, 0).
// Shares below 0 or above 1 are held at the ends.
TEST(Path, LinearPointsArePlacedByLength) {
    struct Case {
        float share;
        glm::vec3 expected;
    };
    for (const Case& c :
         {Case{0.0f, {0, 0, 0}}, Case{0.125f, {0.5f, 0, 0}}, Case{0.25f, {1, 0, 0}}, Case{0.5f, {1, 1, 0}},
          Case{1.0f, {1, 3, 0}}, Case{-1.0f, {0, 0, 0}}, Case{2.0f, {1, 3, 0}}}) {
        SCOPED_TRACE(c.share);
        ExpectNear(PointOnPath(Ell, c.share, PathType::Linear), c.expected);
    }
}

TEST(Path, ACurvedPathPassesThroughEveryPoint) {
    ExpectNear(PointOnPath(Ell, 0.0f, PathType::CatmullRom), Ell[0]);
    ExpectNear(PointOnPath(Ell, 0.25f, PathType::CatmullRom), Ell[1]);
    ExpectNear(PointOnPath(Ell, 1.0f, PathType::CatmullRom), Ell[2]);
    // Between the points it bends away from the straight segments.
    const glm::vec3 mid = PointOnPath(Ell, 0.625f, PathType::CatmullRom);
    // Share 0.625 is 2.5 units, halfway up the second leg, where a straight path would have x at
    // exactly 1.
    EXPECT_GT(mid.x, 1.0f);
}

// No points give the origin; one point, or two equal ones, give that point instead of dividing by
// a zero length.
TEST(Path, PathsWithoutLengthStayOnTheirFirstPoint) {
    ExpectNear(PointOnPath(std::vector<glm::vec3>{}, 0.5f, PathType::Linear), {0, 0, 0});
    ExpectNear(PointOnPath(std::vector<glm::vec3>{{2, 2, 2}}, 0.5f, PathType::CatmullRom), {2, 2, 2});
    ExpectNear(PointOnPath(std::vector<glm::vec3>{{2, 2, 2}, {2, 2, 2}}, 0.7f, PathType::Linear), {2, 2, 2});
}

// The repeats add no length: the total is 2, so share 0.5 lies at x = 1.
TEST(Path, RepeatedPointsAreSkipped) {
    const std::vector<glm::vec3> points{{0, 0, 0}, {0, 0, 0}, {2, 0, 0}, {2, 0, 0}};
    ExpectNear(PointOnPath(points, 0.5f, PathType::Linear), {1, 0, 0});
    ExpectNear(PointOnPath(points, 1.0f, PathType::Linear), {2, 0, 0});
}

}  // namespace
}  // namespace engine
