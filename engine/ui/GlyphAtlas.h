#pragma once
// The interface's one coverage texture: glyphs of every font and size, a white block for plain
// quads and a disc for round shapes. Sharing one texture lets a whole HUD draw as one batch.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"

namespace engine {

class GlyphAtlas {
public:
    static constexpr int Size = 2048;
    static constexpr int DiscSize = 128;

    GlyphAtlas();

    // Reserves width × height pixels (with a gap around them); false when the atlas is full.
    bool Allocate(int width, int height, glm::ivec2& at);
    void Write(glm::ivec2 at, int width, int height, const uint8_t* pixels);

    TextureId Texture() const { return texture; }
    glm::vec2 ToUv(glm::vec2 pixel) const { return pixel / static_cast<float>(Size); }
    // A point inside the white block: any quad sampling only it is plain colour.
    glm::vec2 WhiteUv() const { return ToUv(glm::vec2(DiscSize + 4.0f)); }
    Sprite Disc() const;
    uint8_t PixelAt(int x, int y) const { return pixels[static_cast<std::size_t>(y) * Size + x]; }

    // Creates the texture on first use; after that sends only the rectangle around everything
    // written since the last upload, in one update however many glyphs were added.
    void Sync(TextureStore* store);
    bool Dirty() const { return dirty; }

private:
    std::vector<uint8_t> pixels;
    int shelfX = 0, shelfY = 0, shelfHeight = 0;
    TextureId texture = 0;
    bool dirty = true;
    glm::ivec2 changedMin{Size}, changedMax{0};  // written since the last upload; max is exclusive
};

}  // namespace engine
