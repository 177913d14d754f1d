#pragma once
// A coloured rectangle, optionally showing a sprite, cut by a fill amount or rounded at the corners.
#include <glm/glm.hpp>

#include "engine/content/Asset.h"
#include "engine/ui/Icon.h"
#include "engine/ui/ImageShapes.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Image : public UiGraphic {
public:
    glm::vec4 color{1.0f};
    Sprite sprite;  // none: plain colour (or the icon)
    AssetRef<Icon> icon;  // a picture from content, shown when code has set no sprite
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;  // 0..1
    bool reverseFill = false;
    float cornerRadius = 0.0f;  // canvas units; plain-colour images without a fill only
    bool blocksTouches = false;

    void SetFillAmount(float amount) { fillAmount = glm::clamp(amount, 0.0f, 1.0f); }

    void Paint(PaintContext& context) override;
    void WriteKey(PaintKey& key) const override;
    bool BlocksTouches() const override { return blocksTouches; }
};

// An image showing an explicit rectangle of a texture. The rectangle may run past 0..1: the
// texture then repeats (moving the rectangle scrolls it).
struct TextureRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
};

class TextureImage : public UiGraphic {
public:
    glm::vec4 color{1.0f};
    TextureId texture = 0;
    AssetRef<Icon> icon;  // a picture from content, shown when code has set no texture
    TextureRect uvRect;

    void Paint(PaintContext& context) override;
    void WriteKey(PaintKey& key) const override;
};

}  // namespace engine
