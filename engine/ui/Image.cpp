#include "engine/ui/Image.h"

#include "engine/ui/TextFonts.h"

namespace engine {

void Image::Paint(PaintContext& context) {
    const GlyphAtlas& atlas = context.fonts.Atlas();
    if (!sprite.IsSet() && icon) {
        const Sprite& picture = icon->GetSprite();  // its texture is made once
        if (picture.IsSet()) {
            AddFilledSprite(context.sink, picture, color, fillMethod, fillAmount, reverseFill);
            return;
        }
    }
    if (!sprite.IsSet() && fillMethod == FillMethod::None && cornerRadius > 0.0f) {
        AddRoundedRect(context.sink, atlas.Disc(), color, cornerRadius);
        return;
    }
    const Sprite shown =
        sprite.IsSet() ? sprite : Sprite{atlas.Texture(), atlas.WhiteUv(), atlas.WhiteUv(), true};
    AddFilledSprite(context.sink, shown, color, fillMethod, fillAmount, reverseFill);
}

void Image::WriteKey(PaintKey& key) const {
    key.Add(color);
    WriteSprite(key, sprite);
    // An icon's texture is made once, so the icon itself stands for its picture.
    key.Add(icon.Get());
    key.Add(fillMethod);
    key.Add(fillAmount);
    key.Add(reverseFill);
    key.Add(cornerRadius);
}

void TextureImage::WriteKey(PaintKey& key) const {
    key.Add(color);
    key.Add(texture);
    key.Add(uvRect.x);
    key.Add(uvRect.y);
    key.Add(uvRect.width);
    key.Add(uvRect.height);
}

void TextureImage::Paint(PaintContext& context) {
    // Repeats by itself: the rectangle is cut at whole-texture lines and each piece maps into 0..1,
    // so a texture store that clamps at the edges still shows an endless scroll.
    TextureId shown = texture;
    if (shown == 0 && icon) shown = icon->GetSprite().texture;  // made once, in the interface's store
    const glm::vec2 uvMin{uvRect.x, uvRect.y}, uvSize{uvRect.width, uvRect.height};
    const glm::vec2 size = context.sink.Size();
    const glm::vec2 first = glm::floor(uvMin), last = glm::ceil(uvMin + uvSize) - 1.0f;
    const glm::vec2 tiles = last - first + 1.0f;
    if (uvSize.x <= 0.0f || uvSize.y <= 0.0f || tiles.x * tiles.y > 64.0f) {
        context.sink.AddRect({0.0f, 0.0f}, size, uvMin, uvMin + uvSize, color, shown, false);
        return;
    }
    for (float ty = first.y; ty <= last.y; ++ty)
        for (float tx = first.x; tx <= last.x; ++tx) {
            const glm::vec2 tile{tx, ty};
            const glm::vec2 from = glm::max(uvMin, tile), to = glm::min(uvMin + uvSize, tile + 1.0f);
            if (to.x <= from.x || to.y <= from.y) continue;
            context.sink.AddRect((from - uvMin) / uvSize * size, (to - uvMin) / uvSize * size, from - tile,
                                 to - tile, color, shown, false);
        }
}

}  // namespace engine
