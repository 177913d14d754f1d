/*
 * Bakes glyphs into the atlas on demand and remembers them by style, code point and bake size.
 * Faces must be loaded first: Glyph keeps what the face gave at the first request and does not ask
 * again.
 */
#include "engine/ui/TextFonts.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kPad = 1;  // transparent border baked around each glyph for clean bilinear edges
}

// Picks the first step that is large enough: 30 gives 32, while 200 is past the last step and
// gives 128.
int TextFonts::BakeSizeFor(float pixelsPerEm) {
    if (pixelsPerEm <= 0.0f) return 64;
    for (int size : BakeSizes)
        if (pixelsPerEm <= static_cast<float>(size)) return size;
    return BakeSizes.back();
}

bool TextFonts::Load(FontStyle style, const std::string& path) {
    return faces[static_cast<std::size_t>(style)].Load(path);
}

const GlyphInfo& TextFonts::Glyph(FontStyle style, char32_t codepoint, int bakeSize) {
    // The parts do not overlap: the code point has the low 32 bits, the bake size starts at bit 32
    // and the style at bit 48.
    const uint64_t key =
        (static_cast<uint64_t>(style) << 48) | (static_cast<uint64_t>(bakeSize) << 32) | codepoint;
    // The entry is made before baking, so a failed glyph is kept without ink and not tried again.
    // References to entries stay valid as the map grows.
    auto [it, inserted] = glyphs.try_emplace(key);
    GlyphInfo& glyph = it->second;
    if (!inserted) return glyph;

    const FontFace& face = Face(style);
    glyph.index = face.GlyphIndex(codepoint);
    glyph.advance = face.Advance(glyph.index);
    FontFace::Bitmap bitmap;
    if (!face.Render(glyph.index, static_cast<float>(bakeSize), bitmap)) return glyph;

    const int w = bitmap.width + 2 * kPad, h = bitmap.height + 2 * kPad;
    glm::ivec2 at;
    if (!atlas.Allocate(w, h, at)) {
        if (!reportedFull) Log::Warning("Glyph atlas is full: new characters are not drawn");
        reportedFull = true;
        return glyph;
    }
    std::vector<uint8_t> padded(static_cast<std::size_t>(w * h), 0);
    for (int row = 0; row < bitmap.height; ++row)
        std::copy_n(&bitmap.pixels[static_cast<std::size_t>(row * bitmap.width)], bitmap.width,
                    &padded[static_cast<std::size_t>((row + kPad) * w + kPad)]);
    atlas.Write(at, w, h, padded.data());

    const float toEm = 1.0f / static_cast<float>(bakeSize);
    glyph.hasInk = true;
    // The box takes in the border just as the atlas rectangle does: at 32, a left of 3 gives (3 -
    // 1) / 32 = 0.0625 em.
    glyph.boxMin = glm::vec2(bitmap.left - kPad, bitmap.top - kPad) * toEm;
    glyph.boxMax = glm::vec2(bitmap.left + bitmap.width + kPad, bitmap.top + bitmap.height + kPad) * toEm;
    glyph.atlasMin = glm::vec2(at);
    glyph.atlasMax = glm::vec2(at + glm::ivec2(w, h));
    return glyph;
}

}  // namespace engine
