/*
 * Measures first, then places. For each source line Collect turns the characters into items with
 * advances, and Break cuts those into visual lines, which are index ranges into the same item
 * list. Place runs once after all of them, because vertical alignment needs the total height.
 * Items point at glyphs owned by the fonts, and the working lists are cleared at the start of each
 * run.
 */
#include "engine/ui/TextLayout.h"

#include <algorithm>

namespace engine {

namespace {

// Decodes one code point; malformed bytes read as U+FFFD and are skipped one at a time.
char32_t NextCodepoint(const std::string& s, std::size_t& i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = byte(i);
    int length = b0 < 0x80 ? 1 : (b0 >> 5) == 0x6 ? 2 : (b0 >> 4) == 0xE ? 3 : (b0 >> 3) == 0x1E ? 4 : 0;
    // The length is checked against the end before any following byte is read, so a sequence cut
    // short there is not read past the string.
    if (length == 0 || i + length > s.size()) {
        ++i;
        return 0xFFFD;
    }
    // Keeps the payload bits of the lead byte: 0xC3 0xA9 gives 0xC3 & 0x1F = 3, then (3 << 6) |
    // 0x29 = 0xE9.
    char32_t cp = length == 1 ? b0 : b0 & (0xFF >> (length + 1));
    for (int k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        cp = (cp << 6) | (byte(i + k) & 0x3F);
    }
    i += length;
    return cp;
}

struct Item {
    const GlyphInfo* glyph;
    char32_t codepoint;
    glm::vec4 color;
    float size;
    float advance;  // canvas units, kerning with the previous item included
};

struct VisualLine {
    std::size_t begin, end;
    float height;  // the largest font size on it
    float width;   // trailing spaces left out
};

class Layout {
public:
    Layout(const TextStyle& style, TextFonts& fonts, std::vector<Item>& items, std::vector<VisualLine>& visual)
        : style(style), fonts(fonts), items(items), visual(visual) {}

    void Run(const std::vector<RichLine>& lines, std::vector<LaidGlyph>& out) {
        out.clear();
        items.clear();
        visual.clear();
        for (const RichLine& line : lines) {
            const std::size_t begin = items.size();
            Collect(line);
            Break(begin, line.size);
        }
        Place(out);
    }

private:
    void Collect(const RichLine& line) {
        // Outlives the span loop, so kerning also applies across a change of colour or size, but
        // not across a line break.
        const GlyphInfo* previous = nullptr;
        for (const RichSpan& span : line.spans) {
            // Each span has its own bake size: size 20 at a scale of 2 needs 40 pixels and uses
            // the 48 step; a scale of 0 gives 64.
            const int bake = TextFonts::BakeSizeFor(span.size * style.pixelScale);
            for (std::size_t i = 0; i < span.text.size();) {
                const char32_t cp = NextCodepoint(span.text, i);
                const GlyphInfo& glyph = fonts.Glyph(style.font, cp, bake);
                float advance = glyph.advance * span.size;
                if (previous)
                    advance += fonts.Face(style.font).Kerning(previous->index, glyph.index) * span.size;
                items.push_back({&glyph, cp, span.color, span.size, advance});
                previous = &glyph;
            }
        }
    }

    // Splits one source line into visual lines, greedily at spaces when wrapping.
    void Break(std::size_t begin, float emptySize) {
        const std::size_t end = items.size();
        if (begin == end) {
            visual.push_back({begin, end, emptySize, 0.0f});
            return;
        }
        std::size_t start = begin;
        while (start < end) {
            float x = 0.0f;
            std::size_t lastSpace = end, stop = end, next = end;
            for (std::size_t j = start; j < end; ++j) {
                const bool space = items[j].codepoint == U' ';
                // Testing j > start keeps at least one item on a line, so the loop moves on even
                // when a single glyph is wider than the box. A space does not cause a break; it
                // may hang over the edge.
                if (style.wrap && j > start && !space && x + items[j].advance > style.box.x) {
                    // Break after the last space, or inside a word too long for the box.
                    stop = lastSpace != end ? lastSpace : j;
                    // The space broken at is left out of both lines. With advances of 10 and a box
                    // of 40, "ab cd" breaks at the d (40 + 10 > 40) into "ab" and "cd".
                    next = lastSpace != end ? lastSpace + 1 : j;
                    break;
                }
                if (space) lastSpace = j;
                x += items[j].advance;
            }
            AddVisual(start, stop);
            start = next;
        }
    }

    void AddVisual(std::size_t begin, std::size_t end) {
        VisualLine line{begin, end, 0.0f, 0.0f};
        std::size_t inkEnd = end;
        while (inkEnd > begin && items[inkEnd - 1].codepoint == U' ') --inkEnd;
        for (std::size_t j = begin; j < end; ++j) {
            // Trailing spaces count for the height but not the width, so they do not push centred
            // or right-aligned text to the left.
            line.height = std::max(line.height, items[j].size);
            if (j < inkEnd) line.width += items[j].advance;
        }
        visual.push_back(line);
    }

    void Place(std::vector<LaidGlyph>& out) const {
        const FontFace& face = fonts.Face(style.font);
        const float emHeight = face.Ascent() - face.Descent();
        float total = 0.0f;
        for (const VisualLine& line : visual) total += line.height * style.lineSpacing;

        float top = style.vertical == VerticalAlign::Top      ? 0.0f
                    : style.vertical == VerticalAlign::Bottom ? style.box.y - total
                                                              : (style.box.y - total) * 0.5f;
        for (const VisualLine& line : visual) {
            // With an ascent of 0.8, a descent of -0.2, size 20 and spacing 1.5, the line is 30
            // high and its baseline lies 5 + 16 = 21 below top.
            const float height = line.height * style.lineSpacing;
            // The font's em box is centred in the line.
            const float baseline =
                top + (height - emHeight * line.height) * 0.5f + face.Ascent() * line.height;
            float x = style.horizontal == HorizontalAlign::Left    ? 0.0f
                      : style.horizontal == HorizontalAlign::Right ? style.box.x - line.width
                                                                   : (style.box.x - line.width) * 0.5f;
            for (std::size_t j = line.begin; j < line.end; ++j) {
                const Item& item = items[j];
                // The stored advance less the glyph's own is the kerning with the item before; the
                // first item of a visual line has no neighbour there, so it is skipped.
                if (j > line.begin) x += item.advance - item.glyph->advance * item.size;  // kerning
                if (item.glyph->hasInk) {
                    const glm::vec2 pen{x, baseline};
                    out.push_back({pen + item.glyph->boxMin * item.size, pen + item.glyph->boxMax * item.size,
                                   item.glyph->atlasMin, item.glyph->atlasMax, item.color});
                }
                x += item.glyph->advance * item.size;
            }
            top += height;
        }
    }

    const TextStyle& style;
    TextFonts& fonts;
    std::vector<Item>& items;
    std::vector<VisualLine>& visual;
};

}  // namespace

void LayOutText(const std::vector<RichLine>& lines, const TextStyle& style, TextFonts& fonts,
                std::vector<LaidGlyph>& out) {
    // Working buffers kept between layouts (the interface lays text out on one thread at a time).
    thread_local std::vector<Item> items;
    thread_local std::vector<VisualLine> visual;
    Layout(style, fonts, items, visual).Run(lines, out);
}

}  // namespace engine
