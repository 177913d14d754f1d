#pragma once
// One TrueType font file: metrics in em units and glyph bitmaps at a given pixel size.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FontFace {
public:
    struct Bitmap {
        int width = 0, height = 0;
        int left = 0, top = 0;  // pixel offset of the bitmap's top-left from the pen on the baseline (y down)
        std::vector<uint8_t> pixels;
    };

    FontFace();
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // Logs an error naming the file and returns false when it cannot be read or is not a font.
    bool Load(const std::string& path);
    bool Loaded() const { return impl != nullptr; }

    // Vertical metrics in em units; descent is negative (below the baseline).
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }

    int GlyphIndex(char32_t codepoint) const;  // 0: the font's missing-glyph box
    float Advance(int glyph) const;            // em units
    float Kerning(int first, int second) const;
    // False when the glyph has no ink (a space).
    bool Render(int glyph, float pixelsPerEm, Bitmap& out) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl;
    float ascent = 0.0f, descent = 0.0f;
};

}  // namespace engine
