/*
 * Lays rich text out into coloured glyphs and paints them from the glyph atlas. Paint calls LayOut
 * first, which returns early while the style, box, bake size and text revision are those of the
 * last layout. The outline is no part of the layout, because it only redraws the same glyphs at
 * small offsets.
 */
#include "engine/ui/Label.h"

namespace engine {

void Label::LayOut(TextFonts& fonts, glm::vec2 box, float pixelScale) {
    // The bake step, not the exact scale, decides the glyphs: a scale change within a step (a
    // punch tween) keeps the layout.
    const int bakeSize = TextFonts::BakeSizeFor(fontSize * pixelScale);
    const LayoutKey key{fontSize, lineSpacing, color, box, bakeSize, bold, wrap, horizontalAlign, verticalAlign};
    // The flag forces the first layout, as both revisions start at 0 and can't show that nothing
    // was laid out yet.
    if (hasLayout && key == laidOut && laidOutRevision == textRevision) return;
    TextStyle style;
    style.font = bold ? FontStyle::Bold : FontStyle::Regular;
    style.horizontal = horizontalAlign;
    style.vertical = verticalAlign;
    style.lineSpacing = lineSpacing;
    style.wrap = wrap;
    style.box = box;
    style.pixelScale = pixelScale;
    ParseRichText(text, color, fontSize, rich);
    LayOutText(rich, style, fonts, glyphs);
    laidOut = key;
    laidOutRevision = textRevision;
    hasLayout = true;
}

// Whatever Paint or LayOut reads from the label's own settings belongs here, or a change to it
// would go unseen. The revision stands for the text.
void Label::WriteKey(PaintKey& key) const {
    key.Add(textRevision);
    key.Add(fontSize);
    key.Add(color);
    key.Add(bold);
    key.Add(horizontalAlign);
    key.Add(verticalAlign);
    key.Add(lineSpacing);
    key.Add(wrap);
    key.Add(outlineWidth);
    key.Add(outlineColor);
}

void Label::Paint(PaintContext& context) {
    LayOut(context.fonts, context.sink.Size(), context.pixelScale);
    const GlyphAtlas& atlas = context.fonts.Atlas();
    const auto draw = [&](glm::vec2 offset, const glm::vec4* tint) {
        for (const LaidGlyph& g : glyphs)
            context.sink.AddRect(g.min + offset, g.max + offset, atlas.ToUv(g.atlasMin),
                                 atlas.ToUv(g.atlasMax), tint ? *tint : g.color, atlas.Texture(), true);
    };
    if (outlineWidth > 0.0f) {
        // Eight shifted copies behind the text make its outline.
        const glm::vec4 outline{glm::vec3(outlineColor), outlineColor.a * color.a};
        // 0.7071 is about one over the square root of two, so diagonal copies lie as far out as
        // straight ones: for width 2, e is about 1.414.
        const float d = outlineWidth, e = outlineWidth * 0.7071f;
        for (glm::vec2 offset : {glm::vec2(d, 0), glm::vec2(-d, 0), glm::vec2(0, d), glm::vec2(0, -d),
                                 glm::vec2(e, e), glm::vec2(-e, e), glm::vec2(e, -e), glm::vec2(-e, -e)})
            draw(offset, &outline);
    }
    draw({0.0f, 0.0f}, nullptr);
}

}  // namespace engine
