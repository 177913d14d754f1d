/*
 * Lays out and paints labels, then checks the glyph quads against the label's box and the glyph
 * atlas against the copy held by the test texture store. A test sets text and style, runs a frame
 * to lay out, bake and upload, and then reads the quads in drawing order. Layout tests compare
 * positions in screen pixels, half the canvas units, with tolerances because ink does not fill a
 * glyph's layout space exactly. Atlas tests count uploads to show that glyphs are baked only when
 * a new character or pixel size needs them.
 */
#include "engine/ui/Label.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/core/Log.h"

namespace engine::testing {
namespace {

// A 400 × 200 label centred at canvas (540, 300): screen (170, 100) to (370, 200).
class LabelDrawing : public UiFixture {
protected:
    LabelDrawing() {
        SceneObject& object =
            MakeRect(canvas, "Label", {{0, 0}, {0, 0}, {0.5f, 0.5f}, {540, 300}, {400, 200}});
        label = &object.Add<Label>();
        // 64 canvas units are 32 pixels on this screen, the size the glyphs are baked for.
        label->SetFontSize(64);
    }

    struct Quad {
        Rect2D box;
        glm::vec4 color;
    };
    // Keeps corners 0 and 2, which is enough for upright rectangles, and the colour of the first
    // corner alone.
    std::vector<Quad> Quads() const {
        std::vector<Quad> quads;
        const auto& v = ui.Quads().vertices;
        for (std::size_t i = 0; i + 3 < v.size(); i += 4)
            quads.push_back({{v[i].position, v[i + 2].position}, v[i].color});
        return quads;
    }

    SceneObject& canvas = MakeCanvas();
    Label* label = nullptr;
    // The label's rectangle halved into pixels by hand. It must be changed together with the
    // rectangle in the constructor.
    const Rect2D screenBox{{170, 100}, {370, 200}};
};

TEST_F(LabelDrawing, ProducesOneAtlasQuadPerInkedGlyph) {
    label->SetText("Hi there");
    runner.RunFrames(1);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 7u);  // the space takes room but draws nothing
    // All glyphs come from the same atlas texture, so they fit in a single draw command.
    ASSERT_EQ(ui.Quads().commands.size(), 1u);
    const ScreenDrawCommand& command = ui.Quads().commands[0];
    EXPECT_TRUE(command.alphaTexture);
    EXPECT_EQ(command.texture, ui.Fonts().Atlas().Texture());

    // The atlas was created through the store and holds the baked coverage.
    ASSERT_EQ(textures.textures.size(), 1u);
    const auto& atlas = textures.textures[0];
    EXPECT_EQ(atlas.width, GlyphAtlas::Size);
    EXPECT_EQ(atlas.channels, 1);
    const LaidGlyph& h = label->Glyphs()[0];
    int inked = 0;
    // Walks the glyph's own rectangle in the atlas. With one channel there is one byte per texel,
    // found at y * width + x, and each comparison adds 1 for a texel that is more than half
    // covered.
    for (int y = static_cast<int>(h.atlasMin.y); y < static_cast<int>(h.atlasMax.y); ++y)
        for (int x = static_cast<int>(h.atlasMin.x); x < static_cast<int>(h.atlasMax.x); ++x)
            inked += atlas.pixels[static_cast<std::size_t>(y) * atlas.width + x] > 128;
    EXPECT_GT(inked, 20);

