/*
 * Encodes small pixel arrays as PNG bytes in memory, decodes them as icons and checks the textures
 * that a fake store receives. An icon is expected to reuse its texture for the same store and
 * filter, and to make another when either differs.
 */
#include "engine/ui/Icon.h"

#include <gtest/gtest.h>

#include <stb_image_write.h>

#include "tests/engine/ui/UiFixture.h"

namespace engine::testing {
namespace {

std::string PngOf(int w, int h, const std::vector<uint8_t>& rgba) {
    std::string bytes;
    // The encoder hands its output to the callback, which appends it to the string passed as
    // context. The last argument is the row stride: four bytes per pixel without padding, so rgba
    // must hold w * h * 4 bytes.
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<std::size_t>(size));
        },
        &bytes, w, h, 4, rgba.data(), w * 4);
    return bytes;
}

TEST(Icon, DecodesAPngAndMakesItsTextureOncePerStore) {
    // Opaque red beside half-transparent green. PNG is lossless, so the store must receive exactly
    // these bytes, with the green not scaled by its alpha of 128.
    const std::vector<uint8_t> pixels = {255, 0, 0, 255, 0, 255, 0, 128};
    std::string error;
    auto icon = Icon::Load("icons/a.png", PngOf(2, 1, pixels), error);
    ASSERT_TRUE(icon) << error;
    EXPECT_EQ(icon->Width(), 2);
    EXPECT_EQ(icon->Height(), 1);

    FakeTextureStore store;
    const Sprite& first = icon->GetSprite(&store);
    const Sprite& again = icon->GetSprite(&store);
    EXPECT_EQ(store.textures.size(), 1u);
    EXPECT_EQ(first.texture, again.texture);
    EXPECT_EQ(store.textures[0].pixels, pixels);
    EXPECT_EQ(store.textures[0].filter, TextureFilter::Smooth) << "icons are drawn smoothly";
    EXPECT_FALSE(first.coverage);
}

TEST(Icon, AsAMaterialTextureItIsMadeOncePerStoreAndFilterBesideItsSprite) {
    const std::vector<uint8_t> pixels = {217, 185, 140, 255, 207, 174, 127, 255};
    std::string error;
    auto icon = Icon::Load("textures/floor.png", PngOf(2, 1, pixels), error);
    ASSERT_TRUE(icon) << error;
    FakeTextureStore store, other;

    const TextureId palette = icon->TextureIn(store, TextureFilter::Nearest);
    EXPECT_EQ(icon->TextureIn(store, TextureFilter::Nearest), palette);
    const TextureId sprite = icon->GetSprite(&store).texture;
    EXPECT_NE(sprite, palette) << "the interface's smooth texture is another one";
    ASSERT_EQ(store.textures.size(), 2u);
    // Ids start at 1 in the fake store, so a texture sits at its id minus one.
    EXPECT_EQ(store.textures[palette - 1].filter, TextureFilter::Nearest);
    EXPECT_EQ(store.textures[palette - 1].pixels, pixels);
    EXPECT_EQ(store.textures[sprite - 1].filter, TextureFilter::Smooth);

    EXPECT_NE(icon->TextureIn(other, TextureFilter::Nearest), 0u);
    ASSERT_EQ(other.textures.size(), 1u) << "another store gets its own";
    EXPECT_EQ(other.textures[0].filter, TextureFilter::Nearest);
}

TEST(Icon, RefusesBytesThatAreNotAPicture) {
    std::string error;
    EXPECT_FALSE(Icon::Load("icons/bad.png", "definitely not a png", error));
    EXPECT_NE(error.find("not a picture"), std::string::npos);
}

}  // namespace
}  // namespace engine::testing
