#pragma once
// The fonts labels use and their glyphs baked into the atlas. A glyph is baked once per pixel-size
// step (the label's size on screen rounded up to the next step), so text stays sharp at every size.
#include <array>
#include <cstdint>
#include <string>
#include <unordered_map>

#include <glm/glm.hpp>

#include "engine/ui/FontFace.h"
#include "engine/ui/GlyphAtlas.h"

namespace engine {

enum class FontStyle : uint8_t { Regular, Bold };

struct GlyphInfo {
    int index = 0;         // the glyph in its font
    float advance = 0.0f;  // em units
    bool hasInk = false;
    glm::vec2 boxMin{0.0f}, boxMax{0.0f};      // em units from the pen on the baseline, y down
    glm::vec2 atlasMin{0.0f}, atlasMax{0.0f};  // atlas pixels
};

class TextFonts {
public:
    // Pixel sizes glyphs are baked at; world-space text, whose size on screen varies, uses 64.
    static constexpr std::array<int, 7> BakeSizes{16, 24, 32, 48, 64, 96, 128};
    static int BakeSizeFor(float pixelsPerEm);

    bool Load(FontStyle style, const std::string& path);
    const FontFace& Face(FontStyle style) const { return faces[static_cast<std::size_t>(style)]; }

    // The glyph for a code point at a bake size, baked on first use; an atlas that is full leaves
    // new glyphs without ink (logged once).
    const GlyphInfo& Glyph(FontStyle style, char32_t codepoint, int bakeSize);

    GlyphAtlas& Atlas() { return atlas; }
    const GlyphAtlas& Atlas() const { return atlas; }

private:
    std::array<FontFace, 2> faces;
    std::unordered_map<uint64_t, GlyphInfo> glyphs;
    GlyphAtlas atlas;
    bool reportedFull = false;
};

}  // namespace engine
