#include "engine/render/Graphics.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/NullTextureStore.h"

namespace engine {
namespace {

class Painter : public OverlayPainter {
public:
    explicit Painter(glm::vec4 color) : color(color) {}
    void PaintOverlay(ScreenQuads& quads) override { quads.AddQuad({0, 0}, {10, 10}, {0, 0}, {1, 1}, color); }
    glm::vec4 color;
};

TEST(Graphics, WithoutARendererTexturesGoToTheNullStore) {
    EXPECT_EQ(Graphics::Current(), nullptr);
    const uint8_t glyphs[4] = {0, 64, 128, 255};
    const TextureId a = Graphics::Textures().Create(2, 2, 1, glyphs);
    const TextureId b = Graphics::Textures().Create(1, 1, 4, glyphs);
    EXPECT_NE(a, 0u);
    EXPECT_NE(a, b);
    auto* store = dynamic_cast<NullTextureStore*>(&Graphics::Textures());
    ASSERT_NE(store, nullptr);
    ASSERT_NE(store->Find(a), nullptr);
    EXPECT_EQ(store->Find(a)->channels, 1);
    Graphics::Textures().Update(a, 1, 2, 1, glyphs);
    EXPECT_EQ(store->Find(a)->width, 1);
}

TEST(Graphics, BadTextureCallsAreRefusedWithAnError) {
    LogCapture log;
    NullTextureStore store;
    const uint8_t pixels[12] = {};
    EXPECT_EQ(store.Create(2, 2, 3, pixels), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture creation refused: 2x2 with 3 channels"));
    EXPECT_EQ(store.Create(0, 2, 4, pixels), 0u);
    EXPECT_EQ(store.Create(1, 1, 4, nullptr), 0u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "and no pixels"));
    store.Update(5, 1, 1, 4, pixels);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Texture update refused: no texture 5"));
    EXPECT_EQ(store.Count(), 0);
}

TEST(Graphics, PaintersFillTheClearedOverlayInTheirOrder) {
    Painter red({1, 0, 0, 1}), blue({0, 0, 1, 1});
    Graphics::AddOverlayPainter(red);
    Graphics::AddOverlayPainter(blue);
    Graphics::AddOverlayPainter(red);  // once is enough
    Graphics::Overlay().AddQuad({0, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1, 0, 1});  // last frame's leftovers
    Graphics::PaintOverlay();
    const ScreenQuads& quads = Graphics::Overlay();
    ASSERT_EQ(quads.vertices.size(), 8u);
    EXPECT_EQ(quads.vertices[0].color, red.color);
    EXPECT_EQ(quads.vertices[4].color, blue.color);
    Graphics::RemoveOverlayPainter(red);
    Graphics::RemoveOverlayPainter(blue);
    Graphics::PaintOverlay();
    EXPECT_TRUE(Graphics::Overlay().vertices.empty());
}

}  // namespace
}  // namespace engine
