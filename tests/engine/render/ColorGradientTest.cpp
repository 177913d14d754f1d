/*
 * Samples a three-key gradient before, on, between and past its keys, and then one without keys.
 */
#include "engine/render/ColorGradient.h"

#include <gtest/gtest.h>

namespace engine {

TEST(ColorGradient, BlendsBetweenKeysAndHoldsTheEnds) {
    ColorGradient g{{{0.25f, {1, 0, 0, 1}}, {0.5f, {0, 1, 0, 1}}, {1.0f, {0, 0, 1, 0}}}};
    struct Case {
        float t;
        glm::vec4 color;
    };
    // Alpha blends like the other channels: 0.75 is midway between the keys at 0.5 and 1.0, so
    // opaque green and clear blue give {0, 0.5, 0.5, 0.5}.
    const Case cases[] = {
        {0.0f, {1, 0, 0, 1}},          {0.25f, {1, 0, 0, 1}}, {0.375f, {0.5f, 0.5f, 0, 1}},
        {0.75f, {0, 0.5f, 0.5f, 0.5f}}, {1.0f, {0, 0, 1, 0}},  {2.0f, {0, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        const glm::vec4 v = g.Evaluate(c.t);
        for (int i = 0; i < 4; ++i) EXPECT_NEAR(v[i], c.color[i], 1e-6f) << "t = " << c.t;
    }
    EXPECT_EQ(ColorGradient{}.Evaluate(0.3f), glm::vec4(1.0f)) << "no keys: white";
}

}  // namespace engine
