/*
 * Plays successive frames to a ShadowRefresh and checks how much of the shadow map each plan asks
 * to redraw: the whole, the changed part or nothing. Each call of the fixture's Next is one frame:
 * it rebuilds the shared DrawList from Copy records and passes it on with a light view and a map
 * size. The refresh object remembers the frame before, so the order of the calls matters, and a
 * test begins with a frame that sets the state to compare with.
 */
#include "engine/render/ShadowRefresh.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/BuiltInMeshes.h"
#include "engine/render/Mesh.h"

namespace engine {
namespace {

// A light looking straight down on a 20 m square, into a 256-texel map: 12.8 texels a metre.
const glm::mat4 LightViewProjection =
    glm::orthoLH_NO(-10.0f, 10.0f, -10.0f, 10.0f, -10.0f, 10.0f) *
    glm::lookAtLH(glm::vec3(0.0f), glm::vec3(0.0f, -1.0f, 0.0f), glm::vec3(0.0f, 0.0f, 1.0f));
constexpr int MapSize = 256;

struct Copy {
    const char* mesh;
    glm::vec3 at;
    bool casts = true;
};

class ShadowRefreshTest : public ::testing::Test {
protected:
    const DrawList& List(const std::vector<Copy>& copies) {
        list.Begin(glm::vec3(0.0f, 10.0f, 0.0f), glm::vec3(0.0f, -1.0f, 0.0f));
        for (const Copy& c : copies) {
            const Mesh* mesh = BuiltInMesh(c.mesh).get();
            // Casting is part of the key, so casters and non-casters of one mesh land in separate
            // batches.
            const DrawKey key{mesh->Id(), mesh, 0, 0, static_cast<uint8_t>(c.casts ? DrawCastsShadow : 0)};
            list.Add(key, {glm::translate(glm::mat4(1.0f), c.at)}, c.at);
        }
        list.Finish(true);
        return list;
    }
    ShadowRefresh::Plan Next(const std::vector<Copy>& copies, const glm::mat4& view = LightViewProjection,
                             int size = MapSize) {
        return refresh.Next(List(copies), view, size);
    }
    // Worked out for the default view and map size only, so it can be compared just with plans
    // made with those.
    static TexelRect FootprintOf(const Copy& c) {
        return ShadowRefresh::Footprint(BuiltInMesh(c.mesh)->GetBounds(), LightViewProjection,
                                        glm::translate(glm::mat4(1.0f), c.at), MapSize);
    }
    // Equal edges count as held, so a rectangle holds itself.
    static bool Holds(const TexelRect& outer, const TexelRect& inner) {
        return outer.x0 <= inner.x0 && outer.y0 <= inner.y0 && outer.x1 >= inner.x1 && outer.y1 >= inner.y1;
    }

