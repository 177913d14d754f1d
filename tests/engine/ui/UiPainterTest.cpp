/*
 * Builds small canvases, runs a frame and reads the painted quads back, to check draw order,
 * colours, batching and who triggers the painting. Each quad is four vertices, and a plain image
 * paints one quad. Scene changes show in the list after the next RunFrames; once painting in the
 * draw step is switched off, the quads come from an explicit Paint call instead.
 */
#include "engine/ui/UiPainter.h"

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace engine::testing {
namespace {

class Painting : public UiFixture {
protected:
    // The images share one place and size, so their red value is what tells them apart in the
    // painted list.
    Image& MakeImage(SceneObject& parent, const char* name, float red) {
        SceneObject& object = MakeBox(parent, name, {0, 0}, {100, 100});
        Image& image = object.Add<Image>();
        image.SetColor({red, 0, 0, 1});
        return image;
    }
    // Takes the first vertex of every quad, in paint order. This gives one entry per image only
    // while images are plain: a rounded one paints several quads and would appear several times.
    std::vector<float> Reds() const {
        std::vector<float> reds;
        const auto& v = ui.Quads().vertices;
        for (std::size_t i = 0; i < v.size(); i += 4) reds.push_back(v[i].color.r);
        return reds;
    }
};

TEST_F(Painting, DrawsCanvasesBySortOrderAndObjectsInHierarchyOrder) {
    SceneObject& hud = MakeCanvas("Hud", 0);
    SceneObject& overlay = MakeCanvas("Overlay", 10);
    SceneObject& world = MakeCanvas("Back", -5);
    SceneObject& parent = MakeBox(hud, "Parent", {0, 0}, {500, 500});
    parent.Add<Image>().SetColor({0.2f, 0, 0, 1});
    MakeImage(parent, "Child", 0.3f);
    MakeImage(hud, "Sibling", 0.4f);
    MakeImage(overlay, "Front", 0.5f);
    MakeImage(world, "Rear", 0.1f);
    SceneObject& nested = MakeCanvas("Nested", 20);
    // Nested is a child of Hud, yet its own sort order of 20 places it after Overlay's 10.
    nested.GetTransform().SetParent(&hud.GetTransform(), false);
    MakeImage(nested, "InNested", 0.6f);
    runner.RunFrames(1);
    EXPECT_EQ(Reds(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f, 0.5f, 0.6f}));

    // Switching an object off takes its subtree out; a new sort order moves a canvas.
    parent.Activate(false);
    // At -10 the overlay goes ahead of Back at -5. With Parent off, 0.2 and its child's 0.3 are
    // gone, which leaves 0.5, 0.1, 0.4, 0.6.
    overlay.Find<Canvas>()->SetSortOrder(-10);
    runner.RunFrames(1);
    EXPECT_EQ(Reds(), (std::vector<float>{0.5f, 0.1f, 0.4f, 0.6f}));
}

TEST_F(Painting, GroupAlphasMultiplyDownTheTree) {
    SceneObject& canvas = MakeCanvas();
    SceneObject& outer = MakeBox(canvas, "Outer", {0, 0}, {500, 500});
    Group& outerGroup = outer.Add<Group>();
    outerGroup.SetAlpha(0.5f);
    SceneObject& inner = MakeBox(outer, "Inner", {0, 0}, {500, 500});
    inner.Add<Group>().SetAlpha(0.5f);
    Image& image = MakeImage(inner, "Image", 1.0f);
    image.SetColor({glm::vec3(image.Color()), 0.8f});
    runner.RunFrames(1);
    ASSERT_EQ(ui.Quads().vertices.size(), 4u);
    // The image's own alpha times both groups: 0.8 × 0.5 × 0.5 = 0.2.
    EXPECT_NEAR(ui.Quads().vertices[0].color.a, 0.2f, 1e-6f);

    outerGroup.SetAlpha(0.0f);
    runner.RunFrames(1);
    // At zero the image adds no quads at all, not transparent ones.
    EXPECT_TRUE(ui.Quads().vertices.empty());
    outerGroup.SetEnabled(false);  // a switched-off group fades nothing
    runner.RunFrames(1);
    // The outer group still has alpha 0 but no longer counts, so 0.8 × 0.5 = 0.4 remains.
    EXPECT_NEAR(ui.Quads().vertices[0].color.a, 0.4f, 1e-6f);
}

TEST_F(Painting, AGradientHighlightColoursItsObjectWhileEnabled) {
    SceneObject& canvas = MakeCanvas();
    Image& plate = MakeImage(canvas, "On", 0.17f);
    plate.SetColor({glm::vec3(plate.Color()), 0.5f});
    GradientHighlight& highlight = plate.Object().Add<GradientHighlight>();
    highlight.SetColorFrom({1, 0.6f, 0.2f, 1});
    highlight.SetColorTo({1, 1, 1, 1});
    runner.RunFrames(1);
    const auto& v = ui.Quads().vertices;
    ASSERT_EQ(v.size(), 4u);
    // The gradient replaces the plate's red of 0.17, while the plate's alpha of 0.5 is kept.
    EXPECT_EQ(v[0].color, glm::vec4(1, 0.6f, 0.2f, 0.5f));  // top
    EXPECT_EQ(v[1].color, glm::vec4(1, 0.6f, 0.2f, 0.5f));
    EXPECT_EQ(v[2].color, glm::vec4(1, 1, 1, 0.5f));  // bottom
    EXPECT_EQ(v[3].color, glm::vec4(1, 1, 1, 0.5f));

    highlight.SetDirection(GradientDirection::LeftToRight);
    runner.RunFrames(1);
    // Corner 1 had the start colour in the vertical gradient; from left to right it lies at the
    // far end.
    EXPECT_EQ(ui.Quads().vertices[1].color, glm::vec4(1, 1, 1, 0.5f));  // top right

    highlight.SetEnabled(false);
    runner.RunFrames(1);
    // The plate's own colour was never overwritten, so it returns once the highlight is off.
    EXPECT_EQ(ui.Quads().vertices[0].color, plate.Color());
}

TEST_F(Painting, PlatesRoundShapesAndTextShareOneBatch) {
    SceneObject& canvas = MakeCanvas();
    MakeImage(canvas, "Plate", 0.5f).SetCornerRadius(24);
    MakeImage(canvas, "Flat", 0.5f);
    Image& coin = MakeImage(canvas, "Coin", 1.0f);
    coin.SetSprite(ui.Disc());  // handed out before any frame: it already names the atlas
    ASSERT_TRUE(coin.GetSprite().IsSet());
    SceneObject& text = MakeBox(canvas, "Amount", {0, 0}, {300, 110});
    text.Add<Label>().SetText("125");
    runner.RunFrames(1);
    // A single command needs a single texture, so plates, coin and digits must all draw from the
    // atlas.
    EXPECT_EQ(ui.Quads().commands.size(), 1u);
    EXPECT_EQ(ui.Quads().commands[0].texture, coin.GetSprite().texture);
    // Nine pieces for the rounded plate, one for the flat one, one for the coin and one per digit:
    // 14 quads, 56 vertices.
    EXPECT_EQ(ui.Quads().vertices.size(), (9u + 1u + 1u + 3u) * 4u);
    EXPECT_EQ(ui.Quads().vertices[10 * 4].uv, coin.GetSprite().uvMin);  // the coin, after 9 + 1 plate pieces
}

TEST_F(Painting, ARendererCanAskForTheQuadsInsteadOfTheDrawStep) {
    SceneObject& canvas = MakeCanvas();
    MakeImage(canvas, "Plate", 0.5f);
    ui.SetPaintsInDrawStep(false);
    runner.RunFrames(1);
    // The frame ran, but the interface's own list stays empty until someone asks for a paint.
    EXPECT_TRUE(ui.Quads().vertices.empty());

    // The renderer's overlay may already hold quads of its own: the interface adds after them.
    ScreenQuads overlay;
    overlay.AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, glm::vec4(1.0f));
    ui.Paint(overlay);
    ASSERT_EQ(overlay.vertices.size(), 8u);
    // Vertices 0 to 3 are the quad added above, so the plate starts at index 4.
    EXPECT_EQ(overlay.vertices[4].color, glm::vec4(0.5f, 0, 0, 1));
}

}  // namespace
}  // namespace engine::testing
