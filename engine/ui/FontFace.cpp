/*
 * Reads a TrueType file into memory and answers metric and bitmap queries through stb_truetype.
 * Load builds everything in a local Impl and stores it only on success, so a non-null impl means a
 * usable font. Without one, the queries return 0 or false. Metrics are scaled from font units to
 * em units, and Render multiplies by the pixel size.
 */
#include "engine/ui/FontFace.h"

#include <fstream>
#include <iterator>

#include <stb_truetype.h>

#include "engine/core/Log.h"

namespace engine {

struct FontFace::Impl {
    std::vector<unsigned char> data;
    // Points into data rather than copying it, so the bytes must stay unchanged and alive as long
    // as this does.
    stbtt_fontinfo info{};
    float emScale = 0.0f;  // em units per font unit
};

FontFace::FontFace() = default;
// Defined here because unique_ptr needs the complete Impl to delete it.
FontFace::~FontFace() = default;

bool FontFace::Load(const std::string& path) {
    // The old font goes first, so a failed load leaves the face unloaded.
    impl.reset();
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        Log::Error("Cannot read font file " + path);
        return false;
    }
    auto loaded = std::make_unique<Impl>();
    // One read of the whole file: a character at a time costs half a second under the sanitizers.
    file.seekg(0, std::ios::end);
    const std::streamoff size = file.tellg();
    file.seekg(0, std::ios::beg);
    if (size > 0) {
        loaded->data.resize(static_cast<std::size_t>(size));
        file.read(reinterpret_cast<char*>(loaded->data.data()), size);
        // A short read is emptied so that the size check below rejects it.
        if (file.gcount() != size) loaded->data.clear();
    }
    // The size is checked before the font's tables are read.
    const int offset = loaded->data.size() < 12 ? -1 : stbtt_GetFontOffsetForIndex(loaded->data.data(), 0);
    if (offset < 0 || !stbtt_InitFont(&loaded->info, loaded->data.data(), offset)) {
        Log::Error("Not a TrueType font: " + path);
        return false;
    }
    // With 2048 font units per em this is 1/2048, so an advance of 1024 units becomes 0.5 em.
    loaded->emScale = stbtt_ScaleForMappingEmToPixels(&loaded->info, 1.0f);
    int asc = 0, desc = 0, gap = 0;
    stbtt_GetFontVMetrics(&loaded->info, &asc, &desc, &gap);
    ascent = static_cast<float>(asc) * loaded->emScale;
    descent = static_cast<float>(desc) * loaded->emScale;
    impl = std::move(loaded);
    return true;
}

int FontFace::GlyphIndex(char32_t codepoint) const {
    return impl ? stbtt_FindGlyphIndex(&impl->info, static_cast<int>(codepoint)) : 0;
}

float FontFace::Advance(int glyph) const {
    if (!impl) return 0.0f;
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl->info, glyph, &advance, &bearing);
    return static_cast<float>(advance) * impl->emScale;
}

float FontFace::Kerning(int first, int second) const {
    return impl ? static_cast<float>(stbtt_GetGlyphKernAdvance(&impl->info, first, second)) * impl->emScale
                : 0.0f;
}

bool FontFace::Render(int glyph, float pixelsPerEm, Bitmap& out) const {
    // Cleared first, so a false return leaves an empty bitmap.
    out = {};
    if (!impl || stbtt_IsGlyphEmpty(&impl->info, glyph)) return false;
    const float scale = impl->emScale * pixelsPerEm;
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    // The box is relative to the pen with y down, so y0 is negative for ink above the baseline.
    stbtt_GetGlyphBitmapBox(&impl->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return false;
    out.width = x1 - x0;
    out.height = y1 - y0;
    out.left = x0;
    out.top = y0;
    out.pixels.assign(static_cast<std::size_t>(out.width * out.height), 0);
    // The stride equals the width, so rows are tightly packed, as GlyphAtlas::Write expects.
    stbtt_MakeGlyphBitmap(&impl->info, out.pixels.data(), out.width, out.height, out.width, scale, scale,
                          glyph);
    return true;
}

}  // namespace engine