    DrawList list;
    ShadowRefresh refresh;
    // The tests pick these by index: 0 and 1 are the cubes that stand still, 2 the cylinder that
    // moves and 3 the plane that casts nothing.
    const std::vector<Copy> room{{"cube", {-6, 0.5f, -6}}, {"cube", {6, 0.5f, 6}}, {"cylinder", {0, 0.5f, 0}},
                                 {"plane", {0, 0, 0}, false}};
};

TEST_F(ShadowRefreshTest, TheFirstFrameDrawsTheWholeMapAndAStillOneDrawsNothing) {
    const ShadowRefresh::Plan first = Next(room);
    EXPECT_EQ(first.part, ShadowRefresh::Part::Whole);
    EXPECT_TRUE(Holds(first.rect, {0, 0, MapSize, MapSize}));
    EXPECT_EQ(Next(room).part, ShadowRefresh::Part::None);
    EXPECT_EQ(Next(room).part, ShadowRefresh::Part::None);
}

TEST_F(ShadowRefreshTest, AMovedCasterRedrawsWhereItWasAndWhereItIsAndNoMore) {
    Next(room);
    std::vector<Copy> moved = room;
    // Two metres one way and one the other, about 26 and 13 texels. One rectangle round both
    // places still stays clear of the cubes 6 m out.
    moved[2].at = {2.0f, 0.5f, 1.0f};
    const ShadowRefresh::Plan plan = Next(moved);
    ASSERT_EQ(plan.part, ShadowRefresh::Part::Changed);
    EXPECT_TRUE(Holds(plan.rect, FootprintOf(room[2])));
    EXPECT_TRUE(Holds(plan.rect, FootprintOf(moved[2])));
    EXPECT_FALSE(plan.rect.Overlaps(FootprintOf(room[0]))) << "the still walls keep their texels";
    EXPECT_FALSE(plan.rect.Overlaps(FootprintOf(room[1])));
    // Planning the change also records it, so the same list a second time has nothing left to
    // draw.
    EXPECT_EQ(Next(moved).part, ShadowRefresh::Part::None) << "it holds the moved caster now";
}

TEST_F(ShadowRefreshTest, WhatCastsNoShadowMovesWithoutRedrawingTheMap) {
    Next(room);
    std::vector<Copy> moved = room;
    moved[3].at = {3.0f, 0.0f, 3.0f};
    EXPECT_EQ(Next(moved).part, ShadowRefresh::Part::None);
}

TEST_F(ShadowRefreshTest, ANewViewSizeOrSetOfCastersRedrawsTheWholeMap) {
    std::vector<Copy> more = room;
    more.push_back({"cube", {0.0f, 0.5f, 5.0f}});
    // Leaves out the first cube and keeps the rest in order.
    std::vector<Copy> fewer(room.begin() + 1, room.end());
    // The turn multiplies on the right, so it acts on the world before the light's view does.
    // About the vertical, the light's own axis here, it spins the picture in the map by 0.1
    // radians, and the casters themselves do not change.
    const glm::mat4 turned = glm::rotate(LightViewProjection, 0.1f, glm::vec3(0.0f, 1.0f, 0.0f));
    const struct {
        const char* what;
        std::vector<Copy> copies;
        glm::mat4 view;
        int size;
    } cases[] = {
        {"a caster more", more, LightViewProjection, MapSize},
        {"a caster fewer", fewer, LightViewProjection, MapSize},
        {"the light turned", room, turned, MapSize},
        {"a smaller map", room, LightViewProjection, MapSize / 2},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty state, draws the room once and then changes a single
        // thing, so a whole redraw can be put down to that change.
        refresh = ShadowRefresh{};
        Next(room);
        const ShadowRefresh::Plan plan = Next(c.copies, c.view, c.size);
        EXPECT_EQ(plan.part, ShadowRefresh::Part::Whole) << c.what;
        // Measured against the case's own size, which is 128 for the smaller map.
        EXPECT_TRUE(Holds(plan.rect, {0, 0, c.size, c.size})) << c.what;
    }
}

TEST_F(ShadowRefreshTest, ALostMapIsDrawnWholeAgain) {
    Next(room);
    // After this the same room, which would otherwise need nothing, has to be drawn in full.
    refresh.Forget();
    EXPECT_EQ(Next(room).part, ShadowRefresh::Part::Whole);
}

TEST_F(ShadowRefreshTest, AFootprintStaysInsideTheMap) {
    // The cube's middle is 0.1 m, about 1.3 texels, from two edges of the map, and its half width
    // is 6.4 texels, so its footprint has to be cut off at both.
    const TexelRect r = FootprintOf({"cube", {9.9f, 0.5f, -9.9f}});
    EXPECT_FALSE(r.Empty());
    EXPECT_GE(r.x0, 0);
    EXPECT_GE(r.y0, 0);
    EXPECT_LE(r.x1, MapSize);
    EXPECT_LE(r.y1, MapSize);
    EXPECT_TRUE(FootprintOf({"cube", {40.0f, 0.5f, 0.0f}}).Empty()) << "a caster off the map covers none of it";
}

}  // namespace
}  // namespace engine
