/*
 * Sorts a floor's triangles into those a caster's shadow can reach and the rest, and checks that
 * split by independent geometry. The fixture builds the triangle list from a mesh and its model
 * matrix; a test classifies it against widened caster boxes and the light's slant, then reads the
 * order, whose first part is the reachable one. Sample points of the caster are carried along the
 * light to the floor, and the triangle they hit must be in that part. Building comes before
 * classifying, and a moved floor needs both again. The last test asks which draw batches are split
 * this way at all.
 */
#include "engine/render/TriangleReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BuiltInMeshes.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShadowReach.h"
#include "tests/engine/render/GridMesh.h"

namespace engine {
namespace {

// A sun from the south-west and high, as in the game's rooms.
const glm::vec3 Sun = glm::normalize(glm::vec3(0.3f, -0.87f, 0.39f));
// Sideways shift in x and z for one metre of fall. The length of Sun cancels out, so this is 0.3 /
// 0.87 = 0.345 and 0.39 / 0.87 = 0.448: a point 1 m above the floor throws its shadow that far to
// the north-east. The light must point down, or the division has no useful result.
const glm::vec2 Slant = glm::vec2(Sun.x, Sun.z) / -Sun.y;
constexpr float Margin = 0.06f;  // four texels of a 1024 map over a room

// Grows a box by the margin on both sides of each axis. Casters are widened before Classify, and
// the shadow check widens its box too, so the border of the shadow is tested and not just its
// core.
Bounds Widened(const Bounds& b) { return {b.min - glm::vec3(Margin), b.max + glm::vec3(Margin)}; }

// The room's floor: 13 x 13 one-metre cells, 5 mm up.
class TriangleReachTest : public ::testing::Test {
protected:
    void SetUp() override { Place(glm::translate(glm::mat4(1.0f), {0.0f, 0.005f, 0.0f})); }
    // Keeps the matrix and the triangle list in step. TriangleAt places the corners with the
    // matrix while the list holds what was built from it, so changing one without the other would
    // compare two different floors.
    void Place(const glm::mat4& m) {
        model = m;
        triangles.Build(*floor, 0, model);
    }
    // The triangle of the floor (by its place in the mesh) under a floor point, or -1.
    int TriangleAt(const glm::vec3& p) const {
        const auto& positions = floor->Positions();
        const auto& indices = floor->Indices();
        for (std::size_t t = 0; t * 3 < indices.size(); ++t) {
            std::array<glm::vec2, 3> v;
            for (int k = 0; k < 3; ++k) {
                const glm::vec3 w(model * glm::vec4(positions[indices[3 * t + k]], 1.0f));
                v[static_cast<std::size_t>(k)] = {w.x, w.z};
            }
            // Cross product of the edge from a to b with the line from a to the point, seen from
            // above. Its sign tells on which side of the edge the point lies.
            auto side = [&](int a, int b) {
                const glm::vec2 e = v[static_cast<std::size_t>(b)] - v[static_cast<std::size_t>(a)];
                const glm::vec2 q = glm::vec2(p.x, p.z) - v[static_cast<std::size_t>(a)];
                return e.x * q.y - e.y * q.x;
            };
            const float s0 = side(0, 1), s1 = side(1, 2), s2 = side(2, 0);
            // Three equal signs mean the point is inside; both signs are accepted, so the winding
            // of the mesh does not matter. Zero counts as inside, so a point on a shared edge goes
            // to the triangle that comes first in the mesh.
            if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) return static_cast<int>(t);
        }
        return -1;
    }
    // Triangles (by their place in the mesh) in the order's reachable part.
    std::vector<bool> Reachable() const {
        std::vector<bool> out(floor->Indices().size() / 3, false);
        const auto order = triangles.Order();
        // The count is in indices, not triangles, hence the steps of three. The flags are set by
        // place in the mesh, because the order itself is rearranged by the split.
        for (uint32_t i = 0; i < triangles.ReachableIndices(); i += 3) out[FindTriangle(order.subspan(i, 3))] = true;
        return out;
    }
    // Compares the three indices in sequence, so a triangle whose corners were rotated or flipped
    // by the split is not found and fails the test.
    std::size_t FindTriangle(std::span<const uint32_t> tri) const {
        const auto& indices = floor->Indices();
        for (std::size_t t = 0; t * 3 < indices.size(); ++t)
            if (std::equal(tri.begin(), tri.end(), indices.begin() + static_cast<std::ptrdiff_t>(3 * t))) return t;
        // The failure is recorded but does not end the test; returning 0 gives the callers an
        // index they can still use.
        ADD_FAILURE() << "a triangle the mesh does not have";
        return 0;
    }
    // Every point of the caster's widened box, carried along the light down to the floor, lands on
    // a reachable triangle; returns how many landed on the floor.
    int ExpectShadowOnReachable(const Bounds& caster, const char* what) {
        // Takes the caster unwidened and samples a 7 x 7 x 7 lattice of its widened box, 343
        // points with both end faces included. The flags are read once, so Classify must have run
        // before.
        const std::vector<bool> reachable = Reachable();
        const Bounds box = Widened(caster);
        const float floorHeight = triangles.Box().min.y;
        int landed = 0;
        for (int i = 0; i <= 6; ++i)
            for (int j = 0; j <= 6; ++j)
                for (int k = 0; k <= 6; ++k) {
                    const glm::vec3 p = glm::mix(box.min, box.max, glm::vec3(i, j, k) / 6.0f);
                    // A point under the floor would have to travel up against the light to meet
                    // it, so it casts nothing there.
                    if (p.y < floorHeight) continue;
                    // The factor is the distance along the light that brings y exactly to the
                    // floor: p.y + Sun.y * (p.y - floorHeight) / -Sun.y = floorHeight.
                    const glm::vec3 onFloor = p + Sun * ((p.y - floorHeight) / -Sun.y);
                    const int t = TriangleAt(onFloor);
                    if (t < 0) continue;
                    // Counted so that a caller can demand more than zero; with no landing point
                    // the expectation below would not run and the check would pass empty.
                    ++landed;
                    EXPECT_TRUE(reachable[static_cast<std::size_t>(t)])
                        << what << ": the shadow at " << onFloor.x << ", " << onFloor.z << " is on triangle " << t;
                }
        return landed;
    }

