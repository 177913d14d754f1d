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
