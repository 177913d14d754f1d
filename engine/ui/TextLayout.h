#pragma once
// Places the glyphs of parsed rich text in a box: line breaks, optional word wrap, alignment.
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/RichText.h"
#include "engine/ui/TextFonts.h"

namespace engine {

enum class HorizontalAlign : uint8_t { Left, Center, Right };
enum class VerticalAlign : uint8_t { Top, Middle, Bottom };

struct TextStyle {
    FontStyle font = FontStyle::Regular;
    HorizontalAlign horizontal = HorizontalAlign::Center;
    VerticalAlign vertical = VerticalAlign::Middle;
    float lineSpacing = 1.0f;  // line height in font sizes
    bool wrap = false;         // break lines at spaces to stay inside the box's width
    glm::vec2 box{0.0f};       // canvas units
    float pixelScale = 0.0f;   // screen pixels per canvas unit; 0 when unknown (world-space text)
};

struct LaidGlyph {
    glm::vec2 min{0.0f}, max{0.0f};            // in the box, canvas units, y down
    glm::vec2 atlasMin{0.0f}, atlasMax{0.0f};  // atlas pixels
    glm::vec4 color{1.0f};
};

// Fills `out` with one entry per inked glyph (spaces take room but make no entry).
void LayOutText(const std::vector<RichLine>& lines, const TextStyle& style, TextFonts& fonts,
                std::vector<LaidGlyph>& out);

}  // namespace engine
