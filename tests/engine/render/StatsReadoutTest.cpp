#include "engine/render/StatsReadout.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

RenderStats Drawn(int shadow, int scene, int overlay, int instances, int mapSize) {
    RenderStats stats;
    stats.shadowDrawCalls = shadow;
    stats.sceneDrawCalls = scene;
    stats.overlayDrawCalls = overlay;
    stats.instances = instances;
    stats.shadows = mapSize > 0;
    stats.shadowMapSize = mapSize;
    return stats;
}

TEST(StatsReadout, TheTextChangesOnceAQuarterSecondWithTheAverageFrameAndTheLatestCounts) {
    StatsReadout readout;
    // 14 frames of 1/60 s make 0.233 s: nothing yet.
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(readout.AddFrame(1.0f / 60.0f, 0.004f, Drawn(5, 14, 2, 230, 1024)));
    EXPECT_TRUE(readout.Text().empty());
    // One slow frame ends the quarter second: the average holds it, the counts are its own.
    EXPECT_TRUE(readout.AddFrame(0.05f, 0.02f, Drawn(6, 15, 2, 231, 1024)));
    const float expectedFrame = (14.0f / 60.0f + 0.05f) / 15.0f * 1000.0f;
    EXPECT_NEAR(readout.FrameMs(), expectedFrame, 1e-3f);
    EXPECT_NEAR(readout.WorkMs(), (14 * 0.004f + 0.02f) / 15.0f * 1000.0f, 1e-3f);
    EXPECT_EQ(std::string(readout.Text()),
              "frame 18.9 ms (53 fps)\nwork 5.1 ms\ndraw calls 23\ninstances 231\nshadow map 1024");
    // The next quarter second starts afresh and shadows switched off read as no map.
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(readout.AddFrame(1.0f / 60.0f, 0.001f, Drawn(0, 9, 1, 40, 0)));
    EXPECT_TRUE(readout.AddFrame(1.0f / 60.0f, 0.001f, Drawn(0, 9, 1, 40, 0)));
    EXPECT_EQ(std::string(readout.Text()), "frame 16.7 ms (60 fps)\nwork 1.0 ms\ndraw calls 10\ninstances 40\nshadow map 0");
}

TEST(StatsReadout, AFrameLongerThanTheWindowReadsOutAtOnce) {
    StatsReadout readout;
    EXPECT_TRUE(readout.AddFrame(0.5f, 0.5f, Drawn(0, 0, 0, 0, 0)));
    EXPECT_NEAR(readout.FrameMs(), 500.0f, 1e-3f);
    EXPECT_EQ(std::string(readout.Text()), "frame 500.0 ms (2 fps)\nwork 500.0 ms\ndraw calls 0\ninstances 0\nshadow map 0");
}

}  // namespace
}  // namespace engine
