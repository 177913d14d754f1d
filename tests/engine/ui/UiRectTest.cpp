/*
 * Places rectangles by anchors, pivot, position and size, and compares them with results worked
 * out by hand. Expected values are mostly written in canvas units and halved for the 540 × 960
 * screen, with y growing downwards. Setups list anchor min, anchor max, pivot, position and size
 * in that order. Rectangles are read straight after a change, with no frame run in between.
 */
#include "engine/ui/UiRect.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

using UiRectLayout = UiFixture;

// On each axis the size is added to the span between the anchors, and the pivot point lands at the
// position, measured from the same fraction of that span.
TEST_F(UiRectLayout, AnchorsPivotAndPositionPlaceTheRectangleOnTheScaledScreen) {
    // The 1080 × 1920 reference canvas is drawn at ×0.5 on the 540 × 960 screen.
    struct Case {
        const char* what;
        RectSetup setup;
        Rect2D canvasRect;  // expected, in canvas units
    };
    // Two of them traced along x: the pill's right edge is 1080 - 40 = 1040 and its left 1040 -
    // 300 = 740; the stretched one is 1080 - 100 = 980 wide around 540, so it runs from 50 to
    // 1030.
    const Case cases[] = {
        {"top-left button", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {110, 110}, {120, 120}}, {{50, 50}, {170, 170}}},
        {"pill by its right edge",
         {{1, 0}, {1, 0}, {1, 0.5f}, {-40, 110}, {300, 110}},
         {{740, 55}, {1040, 165}}},
        {"stretched with margins",
         {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-100, -200}},
         {{50, 100}, {1030, 1820}}},
        {"centre, bottom-left pivot",
         {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {200, 100}},
         {{540, 860}, {740, 960}}},
        {"bottom band", {{0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1160}}, {{0, 760}, {1080, 1920}}},
        {"span with pivot offset",
         {{0.25f, 0}, {0.75f, 0}, {0, 0}, {10, 20}, {0, 50}},
         {{280, 20}, {820, 70}}},
    };
    SceneObject& canvas = MakeCanvas();
    for (const Case& c : cases) {
        const UiRect& rect = *MakeRect(canvas, c.what, c.setup).Find<UiRect>();
        SCOPED_TRACE(c.what);
        ExpectRectNear(rect.ScreenRect(), {c.canvasRect.min * 0.5f, c.canvasRect.max * 0.5f});
        // The resolved size stays in canvas units, without the ×0.5 of the screen, and includes
        // the anchor span.
        EXPECT_NEAR(rect.ResolvedSize().x, c.canvasRect.Size().x, 1e-3f);
        EXPECT_NEAR(rect.ResolvedSize().y, c.canvasRect.Size().y, 1e-3f);
    }
}

TEST_F(UiRectLayout, OffsetsAreTheEdgesFromTheAnchorCorners) {
    SceneObject& canvas = MakeCanvas();
    // The pivot is off-centre on both axes, so a mistake in how it enters the offsets would show.
    UiRect& rect = *MakeRect(canvas, "Panel", {{0.1f, 0.2f}, {0.9f, 0.6f}, {0.25f, 0.75f}, {0, 0}, {0, 0}})
                        .Find<UiRect>();
    // The same edges as size (-60, 90) with position (5, 37.5): along x, -40 - 20 = -60 and 20 +
    // 0.25 × -60 = 5.
    rect.SetOffsets({20, -30}, {-40, 60});
    EXPECT_EQ(rect.OffsetMin(), glm::vec2(20, -30));
    EXPECT_EQ(rect.OffsetMax(), glm::vec2(-40, 60));
    // Anchor corners at (108, 384) and (972, 1152) canvas units; the edges sit at the offsets.
    ExpectRectNear(rect.ScreenRect(), {glm::vec2(128, 354) * 0.5f, glm::vec2(932, 1212) * 0.5f});
}

