/*
 * Checks the screen rectangles in which shadows may land, mostly by brute force: points of a
 * caster's box are carried along the sun, projected to pixels and looked for in the rectangles.
 * The fixture turns plain Copy records into a finished DrawList and hands it to Update, which must
 * run before Rects or For is asked. For then says whether a batch looks up shadows as a whole, in
 * pieces or not at all. Footprint and Cut need no such state and are tested on their own, with
 * boxes and rectangles written out by hand.
 */
#include "engine/render/ShadowReach.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A camera 36 m up and 14 m south looking at the middle of a room, 540 x 960 pixels, as the
// game's is, and a sun from the south-west and high.
constexpr int Width = 540, Height = 960;
const glm::mat4 CameraViewProjection =
    glm::perspectiveLH_NO(glm::radians(40.0f), float(Width) / float(Height), 0.5f, 80.0f) *
    glm::lookAtLH(glm::vec3(0.0f, 36.0f, -14.0f), glm::vec3(0.0f), glm::vec3(0.0f, 1.0f, 0.0f));
// The direction the light travels in, so y is negative and -Sun.y is the height lost per metre
// along a ray.
const glm::vec3 Sun = glm::normalize(glm::vec3(0.3f, -0.87f, 0.39f));
// Built from the two constants above it, so it has to stay below them: within one file, globals
// are initialised in the order they are defined.
const ShadowReachView View{CameraViewProjection, Sun, 0.1f, Width, Height};

struct Copy {
    const char* mesh;
    glm::vec3 at;
    glm::vec3 scale{1.0f};
    uint8_t flags = DrawCastsShadow | DrawReceivesShadow;
};

// The scale is applied first and the move second, so `at` is the place in the world whatever the
// scale.
glm::mat4 Model(const Copy& c) { return glm::scale(glm::translate(glm::mat4(1.0f), c.at), c.scale); }
Bounds BoxOf(const Copy& c) { return BuiltInMesh(c.mesh)->GetBounds().Transformed(Model(c)); }

// The pixel a world point lands on (GL's window coordinates, y up).
glm::ivec2 PixelOf(const glm::vec3& p) {
    // The point has to be in front of the camera, as w is not checked before the division.
    const glm::vec4 clip = CameraViewProjection * glm::vec4(p, 1.0f);
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // Floor, not a cast alone, which would round towards zero: -0.3 must become pixel -1, off the
    // screen, and not pixel 0. The middle of the view, ndc (0, 0), gives pixel (270, 480).
    return glm::ivec2(glm::floor((ndc * 0.5f + 0.5f) * glm::vec2(Width, Height)));
}

// The low edges belong to the rectangle and the high ones do not, so {0, 0, 30, 30} holds pixel 29
// but not 30, and rectangles side by side share no pixel.
bool Inside(const PixelRect& r, const glm::ivec2& p) { return p.x >= r.x0 && p.x < r.x1 && p.y >= r.y0 && p.y < r.y1; }
bool OnScreen(const glm::ivec2& p) { return p.x >= 0 && p.y >= 0 && p.x < Width && p.y < Height; }

// Points where a caster's shadow may land: from points of its box (widened by the margin) along
// the light, down to `lowest`.
template <typename F>
void ForEachShadowPoint(const Bounds& box, float margin, float lowest, F&& f) {
    // Five steps along each axis, both faces included, give 125 points, and each is followed down
    // the light in nine steps.
    for (int i = 0; i <= 4; ++i)
        for (int j = 0; j <= 4; ++j)
            for (int k = 0; k <= 4; ++k) {
                const glm::vec3 t(i / 4.0f, j / 4.0f, k / 4.0f);
                const glm::vec3 p = glm::mix(box.min - margin, box.max + margin, t);
                // The length of ray from p down to the lowest height: a point 1 m above it needs
                // about 1 / 0.87 = 1.15 m. A point already below gets 0 and stays where it is,
                // rather than being sent back up the ray.
                const float reach = std::max(0.0f, (p.y - lowest) / -Sun.y);
                for (int s = 0; s <= 8; ++s) f(p + Sun * (reach * s / 8.0f));
            }
}

