/*
 * Checks the static Graphics entry point and the NullTextureStore behind it when there is no
 * renderer. The store hands out non-zero ids and refuses bad calls with a logged error, while
 * overlay painters add to one shared quad list that is cleared at each paint. Painters stay
 * registered in Graphics after a test ends, so a test that adds them has to remove them.
 */
#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/NullTextureStore.h"

namespace engine {
namespace {

// Adds a single quad in its own colour, so the vertex colours in the overlay tell who painted and
// in which order.
class Painter : public OverlayPainter {
public:
    explicit Painter(glm::vec4 color) : color(color) {}
    void PaintOverlay(ScreenQuads& quads) override { quads.AddQuad({0, 0}, {10, 10}, {0, 0}, {1, 1}, color); }
    glm::vec4 color;
};

TEST(Graphics, WithoutARendererTexturesGoToTheNullStore) {
    EXPECT_EQ(Graphics::Current(), nullptr);
    // Four bytes are enough for both textures: 2 x 2 x 1 and 1 x 1 x 4.
    const uint8_t glyphs[4] = {0, 64, 128, 255};
    const TextureId a = Graphics::Textures().Create(2, 2, 1, glyphs);
    const TextureId b = Graphics::Textures().Create(1, 1, 4, glyphs);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    auto* store = dynamic_cast<NullTextureStore*>(&Graphics::Textures());
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->Find(a), nullptr);
    EXPECT_EQ(store->Find(a)->channels, 1);
    // An update may change the size: the texture goes from 2 wide to 1 wide under the same id.
    Graphics::Textures().Update(a, 1, 2, 1, glyphs);
    EXPECT_EQ(store->Find(a)->width, 1);
}

TEST(Graphics, BadTextureCallsAreRefusedWithAnError) {
    LogCapture log;
    NullTextureStore store;
    // Twelve bytes would fill 2 x 2 x 3, so the first refusal is about the channel count alone.
    const uint8_t pixels[12] = {};
    EXPECT_EQ(store.Create(2, 2, 3, pixels), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture creation refused: 2x2 with 3 channels"));
    EXPECT_EQ(store.Create(0, 2, 4, pixels), 0u);
    EXPECT_EQ(store.Create(1, 1, 4, nullptr), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "and no pixels"));
    // Every Create above was refused, so this store has no texture under any id.
    store.Update(5, 1, 1, 4, pixels);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture update refused: no texture 5"));
    EXPECT_EQ(store.Count(), 0);
}

TEST(Graphics, ARegionUpdateMustLieInsideItsTexture) {
    NullTextureStore store;
    const uint8_t pixels[8 * 4] = {};
    const TextureId id = store.Create(8, 4, 1, pixels);
    struct Case {
        TextureRegion region;
        const char* message;  // empty: taken
    };
    // A region may reach the far edges but not pass them: 3 + 5 = 8 and 1 + 3 = 4 fit in 8x4,
    // while 7 + 2 = 9 does not. Negative starts and empty regions are refused too.
    const Case cases[] = {
        {{0, 0, 8, 4}, ""},
        {{3, 1, 5, 3}, ""},
        {{-1, 0, 2, 2}, "the region 2x2 at -1,0 is not inside texture 1 (8x4)"},
        {{7, 0, 2, 1}, "the region 2x1 at 7,0 is not inside texture 1 (8x4)"},
        {{0, 3, 1, 2}, "the region 1x2 at 0,3 is not inside texture 1 (8x4)"},
        {{2, 2, 0, 1}, "the region 0x1 at 2,2 is not inside texture 1 (8x4)"},
    };
    LogCapture log;
    for (const Case& c : cases) {
        // Each row has to see only its own messages; an accepted row placed after a refused one
        // would otherwise find the log filled.
        log.Clear();
        store.UpdateRegion(id, 8, 4, 1, pixels, c.region);
        if (*c.message)
            EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
        else
            EXPECT_TRUE(log.Entries().empty()) << c.region.x << "," << c.region.y;
    }
    store.UpdateRegion(id + 1, 8, 4, 1, pixels, {0, 0, 1, 1});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture update refused: no texture 2"));
    store.UpdateRegion(id, 8, 4, 2, pixels, {0, 0, 1, 1});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture update refused: 8x4 with 2 channels"));
    EXPECT_EQ(store.Find(id)->channels, 1) << "nothing refused reaches the texture";
}

TEST(Graphics, PaintersFillTheClearedOverlayInTheirOrder) {
    Painter red({1, 0, 0, 1}), blue({0, 0, 1, 1});
    Graphics::AddOverlayPainter(red);
    Graphics::AddOverlayPainter(blue);
    Graphics::AddOverlayPainter(red);  // once is enough
    // This quad is added outside any painter, so it must be gone after the paint: two painters
    // give 8 vertices, and with it there would be 12.
    Graphics::Overlay().AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1, 0, 1});  // last frame's leftovers
    Graphics::PaintOverlay();
    const ScreenQuads& quads = Graphics::Overlay();
    ASSERT_EQ(quads.vertices.size(), 8u);
    EXPECT_EQ(quads.vertices[0].color, red.color);
    EXPECT_EQ(quads.vertices[4].color, blue.color);
    // The painters are locals, so they have to leave Graphics before the test returns, or a later
    // paint would call destroyed objects. One removal is enough for red although it was added
    // twice.
    Graphics::RemoveOverlayPainter(red);
    Graphics::RemoveOverlayPainter(blue);
    Graphics::PaintOverlay();
    EXPECT_TRUE(Graphics::Overlay().vertices.empty());
}

}  // namespace
}  // namespace engine