TEST_F(UiRectLayout, ChildrenFollowTheirParentsScaleAndTurnAboutThePivot) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& pill = MakeRect(canvas, "Pill", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {400, 400}, {200, 100}});
    // Pinned to the pill's top-left corner, so it shows where that corner goes when the pill is
    // scaled or turned.
    SceneObject& icon = MakeRect(pill, "Icon", {{0, 0}, {0, 0}, {0, 0}, {0, 0}, {50, 50}});

    pill.GetTransform().SetLocalScale({2, 2, 1});  // about the pill's centre (400, 400)
    ExpectRectNear(pill.Find<UiRect>()->ScreenRect(),
                   {glm::vec2(200, 300) * 0.5f, glm::vec2(600, 500) * 0.5f});
    // The corner moves out to (200, 300) and the icon's 50 units double to 100.
    ExpectRectNear(icon.Find<UiRect>()->ScreenRect(),
                   {glm::vec2(200, 300) * 0.5f, glm::vec2(300, 400) * 0.5f});

    // A quarter turn anticlockwise: the 200-wide pill stands 200 tall around the same centre.
    pill.GetTransform().SetLocalScale({1, 1, 1});
    // The scale was reset first, so the expected numbers show the turn alone.
    pill.GetTransform().SetLocalAnglesDeg({0, 0, 90});
    ExpectRectNear(pill.Find<UiRect>()->ScreenRect(),
                   {glm::vec2(350, 300) * 0.5f, glm::vec2(450, 500) * 0.5f});
    // The pill's top-left corner turns to the bottom left.
    ExpectRectNear(icon.Find<UiRect>()->ScreenRect(),
                   {glm::vec2(350, 450) * 0.5f, glm::vec2(400, 500) * 0.5f});
}

TEST_F(UiRectLayout, SafeAreaAnchorsFitAPanelOverTheSafeArea) {
    // A 1080 × 2340 phone with a 90 px notch at the top and 50 px at the bottom.
    ui.SetScreen({{1080, 2340}, Rect2D{{0, 90}, {1080, 2290}}});
    SceneObject& canvas = MakeCanvas();
    UiRect& panel =
        *MakeRect(canvas, "Safe", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}}).Find<UiRect>();
    const Rect2D safe = ui.Screen().SafeArea();
    const glm::vec2 screen = ui.Screen().size;
    // The anchors are fractions of the screen: 90 / 2340 at the top and 2290 / 2340 at the bottom.
    // With zero size and position the panel fills exactly that span.
    panel.SetAnchors(safe.min / screen, safe.max / screen);
    ExpectRectNear(panel.ScreenRect(), safe);

    // A button anchored to the panel's top-left corner moves down with the notch.
    SceneObject& button =
        MakeRect(panel.Object(), "Settings", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {110, 110}, {120, 120}});
    // The canvas is drawn at ×1 on this 1080-wide screen. The button's centre is at (110, 90 +
    // 110), with 60 on each side.
    ExpectRectNear(button.Find<UiRect>()->ScreenRect(), {{50, 140}, {170, 260}});
}

// Needs no engine or canvas, hence a plain TEST. A default rectangle as safe area means that none
// was given.
TEST(ScreenMetrics, AnEmptySafeAreaIsTheWholeScreen) {
    const ScreenMetrics screen{{540, 960}, {}};
    const Rect2D safe = screen.SafeArea();
    EXPECT_EQ(safe.min, glm::vec2(0, 0));
    EXPECT_EQ(safe.max, glm::vec2(540, 960));
    // So fitted anchors are the full span.
    EXPECT_EQ(safe.min / screen.size, glm::vec2(0, 0));
    EXPECT_EQ(safe.max / screen.size, glm::vec2(1, 1));
}

TEST_F(UiRectLayout, ScreenPositionCanBeSetUnderAScaledParent) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& overlay = MakeRect(canvas, "Overlay", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    UiRect& icon =
        *MakeRect(overlay, "Icon", {{1, 1}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {72, 72}}).Find<UiRect>();
    overlay.GetTransform().SetLocalScale({0.5f, 0.5f, 1});

    // The point has to be taken back through both scales. Canvas (200, 1400) is (-140, 1840)
    // inside the overlay, which shrinks about (540, 960); from the anchor at (1080, 1920) that is
    // a position of (-1220, -80).
    icon.SetScreenPosition({100, 700});
    EXPECT_NEAR(icon.ScreenPosition().x, 100, 1e-3f);
    EXPECT_NEAR(icon.ScreenPosition().y, 700, 1e-3f);
    // Drawn at a quarter of its canvas size (canvas ×0.5, overlay ×0.5) around that point.
    ExpectRectNear(icon.ScreenRect(), {{91, 691}, {109, 709}});
}

TEST_F(UiRectLayout, ARectangleUnderNoCanvasHasNoPlace) {
    SceneObject& loose = scene.CreateObject("Loose");
    UiRect& rect = loose.Add<UiRect>();
    UiPlacement placement;
    // Resolve reports failure by its return value, so check it before using the placement.
    EXPECT_FALSE(rect.Resolve(placement));
    EXPECT_TRUE(rect.ScreenRect().Empty());
    // With no canvas to measure against, the size falls back to the one that was set.
    EXPECT_EQ(rect.ResolvedSize(), rect.Size());
}

}  // namespace
}  // namespace engine::testing
