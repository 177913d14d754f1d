#include "engine/render/Quality.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

class QualityTest : public ::testing::Test {
protected:
    void TearDown() override { Quality::SetShadowMapSize(0); }
};

TEST_F(QualityTest, TheShadowMapFollowsTheDrawablesShorterSide) {
    struct Case {
        int width, height, texels;
    } cases[] = {
        {540, 960, 1024},    // the portrait window
        {960, 540, 1024},    // turned
        {1080, 2400, 1024},  // a phone's full drawable: no bigger than the large map
        {513, 900, 1024},
        {512, 900, 512},     // no wider than the small map
        {360, 640, 512},
        {1, 1, 512},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Quality::ShadowMapSize(c.width, c.height), c.texels) << c.width << "x" << c.height;
}

TEST_F(QualityTest, AFixedSizeHoldsWhateverTheDrawableUntilItIsCleared) {
    Quality::SetShadowMapSize(2048);
    EXPECT_EQ(Quality::ShadowMapSize(360, 640), 2048);
    Quality::SetShadowMapSize(3000);  // down to a power of two
    EXPECT_EQ(Quality::ShadowMapSize(540, 960), 2048);
    Quality::SetShadowMapSize(100000);
    EXPECT_EQ(Quality::ShadowMapSize(540, 960), 4096);
    Quality::SetShadowMapSize(1);
    EXPECT_EQ(Quality::ShadowMapSize(540, 960), 256);
    Quality::SetShadowMapSize(0);
    EXPECT_EQ(Quality::ShadowMapSize(540, 960), Quality::LargeShadowMap);
    EXPECT_EQ(Quality::ShadowMapSize(360, 640), Quality::SmallShadowMap);
}

}  // namespace
}  // namespace engine