    // Inside the box, centred both ways, glyphs left to right on one line.
    float left = 1e9f, right = -1e9f, top = 1e9f, bottom = -1e9f;
    // Grows one box around all the ink. The limits start inside out so that the first glyph sets
    // them.
    for (const Quad& q : quads) {
        EXPECT_TRUE(screenBox.Contains(q.box.min) && screenBox.Contains(q.box.max));
        left = std::min(left, q.box.min.x);
        right = std::max(right, q.box.max.x);
        top = std::min(top, q.box.min.y);
        bottom = std::max(bottom, q.box.max.y);
    }
    EXPECT_NEAR((left + right) * 0.5f, screenBox.Center().x, 3.0f);
    EXPECT_NEAR((top + bottom) * 0.5f, screenBox.Center().y, 6.0f);
    // Strictly growing left edges show that the quads follow the order of the text and that no
    // glyph sits on top of the one before.
    for (std::size_t i = 1; i < quads.size(); ++i) EXPECT_GT(quads[i].box.min.x, quads[i - 1].box.min.x);
}

TEST_F(LabelDrawing, RichTextSetsColourSizeAndLines) {
    label->SetColor({0.2f, 0.8f, 0.4f, 1.0f});
    // The first A is white, the second falls back to the label's colour once the tag closes, and
    // the third is on a new line at 32, half of the label's 64. The quads come in that order.
    label->SetText("<color=white>A</color>A\n<size=32>A");
    runner.RunFrames(1);
    const auto quads = Quads();
    ASSERT_EQ(quads.size(), 3u);
    EXPECT_EQ(quads[0].color, glm::vec4(1.0f));
    EXPECT_EQ(quads[1].color, label->Color());
    // Same letter: the second line's is below and half as tall.
    EXPECT_GT(quads[2].box.min.y, quads[0].box.max.y - 1.0f);
    EXPECT_NEAR(quads[2].box.Size().y, quads[0].box.Size().y * 0.5f, 1.5f);
}

TEST_F(LabelDrawing, AlignsEachLineInItsBox) {
    // Two letters and then four: quads 0 and 1 are the first line, and quads 2 to 5 the second.
    // The lines differ in length so that each must be aligned by its own width.
    label->SetText("ab\nabcd");
    label->SetHorizontalAlignment(HorizontalAlign::Left);
    label->SetVerticalAlignment(VerticalAlign::Top);
    runner.RunFrames(1);
    auto quads = Quads();
    ASSERT_EQ(quads.size(), 6u);
    EXPECT_NEAR(quads[0].box.min.x, screenBox.min.x, 3.0f);
    EXPECT_NEAR(quads[2].box.min.x, screenBox.min.x, 3.0f);
    EXPECT_NEAR(quads[0].box.min.y, screenBox.min.y, 10.0f);

    label->SetHorizontalAlignment(HorizontalAlign::Right);
    label->SetVerticalAlignment(VerticalAlign::Bottom);
    runner.RunFrames(1);
    quads = Quads();
    EXPECT_NEAR(quads[1].box.max.x, screenBox.max.x, 3.0f);  // end of "ab"
    EXPECT_NEAR(quads[5].box.max.x, screenBox.max.x, 3.0f);  // end of "abcd"
    EXPECT_NEAR(quads[5].box.max.y, screenBox.max.y, 12.0f);
}

TEST_F(LabelDrawing, WrapsAtSpacesToStayInsideTheBox) {
    label->SetFontSize(48);
    label->SetWrap(true);
    label->SetText("drag down here to move the avatar");
    runner.RunFrames(1);
    std::vector<float> rows;
    for (const Quad& q : Quads()) {
        EXPECT_GE(q.box.min.x, screenBox.min.x - 1.0f);
        EXPECT_LE(q.box.max.x, screenBox.max.x + 1.0f);
        // A glyph starts a new row when its top is more than 10 pixels below the top that opened
        // the last row. Smaller steps come from tall and short letters sharing a line.
        if (rows.empty() || q.box.min.y > rows.back() + 10.0f) rows.push_back(q.box.min.y);
    }
    // A lower limit, since the exact line breaks depend on the widths of the font's glyphs.
    EXPECT_GE(rows.size(), 3u);

    label->SetWrap(false);
    runner.RunFrames(1);
    EXPECT_GT(Quads().back().box.max.x, screenBox.max.x);  // one long line overflows
}

TEST_F(LabelDrawing, AnOutlineIsDrawnBehindTheText) {
    label->SetText("8");
    label->SetOutlineWidth(4);
    label->SetColor({1, 1, 1, 0.5f});
    runner.RunFrames(1);
    const auto quads = Quads();
    // Eight shifted copies make the outline and the ninth quad is the text. The text comes last so
    // that it covers them.
    ASSERT_EQ(quads.size(), 9u);
    // The outline is black with alpha 0.6, faded by the text's own 0.5 to 0.3, so a fading label
    // takes its outline with it.
    for (int i = 0; i < 8; ++i) EXPECT_EQ(quads[i].color, glm::vec4(0, 0, 0, 0.6f * 0.5f));
    EXPECT_EQ(quads[8].color, label->Color());
    // Shifted by 4 canvas units = 2 pixels.
    EXPECT_NEAR(quads[0].box.min.x - quads[8].box.min.x, 2.0f, 1e-3f);
}

TEST_F(LabelDrawing, GlyphsAreBakedOnceAndForTheirSizeOnScreen) {
    label->SetText("Level 12");
    runner.RunFrames(1);
    // Copied as a number because the store's record goes on counting.
    const int updates = textures.textures[0].updates;
    const glm::vec2 small = label->Glyphs()[0].atlasMax - label->Glyphs()[0].atlasMin;
    label->SetText("Level 21");  // the same characters: nothing new to bake or upload
    runner.RunFrames(3);
    EXPECT_EQ(textures.textures[0].updates, updates);

    // On a screen twice as wide the text is twice as many pixels, and so are its glyphs.
    ui.SetScreen({{1080, 1920}, {}});
    runner.RunFrames(1);
    // The characters have not changed, but glyphs are kept per pixel size, so the larger screen
    // needs new ones baked and uploaded.
    EXPECT_GT(textures.textures[0].updates, updates);
    const glm::vec2 large = label->Glyphs()[0].atlasMax - label->Glyphs()[0].atlasMin;
    // Both sizes were measured on the same letter, the L that starts both texts.
    EXPECT_NEAR(large.y / small.y, 2.0f, 0.25f);
}

TEST_F(LabelDrawing, NewCharactersInAFrameCostOneSmallUpdateOfTheAtlas) {
    label->SetText("Saw");
    runner.RunFrames(1);
    // A reference to the live record, which is why the count is copied separately before the next
    // frame.
    const auto& atlas = textures.textures[0];
    const int updates = atlas.updates;
    EXPECT_EQ(updates, 1) << "the frame's three glyphs in one update";

    label->SetText("Saw rooms: 12");  // nine new characters at once
    runner.RunFrames(1);
    ASSERT_EQ(atlas.updates, updates + 1);
    // The font is 32 pixels high here, so the update may span at most 96 rows.
    EXPECT_LE(atlas.regions.back().height, 3 * 32) << "about a row of glyphs high, not the atlas";
    // Complements the height limit: an update region cut too small would pass that check but leave
    // glyphs out of the store's copy.
    EXPECT_EQ(StaleAtlasTexels(atlas, ui.Fonts().Atlas()), 0) << "every baked glyph reached the store";
}

// Sets up its own runner and UI instead of using the fixture, because the font paths are given
// when the UiSystem is constructed.
TEST(LabelFonts, AMissingFontIsLoggedAndDrawsNothing) {
    // Declared before the UI so that it already captures when the fonts are loaded.
    LogCapture log;
    // Keeps the expected errors out of the test output. The switch is shared by the whole process,
    // so it is turned back on below before the checks.
    Log::SetEcho(false);
    HeadlessRunner runner;
    UiSystem ui(runner.GetEngine(), nullptr, {"/nonexistent/Font.ttf", "/nonexistent/Bold.ttf"});
    Scene& scene = runner.GetEngine().scenes.CreateScene("Ui");
    SceneObject& canvas = scene.CreateObject("Canvas");
    canvas.Add<Canvas>();
    SceneObject& object = scene.CreateObject("Label", &canvas.GetTransform());
    object.Add<UiRect>();
    object.Add<Label>().SetText("Level 3");
    runner.RunFrames(1);
    Log::SetEcho(true);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read font file /nonexistent/Font.ttf"));
    // The bold font is reported too, although the text uses no bold: both files are tried
    // regardless of what is drawn.
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Cannot read font file /nonexistent/Bold.ttf"));
    EXPECT_TRUE(ui.Quads().vertices.empty());
}

}  // namespace
}  // namespace engine::testing
