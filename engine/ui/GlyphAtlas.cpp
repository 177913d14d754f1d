/*
 * Packs coverage bitmaps into one CPU-side image and mirrors it to a texture. Allocate reserves
 * space on horizontal shelves, Write copies pixels there and widens the changed rectangle, and
 * Sync uploads it. Space is never given back, so entries keep their position.
 */
#include "engine/ui/GlyphAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {

namespace {
constexpr int kGap = 1;    // empty pixels between entries, so bilinear sampling never bleeds
constexpr int kWhite = 8;  // side of the white block
}  // namespace

GlyphAtlas::GlyphAtlas() : pixels(static_cast<std::size_t>(Size) * Size, 0) {
    // Disc at the origin: coverage falls off over one pixel at the rim for a smooth edge.
    const float radius = DiscSize * 0.5f;
    for (int y = 0; y < DiscSize; ++y)
        for (int x = 0; x < DiscSize; ++x) {
            // The half pixel measures from the pixel's centre.
            const float d = std::hypot(x + 0.5f - radius, y + 0.5f - radius);
            const float coverage = std::clamp(radius - d, 0.0f, 1.0f);
            pixels[static_cast<std::size_t>(y) * Size + x] =
                static_cast<uint8_t>(std::lround(coverage * 255.0f));
        }
    // Covers pixels 128 to 135 on both axes, so WhiteUv, at 132, has white on every side.
    for (int y = DiscSize; y < DiscSize + kWhite; ++y)
        std::memset(&pixels[static_cast<std::size_t>(y) * Size + DiscSize], 255, kWhite);
    // Shelves start at row 137, below both shapes and a gap.
    shelfY = DiscSize + kWhite + kGap;
}

bool GlyphAtlas::Allocate(int width, int height, glm::ivec2& at) {
    const int w = width + kGap, h = height + kGap;
    if (w > Size || h > Size) return false;
    // The row is full, so a new shelf opens below its tallest entry; that height already includes
    // the gap.
    if (shelfX + w > Size) {
        shelfY += shelfHeight;
        shelfX = 0;
        shelfHeight = 0;
    }
    if (shelfY + h > Size) return false;
    at = {shelfX, shelfY};
    shelfX += w;
    shelfHeight = std::max(shelfHeight, h);
    return true;
}

void GlyphAtlas::Write(glm::ivec2 at, int width, int height, const uint8_t* source) {
    // Also keeps an empty glyph from marking the atlas dirty.
    if (width < 1 || height < 1) return;
    for (int row = 0; row < height; ++row)
        std::memcpy(&pixels[static_cast<std::size_t>(at.y + row) * Size + at.x], source + row * width,
                    static_cast<std::size_t>(width));
    changedMin = glm::min(changedMin, at);
    changedMax = glm::max(changedMax, at + glm::ivec2(width, height));
    dirty = true;
}

Sprite GlyphAtlas::Disc() const {
    return {texture, ToUv(glm::vec2(0.0f)), ToUv(glm::vec2(static_cast<float>(DiscSize))), true};
}

void GlyphAtlas::Sync(TextureStore* store) {
    if (!store || !dirty) return;
    if (texture == 0) {
        // Sends the whole image, which is how the disc and white block get uploaded: the
        // constructor does not add them to the changed rectangle.
        texture = store->Create(Size, Size, 1, pixels.data());
    } else {
        const glm::ivec2 size = changedMax - changedMin;
        store->UpdateRegion(texture, Size, Size, 1, pixels.data(),
                            {changedMin.x, changedMin.y, size.x, size.y});
    }
    dirty = false;
    // An inside-out rectangle stands for empty: the next Write's min and max replace both corners.
    changedMin = glm::ivec2(Size);
    changedMax = glm::ivec2(0);
}

}  // namespace engine