class ShadowReachTest : public ::testing::Test {
protected:
    // Returns the fixture's own list, which the next call fills anew, so a reference from an
    // earlier call then shows the new copies.
    const DrawList& List(const std::vector<Copy>& copies) {
        list.Begin(glm::vec3(0.0f, 36.0f, -14.0f), glm::normalize(glm::vec3(0.0f, -36.0f, 14.0f)));
        for (const Copy& c : copies) {
            const Mesh* mesh = BuiltInMesh(c.mesh).get();
            list.Add({mesh->Id(), mesh, 0, 0, c.flags}, {Model(c)}, c.at);
        }
        list.Finish(true);
        return list;
    }
    // Looks up a batch by mesh and flags together, since copies of one mesh with different flags
    // do not share a batch. If there is none, it records a failure and hands back the first batch
    // so that the test can go on, which needs at least one solid batch.
    const DrawBatch& BatchOf(const char* mesh, uint8_t flags) {
        for (const DrawBatch& b : list.Solid())
            if (b.key.mesh == BuiltInMesh(mesh).get() && b.key.flags == flags) return b;
        ADD_FAILURE() << "no batch of " << mesh;
        return list.Solid()[0];
    }
    // `lowest` must be the height of the lowest receiver in the copies, as the caller knows it; a
    // higher value would leave part of the sweep untested.
    void ExpectEveryShadowHeld(const std::vector<Copy>& copies, float lowest) {
        for (const Copy& c : copies) {
            if (!(c.flags & DrawCastsShadow)) continue;
            // Points off the screen are skipped, so a caster wholly out of view would pass with
            // nothing checked. The count rules that out.
            int seen = 0;
            ForEachShadowPoint(BoxOf(c), View.margin, lowest, [&](const glm::vec3& p) {
                const glm::ivec2 pixel = PixelOf(p);
                if (!OnScreen(pixel)) return;
                ++seen;
                const auto rects = reach.Rects();
                EXPECT_TRUE(std::any_of(rects.begin(), rects.end(), [&](const PixelRect& r) { return Inside(r, pixel); }))
                    << c.mesh << " at " << c.at.x << ", " << c.at.z << ": pixel " << pixel.x << ", " << pixel.y;
            });
            EXPECT_GT(seen, 0) << "the caster is in view";
        }
    }

    DrawList list;
    ShadowReach reach;
    // Only receives, so ExpectEveryShadowHeld skips it and its large box adds nothing to the
    // reach.
    const Copy floor{"plane", {0, 0, 0}, {13, 1, 13}, DrawReceivesShadow};
};

TEST(ShadowReachFootprint, HoldsWhereverTheCastersShadowCanLand) {
    struct Case {
        const char* what;
        Bounds caster;
        float lowest;
    };
    const Case cases[] = {
        {"a cube on the floor", {{-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}}, 0.0f},
        {"a long wall", {{-7.5f, 0.0f, -7.5f}, {7.5f, 1.0f, -6.5f}}, 0.0f},
        {"a slab high up", {{2.0f, 3.0f, 1.0f}, {3.0f, 3.2f, 2.0f}}, 0.0f},
        {"a post over a yard below the floor", {{-4.0f, 0.0f, 3.0f}, {-3.8f, 2.5f, 3.2f}}, -0.02f},
        {"a thing reaching under the lowest receiver", {{1.0f, -1.0f, -3.0f}, {1.5f, 0.5f, -2.5f}}, 0.0f},
    };
    for (const Case& c : cases) {
        const PixelRect rect = ShadowReach::Footprint(c.caster, c.lowest, View);
        EXPECT_FALSE(rect.Empty()) << c.what;
        ForEachShadowPoint(c.caster, View.margin, c.lowest, [&](const glm::vec3& p) {
            const glm::ivec2 pixel = PixelOf(p);
            if (OnScreen(pixel)) {
                EXPECT_TRUE(Inside(rect, pixel)) << c.what << ": " << pixel.x << ", " << pixel.y;
            }
        });
        // Not the whole screen: a small caster's reach is a small part of it.
        EXPECT_LT(rect.Area(), int64_t{Width} * Height / 4) << c.what;
    }
}

TEST(ShadowReachFootprint, IsTheWholeScreenWhenTheLightIsLevelOrTheCasterBehindTheCamera) {
    ShadowReachView level = View;
    // With a level light a ray never comes down to the lowest height, so its length has no bound
    // and only the whole screen is sure to hold the shadow.
    level.lightDirection = glm::vec3(1.0f, 0.0f, 0.0f);
    const Bounds cube{{-0.5f, 0.0f, -0.5f}, {0.5f, 1.0f, 0.5f}};
    EXPECT_EQ(ShadowReach::Footprint(cube, 0.0f, level), (PixelRect{0, 0, Width, Height}));
    // The camera is at (0, 36, -14) looking down and forward, so this box's corners at y = 36, z =
    // -16 are behind it, where dividing by w gives no usable pixel.
    const Bounds behind{{-0.5f, 35.0f, -16.0f}, {0.5f, 36.0f, -15.0f}};
    EXPECT_EQ(ShadowReach::Footprint(behind, 0.0f, View), (PixelRect{0, 0, Width, Height}));
    EXPECT_TRUE(ShadowReach::Footprint(Bounds{}, 0.0f, View).Empty()) << "nothing casts nothing";
}

