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
    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 value) { Change(color, value); }
    // None: plain colour (or the icon).
    const Sprite& GetSprite() const { return sprite; }
    void SetSprite(const Sprite& value) { Change(sprite, value); }
    // A picture from content, shown when code has set no sprite.
    const AssetRef<Icon>& GetIcon() const { return icon; }
    void SetIcon(const AssetRef<Icon>& value) { Change(icon, value); }
    FillMethod GetFillMethod() const { return fillMethod; }
    void SetFillMethod(FillMethod value) { Change(fillMethod, value); }
    float FillAmount() const { return fillAmount; }  // 0..1
    void SetFillAmount(float amount) { Change(fillAmount, glm::clamp(amount, 0.0f, 1.0f)); }
    bool ReverseFill() const { return reverseFill; }
    void SetReverseFill(bool value) { Change(reverseFill, value); }
    // Canvas units; plain-colour images without a fill only.
    float CornerRadius() const { return cornerRadius; }
    void SetCornerRadius(float value) { Change(cornerRadius, value); }

    // Touch routing only: nothing drawn depends on it, but what the keyboard reaches does (noted).
    void SetBlocksTouches(bool value) { Change(blocksTouches, value); }

    void Paint(PaintContext& context) override;
    void WriteKey(PaintKey& key) const override;
    bool BlocksTouches() const override { return blocksTouches; }

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    bool blocksTouches = false;
    glm::vec4 color{1.0f};
    Sprite sprite;
    AssetRef<Icon> icon;
    FillMethod fillMethod = FillMethod::None;
    float fillAmount = 1.0f;
    bool reverseFill = false;
    float cornerRadius = 0.0f;
};

// An image showing an explicit rectangle of a texture. The rectangle may run past 0..1: the
// texture then repeats (moving the rectangle scrolls it).
struct TextureRect {
    float x = 0.0f, y = 0.0f, width = 1.0f, height = 1.0f;
    bool operator==(const TextureRect&) const = default;
};

class TextureImage : public UiGraphic {
public:
    glm::vec4 Color() const { return color; }
    void SetColor(glm::vec4 value) { Change(color, value); }
    TextureId Texture() const { return texture; }
    void SetTexture(TextureId value) { Change(texture, value); }
    // A picture from content, shown when code has set no texture.
    const AssetRef<Icon>& GetIcon() const { return icon; }
    void SetIcon(const AssetRef<Icon>& value) { Change(icon, value); }
    const TextureRect& UvRect() const { return uvRect; }
    void SetUvRect(const TextureRect& value) { Change(uvRect, value); }

    void Paint(PaintContext& context) override;
    void WriteKey(PaintKey& key) const override;

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    glm::vec4 color{1.0f};
    TextureId texture = 0;
    AssetRef<Icon> icon;
    TextureRect uvRect;
};

}  // namespace engine
