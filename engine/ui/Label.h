#pragma once
// Text in its rectangle, with rich-text tags (see RichText.h). The layout is kept until the text,
// its style or the rectangle's size changes.
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/ui/TextLayout.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Label : public UiGraphic {
public:
    float FontSize() const { return fontSize; }  // canvas units (one em)
    void SetFontSize(float value) { Change(fontSize, value); }
    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 value) { Change(color, value); }
    bool Bold() const { return bold; }
    void SetBold(bool value) { Change(bold, value); }
    HorizontalAlign HorizontalAlignment() const { return horizontalAlign; }
    void SetHorizontalAlignment(HorizontalAlign value) { Change(horizontalAlign, value); }
    VerticalAlign VerticalAlignment() const { return verticalAlign; }
    void SetVerticalAlignment(VerticalAlign value) { Change(verticalAlign, value); }
    float LineSpacing() const { return lineSpacing; }
    void SetLineSpacing(float value) { Change(lineSpacing, value); }
    bool Wraps() const { return wrap; }
    void SetWrap(bool value) { Change(wrap, value); }
    float OutlineWidth() const { return outlineWidth; }  // canvas units; 0: no outline
    void SetOutlineWidth(float value) { Change(outlineWidth, value); }
    glm::vec4 OutlineColor() const { return outlineColor; }
    void SetOutlineColor(glm::vec4 value) { Change(outlineColor, value); }

    const std::string& Text() const { return text; }
    // The same text again changes nothing; a new one is laid out and painted again.
    void SetText(std::string value) {
        if (value == text) return;
        text = std::move(value);
        ++textRevision;
        NoteChange();
    }
    // The same, copied into the text's own buffer: a text no longer than one before allocates
    // nothing (for texts rewritten while playing, such as a count-down).
    void CopyText(std::string_view value) {
        if (value == text) return;
        text.assign(value.data(), value.size());
        ++textRevision;
        NoteChange();
    }

    // The glyphs of the latest layout, in the rectangle's own coordinates.
    const std::vector<LaidGlyph>& Glyphs() const { return glyphs; }
    // Lays the text out now for a box (painting does this by itself).
    void LayOut(TextFonts& fonts, glm::vec2 box, float pixelScale);

    void Paint(PaintContext& context) override;
    void WriteKey(PaintKey& key) const override;

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    float fontSize = 36.0f;
    glm::vec4 color{1.0f};
    bool bold = false;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    float lineSpacing = 1.0f;
    bool wrap = false;
    float outlineWidth = 0.0f;
    glm::vec4 outlineColor{0.0f, 0.0f, 0.0f, 0.6f};
    std::string text;
    // Counts the texts set, so a change is seen without comparing strings (a text loaded from
    // content is in place before the first paint).
    uint32_t textRevision = 0;

    // What the layout was made for, besides the text.
    struct LayoutKey {
        float fontSize = 0.0f, lineSpacing = 0.0f;
        glm::vec4 color{0.0f};
        glm::vec2 box{0.0f};
        int bakeSize = 0;
        bool bold = false, wrap = false;
        HorizontalAlign horizontal{};
        VerticalAlign vertical{};
        bool operator==(const LayoutKey&) const = default;
    };

    LayoutKey laidOut;
    uint32_t laidOutRevision = 0;
    bool hasLayout = false;
    std::vector<LaidGlyph> glyphs;
    std::vector<RichLine> rich;  // the parsed text, kept so that a new text reuses its buffers
};

}  // namespace engine