TEST_F(ShadowReachTest, EveryCastersShadowLiesInAFewRectangles) {
    // Walls round a room, saws and props in it: more casters than rectangles.
    std::vector<Copy> copies{floor};
    // The walls meet without overlapping: the side ones run from -6.5 to 6.5 in z, and the other
    // two, 15 long, fill the corners out to 7.5 in x.
    for (const float side : {-7.0f, 7.0f}) {
        copies.push_back({"cube", {side, 0.5f, 0.0f}, {1, 1, 13}});
        copies.push_back({"cube", {0.0f, 0.5f, side}, {15, 1, 1}});
    }
    // A fixed seed keeps the layout the same from run to run. The standard leaves the
    // distribution's method open, so another library may place the props differently, and the
    // checks hold for other layouts too.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> across(-6.0f, 6.0f);
    for (int i = 0; i < 30; ++i)
        copies.push_back({i % 2 ? "cylinder" : "sphere", {across(random), 0.5f, across(random)}, glm::vec3(0.6f)});
    reach.Update(List(copies), View);
    EXPECT_LE(reach.Rects().size(), static_cast<std::size_t>(ShadowReach::MaxRects));
    EXPECT_GT(reach.Rects().size(), 1u) << "the walls' sweeps are not one rectangle round the room";
    ExpectEveryShadowHeld(copies, 0.0f);
}

TEST_F(ShadowReachTest, AMovedCasterTakesItsRectangleAlongAndAStillViewKeepsTheRest) {
    std::vector<Copy> copies{floor, {"cube", {-4, 0.5f, -4}}, {"cube", {4, 0.5f, 4}}};
    reach.Update(List(copies), View);
    // Copied out, because the next Update may change what Rects shows.
    const std::vector<PixelRect> before(reach.Rects().begin(), reach.Rects().end());
    reach.Update(List(copies), View);
    EXPECT_EQ(std::vector<PixelRect>(reach.Rects().begin(), reach.Rects().end()), before);
    // Index 2 is the second cube; the floor is at 0 and the first cube, which stays put, at 1.
    copies[2].at = {3, 0.5f, -3};
    reach.Update(List(copies), View);
    ExpectEveryShadowHeld(copies, 0.0f);
    // Nothing is left where the cube stood.
    const glm::ivec2 old = PixelOf({4, 1, 4});
    for (const PixelRect& r : reach.Rects()) EXPECT_FALSE(Inside(r, old));
}

TEST_F(ShadowReachTest, AShadowReachesAsLowAsTheLowestReceiver) {
    // A yard well below the floor catches the post's shadow farther out.
    const std::vector<Copy> copies{floor, {"plane", {0, -2.0f, 0}, {23, 1, 25}, DrawReceivesShadow},
                                   {"cube", {-6, 1.0f, 2}, {0.3f, 2, 0.3f}}};
    // Two metres more to fall carries a shadow on by 0.3 / 0.87 x 2, about 0.69 m, in x and 0.39 /
    // 0.87 x 2, about 0.90 m, in z. A sweep that ended at the floor would stop short of that.
    reach.Update(List(copies), View);
    ExpectEveryShadowHeld(copies, -2.0f);
}

