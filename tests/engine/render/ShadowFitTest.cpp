#include "engine/render/ShadowFit.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

namespace engine {
namespace {

Bounds Box(const glm::vec3& min, const glm::vec3& max) {
    Bounds b;
    b.Add(min);
    b.Add(max);
    return b;
}

bool InsideClip(const glm::mat4& m, const glm::vec3& p) {
    const glm::vec4 c = m * glm::vec4(p, 1.0f);
    return std::abs(c.x) <= c.w && std::abs(c.y) <= c.w && std::abs(c.z) <= c.w;
}

TEST(ShadowFit, TheMapHoldsTheVisibleRoomAndEveryCasterTowardsTheLight) {
    const glm::vec3 light = glm::normalize(glm::vec3(0.35f, -1.0f, 0.45f));
    const Bounds room = Box({-11.5f, -0.1f, -11.5f}, {11.5f, 1.3f, 11.5f});
    const Bounds casters = Box({-7.5f, 0.0f, -7.5f}, {7.5f, 4.0f, 7.5f});
    const glm::mat4 camera = glm::perspectiveLH_NO(glm::radians(40.0f), 0.5625f, 1.0f, 60.0f) *
                             glm::lookAtLH(glm::vec3(0, 36, -13.9f), glm::vec3(0, 0, -0.8f), glm::vec3(0, 1, 0));
    const ShadowView view = FitShadow(light, casters, room, FrustumCorners(camera), 2048);
    for (int i = 0; i < 8; ++i) {
        const glm::vec3 corner((i & 1) ? 7.5f : -7.5f, (i & 2) ? 4.0f : 0.0f, (i & 4) ? 7.5f : -7.5f);
        EXPECT_TRUE(InsideClip(view.viewProjection, corner)) << i;
    }
    // Texels are fine enough for crisp edges: a couple of centimetres.
    EXPECT_GT(view.texelSize, 0.0f);
    EXPECT_LT(view.texelSize, 0.03f);
    // The map does not waste itself on the frustum's reach far below the floor.
    EXPECT_LT(view.texelSize * 2048.0f, 40.0f);
}

// The footprint in the map of a box, in texels across and along.
glm::vec2 Footprint(const glm::mat4& viewProjection, const Bounds& box, int mapSize) {
    const Bounds clip = box.Transformed(viewProjection);
    return (glm::vec2(clip.max) - glm::vec2(clip.min)) * 0.5f * static_cast<float>(mapSize);
}

TEST(ShadowFit, TheFloorsAxesStayStraightInTheMapSoARoomTakesFewTexels) {
    // The game's sun: pitched down 60 degrees, turned 38 degrees off the room's axes.
    const glm::vec3 light = glm::normalize(glm::vec3(0.305f, -0.869f, 0.392f));
    const glm::mat4 view = LightView(light);
    // One of the floor's edges runs straight along a side of the map.
    const glm::vec3 x = glm::vec3(view * glm::vec4(1, 0, 0, 0)), z = glm::vec3(view * glm::vec4(0, 0, 1, 0));
    EXPECT_TRUE(std::abs(x.x) < 1e-5f || std::abs(x.y) < 1e-5f || std::abs(z.x) < 1e-5f || std::abs(z.y) < 1e-5f);

    // A room 15 m across with its walls casting: the map is no bigger than needed around the
    // floor seen along the light (a parallelogram of 0.87 x 225 m2), where a map turned with the
    // light's yaw would need twice that.
    const Bounds room = Box({-7.5f, 0.0f, -7.5f}, {7.5f, 1.0f, 7.5f});
    const glm::mat4 camera = glm::perspectiveLH_NO(glm::radians(40.0f), 0.5625f, 1.0f, 60.0f) *
                             glm::lookAtLH(glm::vec3(0, 36, -13.9f), glm::vec3(0, 0, -0.8f), glm::vec3(0, 1, 0));
    const ShadowView fitted = FitShadow(light, room, room, FrustumCorners(camera), 1024);
    const float mapArea = (fitted.texelSize * 1024.0f) * (fitted.texelSize * 1024.0f);
    EXPECT_LT(mapArea, 0.87f * 225.0f * 1.45f);
    // Across the screen's 540 pixels the room gets at least a texel per pixel.
    const glm::vec2 footprint = Footprint(fitted.viewProjection, room, 1024);
    EXPECT_GT(std::min(footprint.x, footprint.y), 540.0f);
}

TEST(ShadowFit, ALightStraightDownStillGivesAView) {
    const Bounds box = Box({-1, 0, -1}, {1, 1, 1});
    const ShadowView view = FitShadow({0, -1, 0}, box, box, FrustumCorners(glm::orthoLH_NO(-1.f, 1.f, -1.f, 1.f, 0.f, 1.f)), 512);
    EXPECT_TRUE(InsideClip(view.viewProjection, {0.5f, 0.5f, 0.5f}));
    EXPECT_FALSE(std::isnan(view.viewProjection[0][0]));
}

TEST(ShadowFit, FrustumCornersComeBackFromTheMatrix) {
    const glm::mat4 m = glm::orthoLH_NO(-2.f, 2.f, -1.f, 1.f, 0.5f, 10.f);
    const auto corners = FrustumCorners(m);
    EXPECT_NEAR(corners[0].x, -2.0f, 1e-5f);
    EXPECT_NEAR(corners[7].y, 1.0f, 1e-5f);
    EXPECT_NEAR(corners[7].z, 10.0f, 1e-4f);
}

}  // namespace
}  // namespace engine