    std::shared_ptr<Mesh> floor = GridMesh(13, 1.0f);
    glm::mat4 model{1.0f};
    TriangleReach triangles;
};

// Tests both directions of error: a missed triangle would lose shadow, and the share limit catches
// a classifier that marks too much. The west wall, widened to 1.76 m, throws its shadow 1.755 *
// 0.345 = 0.6 m past its widened east face, a narrow strip of the floor, so a fifth of the
// triangles is a generous limit.
TEST_F(TriangleReachTest, EveryCastersShadowLandsOnTrianglesMarkedReachableAndFewOthers) {
    struct Case {
        const char* what;
        Bounds caster;
        float mostShare;  // of the floor's triangles reachable, at most
    };
    const Case cases[] = {
        {"a wall along the west side", {{-7.0f, 0.0f, -6.5f}, {-6.5f, 1.7f, 6.5f}}, 0.2f},
        {"a wall along the south side", {{-6.5f, 0.0f, -7.0f}, {6.5f, 1.7f, -6.5f}}, 0.2f},
        {"a saw above the floor", {{1.0f, 0.45f, -2.0f}, {2.0f, 0.55f, -1.0f}}, 0.05f},
        {"an avatar-sized box", {{-0.3f, 0.0f, 2.7f}, {0.3f, 1.4f, 3.3f}}, 0.05f},
        {"a post outside over a lower yard", {{-7.2f, -0.02f, 2.0f}, {-6.8f, 2.5f, 2.4f}}, 0.1f},
        {"a slab high up", {{-3.0f, 3.0f, -3.0f}, {-2.0f, 3.2f, -2.0f}}, 0.05f},
    };
    for (const Case& c : cases) {
        const std::array<Bounds, 1> casters{Widened(c.caster)};
        triangles.Classify(casters, Slant);
        EXPECT_GT(ExpectShadowOnReachable(c.caster, c.what), 0) << c.what << ": its shadow is on the floor";
        const std::vector<bool> reachable = Reachable();
        const auto share = static_cast<float>(std::count(reachable.begin(), reachable.end(), true)) /
                           static_cast<float>(reachable.size());
        EXPECT_LE(share, c.mostShare) << c.what;
    }
}

TEST_F(TriangleReachTest, AShadowCannotFallUpOrAgainstTheLight) {
    // Each caster's shadow falls off the floor; none of the triangles is reachable.
    const Bounds cases[] = {
        {{-2.0f, -1.0f, -2.0f}, {2.0f, -0.2f, 2.0f}},  // under the floor
        {{7.5f, 0.0f, 7.5f}, {8.5f, 1.0f, 8.5f}},      // beyond its north-east corner, the light going away
    };
    for (const Bounds& caster : cases) {
        const std::array<Bounds, 1> casters{Widened(caster)};
        triangles.Classify(casters, Slant);
        EXPECT_EQ(triangles.ReachableIndices(), 0u);
        // The test of the whole box must agree with the one by triangle: no triangle reachable,
        // and the box not reached either.
        EXPECT_FALSE(ShadowReach::Reaches(casters[0], triangles.Box(), Slant));
    }
}

// The order must be a rearrangement of the mesh's triangles: one left out would be a hole, one
// repeated would be drawn twice.
TEST_F(TriangleReachTest, TheSplitDrawsEveryTriangleOnce) {
    const std::array<Bounds, 3> casters{Widened({{-7.0f, 0.0f, -6.5f}, {-6.5f, 1.7f, 6.5f}}),
                                        Widened({{1.0f, 0.45f, -2.0f}, {2.0f, 0.55f, -1.0f}}),
                                        Widened({{-0.3f, 0.0f, 2.7f}, {0.3f, 1.4f, 3.3f}})};
    EXPECT_TRUE(triangles.Classify(casters, Slant));
    const auto order = triangles.Order();
    // Fatal, since the loop below takes slices of three and counts them against the mesh's own
    // triangles.
    ASSERT_EQ(order.size(), floor->Indices().size());
    // Both parts must hold something, or the test would not exercise a split; the count must also
    // fall between two triangles.
    EXPECT_GT(triangles.ReachableIndices(), 0u);
    EXPECT_LT(triangles.ReachableIndices(), order.size());
    EXPECT_EQ(triangles.ReachableIndices() % 3, 0u);
    std::vector<int> drawn(floor->Indices().size() / 3, 0);
    for (std::size_t i = 0; i < order.size(); i += 3) ++drawn[FindTriangle(order.subspan(i, 3))];
    EXPECT_TRUE(std::all_of(drawn.begin(), drawn.end(), [](int n) { return n == 1; }));
}

// Classify returns whether the list changed, so a caller can skip work while the casters stand
// still.
TEST_F(TriangleReachTest, TheListFollowsAMovedCasterAndStaysWhileNothingMoves) {
    std::array<Bounds, 2> casters{Widened({{-7.0f, 0.0f, -6.5f}, {-6.5f, 1.7f, 6.5f}}),
                                  Widened({{1.0f, 0.45f, -2.0f}, {2.0f, 0.55f, -1.0f}})};
    EXPECT_TRUE(triangles.Classify(casters, Slant));
    EXPECT_FALSE(triangles.Classify(casters, Slant)) << "nothing moved";
    // The shadow of the saw's centre: from (1.5, 0.5, -1.5) the light shifts it by half the slant
    // to about x 1.67, z -1.28. Neither the wall's shadow nor the moved saw's comes near that
    // spot, so its triangle must drop out later.
    const int before = TriangleAt({1.5f + 0.5f * Slant.x, 0.005f, -1.5f + 0.5f * Slant.y});
    ASSERT_GE(before, 0);
    EXPECT_TRUE(Reachable()[static_cast<std::size_t>(before)]);
    // The saw moves four metres north.
    casters[1] = Widened({{1.0f, 0.45f, 2.0f}, {2.0f, 0.55f, 3.0f}});
    EXPECT_TRUE(triangles.Classify(casters, Slant));
    ExpectShadowOnReachable({{1.0f, 0.45f, 2.0f}, {2.0f, 0.55f, 3.0f}}, "the moved saw");
    ExpectShadowOnReachable({{-7.0f, 0.0f, -6.5f}, {-6.5f, 1.7f, 6.5f}}, "the wall");
    EXPECT_FALSE(Reachable()[static_cast<std::size_t>(before)]) << "nothing left where it was";
}

// Matches compares with the matrix of the last build. A moved floor fails it until Place builds
// again, and the casters are classified anew after that.
TEST_F(TriangleReachTest, AMovedReceiverIsTakenAgain) {
    const std::array<Bounds, 1> casters{Widened({{1.0f, 0.45f, -2.0f}, {2.0f, 0.55f, -1.0f}})};
    const glm::mat4 moved = glm::translate(glm::mat4(1.0f), {0.0f, 0.005f, 3.0f});
    EXPECT_TRUE(triangles.Matches(*floor, 0, model));
    EXPECT_FALSE(triangles.Matches(*floor, 0, moved));
    Place(moved);
    EXPECT_TRUE(triangles.Matches(*floor, 0, moved));
    triangles.Classify(casters, Slant);
    EXPECT_GT(ExpectShadowOnReachable(casters[0], "the saw over the moved floor"), 0);
}

TEST(ShadowReachSplit, OnlyALargeSolidSingleCopyOfManyTrianglesIsSplitByTriangle) {
    const auto grid = GridMesh(13, 1.0f);
    const Mesh* cube = BuiltInMesh("cube").get();
    // The aspect of 540 to 960 and the eye position are repeated in Begin and Update below; the
    // three must describe the same view.
    const glm::mat4 camera = glm::perspectiveLH_NO(glm::radians(40.0f), 540.0f / 960.0f, 0.5f, 80.0f) *
                             glm::lookAtLH(glm::vec3(0.0f, 36.0f, -14.0f), glm::vec3(0.0f), glm::vec3(0, 1, 0));
    struct Case {
        const char* what;
        const Mesh* mesh;
        int copies;
        bool canSplit;
        glm::vec3 light;
        ShadowReach::Lookup lookup;
    };
    // The last three cases each change one thing from the first: the caller's permission, the
    // number of copies, the light. A level light has no fall to divide by, so it has no finite
    // slant and the floor is looked up whole.
    const Case cases[] = {
        {"the floor", grid.get(), 1, true, Sun, ShadowReach::Lookup::Split},
        {"the floor, see-through", grid.get(), 1, false, Sun, ShadowReach::Lookup::Whole},
        {"two floors in one batch", grid.get(), 2, true, Sun, ShadowReach::Lookup::Whole},
        {"the floor under a level light", grid.get(), 1, true, glm::vec3(1, 0, 0), ShadowReach::Lookup::Whole},
    };
    for (const Case& c : cases) {
        DrawList list;
        list.Begin(glm::vec3(0.0f, 36.0f, -14.0f), glm::normalize(glm::vec3(0.0f, -36.0f, 14.0f)));
        for (int i = 0; i < c.copies; ++i)
            list.Add({c.mesh->Id(), c.mesh, 0, 0, DrawReceivesShadow},
                     {glm::translate(glm::mat4(1.0f), {0.0f, 0.0f, 0.1f * float(i)})}, glm::vec3(0.0f));
        // A caster standing over the floor, so that there is a shadow for the floor to receive.
        const glm::mat4 post = glm::scale(glm::translate(glm::mat4(1.0f), {2.0f, 0.5f, 1.0f}), {0.3f, 1.0f, 0.3f});
        list.Add({cube->Id(), cube, 0, 0, DrawCastsShadow}, {post}, glm::vec3(2.0f, 0.5f, 1.0f));
        // The batches are read after Finish, by Update and by the search below, so this call has
        // to come first.
        list.Finish(true);
        ShadowReach reach;
        reach.Update(list, {camera, glm::normalize(c.light), Margin, 540, 960});
        std::vector<ShadowReach::Piece> pieces;
        const DrawBatch* floorBatch = nullptr;
        for (const DrawBatch& b : list.Solid())
            if (b.key.mesh == c.mesh) floorBatch = &b;
        // Fatal, because the pointer is dereferenced on the next line.
        ASSERT_NE(floorBatch, nullptr) << c.what;
        EXPECT_EQ(reach.For(*floorBatch, c.canSplit, pieces), c.lookup) << c.what;
    }
}

}  // namespace
}  // namespace engine
