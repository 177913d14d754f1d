#pragma once
// The on-screen stick. A finger that goes down in the joystick's rectangle (and is not taken by a
// button) places the base under itself; dragging moves the handle up to handleTravel away, which
// gives the axes in -1..1 (horizontal positive to the right, vertical positive upwards). Lifting
// the finger releases it. Without a finger the keyboard axes (arrows / WASD) drive the same axes.
// Switching the component off releases the stick: axes 0, handle back at the centre.
#include <glm/glm.hpp>

#include "engine/ui/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

class Joystick : public UiGraphic {
public:
    Joystick() : UiGraphic(UiKind::Joystick) {}

    float BaseSize() const { return baseSize; }  // canvas units
    void SetBaseSize(float value) { Change(baseSize, value); }
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float value) { Change(handleSize, value); }
    float HandleTravel() const { return handleTravel; }
    void SetHandleTravel(float value) { Change(handleTravel, value); }
    glm::vec4 BaseColor() const { return baseColor; }
    void SetBaseColor(glm::vec4 value) { Change(baseColor, value); }
    glm::vec4 HandleColor() const { return handleColor; }
    void SetHandleColor(glm::vec4 value) { Change(handleColor, value); }
    // None: a disc.
    const Sprite& BaseSprite() const { return baseSprite; }
    void SetBaseSprite(const Sprite& value) { Change(baseSprite, value); }
    const Sprite& HandleSprite() const { return handleSprite; }
    void SetHandleSprite(const Sprite& value) { Change(handleSprite, value); }
    // Otherwise it rests at the middle of its rectangle.
    bool HidesWhenReleased() const { return hideWhenReleased; }
    void SetHideWhenReleased(bool value) { Change(hideWhenReleased, value); }
    bool keyboardInput = true;  // input only; nothing drawn depends on it

    float Horizontal() const { return Axes().x; }
    float Vertical() const { return Axes().y; }
    glm::vec2 Axes() const;
    bool IsHeld() const { return pointer >= 0; }
    int Pointer() const { return pointer; }
    // Where the base sits and how far the handle is from it, in the rectangle's own coordinates.
    glm::vec2 BaseCenter() const { return base; }
    glm::vec2 HandleOffset() const { return handle; }

    // Touch routing (the interface calls these; points in the rectangle's own coordinates).
    void Grab(int pointerId, glm::vec2 point);
    void Drag(glm::vec2 point);
    void Release();
    void SetKeyboardAxes(glm::vec2 axes);

    void Paint(PaintContext& context) override;
    void WriteKey(PaintKey& key) const override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UiSystem;
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    float baseSize = 300.0f;
    float handleSize = 140.0f;
    float handleTravel = 110.0f;
    glm::vec4 baseColor{1.0f, 1.0f, 1.0f, 0.25f};
    glm::vec4 handleColor{1.0f, 1.0f, 1.0f, 0.7f};
    Sprite baseSprite;
    Sprite handleSprite;
    bool hideWhenReleased = true;

    UiSystem* system = nullptr;
    int pointer = -1;
    glm::vec2 base{0.0f};
    glm::vec2 handle{0.0f};
    glm::vec2 keyboard{0.0f};
};

}  // namespace engine
