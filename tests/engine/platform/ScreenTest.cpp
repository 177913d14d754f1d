/*
 * Checks the size, insets and safe area that Screen keeps in static state. Since one test's
 * changes would otherwise show in the next, the fixture resets Screen after each test.
 */
#include "engine/platform/Screen.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

class ScreenTest : public ::testing::Test {
protected:
    void TearDown() override { Screen::Reset(); }
};

TEST_F(ScreenTest, StartsAsAPortraitPhoneWithTheWholeScreenSafe) {
    Screen::Reset();
    EXPECT_EQ(Screen::Width(), 540);
    EXPECT_EQ(Screen::Height(), 960);
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 0, 540, 960}));
    EXPECT_FALSE(Screen::FullScreen());
}

TEST_F(ScreenTest, SafeAreaIsTheScreenMinusItsInsets) {
    struct Case {
        ScreenInsets insets;
        ScreenRect expected;
    };
    // Insets run top, right, bottom, left and rectangles x, y, width, height: {44, 0, 34, 0} on
    // 540 x 960 gives y 44 and height 960 - 44 - 34 = 882.
    const Case cases[] = {
        {{44, 0, 34, 0}, {0, 44, 540, 882}},       // notch and home bar
        {{0, 10, 0, 20}, {20, 0, 510, 960}},       // side insets
        {{600, 0, 600, 0}, {0, 600, 540, 0}},      // insets past each other leave nothing, not less
        {{-5, 0, 0, 0}, {0, 0, 540, 960}},         // negative insets count as none
    };
    for (const Case& c : cases) {
        Screen::SetInsets(c.insets);
        EXPECT_EQ(Screen::SafeArea(), c.expected);
    }
}

TEST_F(ScreenTest, InsetsSurviveAResize) {
    Screen::SetInsets({44, 0, 34, 0});
    Screen::SetSize(1080, 1920);
    // Insets stay in pixels and are not scaled with the screen: 1920 - 44 - 34 = 1842.
    EXPECT_EQ(Screen::SafeArea(), (ScreenRect{0, 44, 1080, 1842}));
}

TEST_F(ScreenTest, AnEmptySizeIsRefusedWithAWarning) {
    LogCapture log;
    Screen::SetSize(800, 600);
    // One zero side is enough for a refusal, and the width of 800 set before must remain.
    Screen::SetSize(0, 600);
    EXPECT_EQ(Screen::Width(), 800);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Screen size 0x600 refused"));
}

}  // namespace
}  // namespace engine