TEST_F(ShadowReachTest, OnlyReceiversThatAShadowCanReachLookItUp) {
    std::vector<ShadowReach::Piece> pieces;
    const uint8_t plain = DrawCastsShadow;  // casts, receives nothing
    const Copy yard{"plane", {0, 0, 0}, {23, 1, 25}, DrawReceivesShadow};
    // The four copies differ in mesh or flags, so each has a batch of its own for BatchOf to find.
    reach.Update(List({yard,
                       {"cube", {-4, 0.5f, -4}},
                       {"sphere", {4, 0.5f, 4}, glm::vec3(1.0f), plain},
                       {"cylinder", {4, 0.5f, -4}, glm::vec3(0.5f), DrawReceivesShadow}}),
                 View);
    struct Case {
        const char* mesh;
        uint8_t flags;
        bool canSplit;
        ShadowReach::Lookup lookup;
    };
    const Case cases[] = {
        {"sphere", plain, true, ShadowReach::Lookup::None},  // does not receive
        {"cylinder", DrawReceivesShadow, true, ShadowReach::Lookup::None},  // nothing casts near it
        {"cube", DrawCastsShadow | DrawReceivesShadow, true, ShadowReach::Lookup::Whole},  // small, in its own reach
        {"plane", DrawReceivesShadow, true, ShadowReach::Lookup::Pieces},  // large, a few triangles, mostly far from casters
        {"plane", DrawReceivesShadow, false, ShadowReach::Lookup::Whole},  // as if see-through
    };
    // `pieces` is passed on from case to case on purpose. The last case follows the one that fills
    // it, so it passes only if For empties the vector when the answer is not Pieces.
    for (const Case& c : cases) {
        EXPECT_EQ(reach.For(BatchOf(c.mesh, c.flags), c.canSplit, pieces), c.lookup) << c.mesh;
        EXPECT_EQ(pieces.empty(), c.lookup != ShadowReach::Lookup::Pieces) << c.mesh;
    }
    // The yard's pieces: shadowed where the cube's shadow lands.
    reach.For(BatchOf("plane", DrawReceivesShadow), true, pieces);
    // The middle of the cube's top, 1 m up, followed down the sun to the ground: it lands near
    // (-3.66, 0, -3.55).
    const glm::ivec2 shadow = PixelOf(glm::vec3(-4.0f, 1.0f, -4.0f) + Sun * (1.0f / -Sun.y));
    const glm::ivec2 far = PixelOf({0.0f, 0.0f, -9.0f});  // in front of every caster
    int holdingShadow = 0, holdingFar = 0;
    for (const ShadowReach::Piece& p : pieces) {
        if (Inside(p.rect, shadow)) {
            ++holdingShadow;
            EXPECT_TRUE(p.shadowed);
        }
        if (Inside(p.rect, far)) {
            ++holdingFar;
            EXPECT_FALSE(p.shadowed);
        }
    }
    // Exactly one piece holds each of the two pixels: two would draw it twice and none would leave
    // a hole.
    EXPECT_EQ(holdingShadow, 1);
    EXPECT_EQ(holdingFar, 1);
}

TEST(ShadowReachCut, PiecesCoverTheBoxOnceAndAreShadowedExactlyOverTheRectangles) {
    struct Case {
        const char* what;
        PixelRect box;
        std::vector<PixelRect> rects;
        // An upper limit, so that a cut does not shatter the box. A rectangle in the middle needs
        // five pieces: itself and four round it. In a corner three are enough.
        std::size_t maxPieces;
    };
    const Case cases[] = {
        {"one rectangle in the middle", {0, 0, 100, 100}, {{40, 40, 60, 60}}, 5},
        {"one touching a corner", {0, 0, 100, 100}, {{0, 0, 30, 30}}, 3},
        {"overlapping ones", {0, 0, 100, 100}, {{10, 10, 50, 50}, {30, 30, 70, 70}}, 10},
        {"strips along two edges", {0, 0, 100, 200}, {{0, 0, 100, 20}, {0, 0, 15, 200}}, 3},
        {"the whole box", {10, 10, 50, 50}, {{10, 10, 50, 50}}, 1},
        {"side by side", {0, 0, 100, 100}, {{10, 10, 40, 90}, {40, 10, 70, 90}}, 5},  // one shadowed piece
    };
    std::vector<ShadowReach::Piece> pieces;
    ShadowReach::CutScratch scratch;  // one for every case: what a cut leaves in it must not matter
    for (const Case& c : cases) {
        ShadowReach::Cut(c.box, c.rects, pieces, scratch);
        EXPECT_LE(pieces.size(), c.maxPieces) << c.what;
        // Each pixel of the box lies in one piece, shadowed exactly when a rectangle holds it.
        int64_t area = 0;
        for (const ShadowReach::Piece& p : pieces) {
            EXPECT_TRUE(c.box.Holds(p.rect)) << c.what;
            area += p.rect.Area();
        }
        int wrong = 0;
        for (int y = c.box.y0; y < c.box.y1; ++y)
            for (int x = c.box.x0; x < c.box.x1; ++x) {
                const glm::ivec2 pixel(x, y);
                int holding = 0;
                bool shadowed = false;
                // Both halves of the comma run for each piece holding the pixel. `shadowed` keeps
                // the last one's answer, which counts only when there is a single holder.
                for (const ShadowReach::Piece& p : pieces)
                    if (Inside(p.rect, pixel)) ++holding, shadowed = p.shadowed;
                const bool under = std::any_of(c.rects.begin(), c.rects.end(), [&](const PixelRect& r) { return Inside(r, pixel); });
                // Adds one per bad pixel and reports the sum once, as a check on each pixel could
                // print up to 20000 failures for the 100 x 200 box.
                wrong += holding != 1 || shadowed != under;
            }
        EXPECT_EQ(wrong, 0) << c.what;
        EXPECT_EQ(area, c.box.Area()) << c.what;
    }
}

}  // namespace
}  // namespace engine
