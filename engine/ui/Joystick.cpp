/*
 * Turns one pointer or the keyboard into a pair of axes and draws the stick. Grab sets the pointer
 * and base, Drag moves the handle relative to that base, and Release clears both pointer and
 * handle. Axes reads this state, and a held stick overrides the keyboard even when its handle is
 * centred.
 */
#include "engine/ui/Joystick.h"

#include "engine/ui/TextFonts.h"
#include "engine/ui/UiSystem.h"

namespace engine {

glm::vec2 Joystick::Axes() const {
    if (!IsLive()) return glm::vec2(0.0f);
    if (IsHeld()) {
        if (handleTravel <= 0.0f) return glm::vec2(0.0f);
        const glm::vec2 axes = handle / handleTravel;
        // The y sign flips because screen y grows downwards: handle (0, -55) with travel 110 gives
        // (0, 0.5). The clamp matters when the travel is reduced during a hold, since the stored
        // handle keeps its old length.
        return glm::clamp(glm::vec2(axes.x, -axes.y), glm::vec2(-1.0f), glm::vec2(1.0f));
    }
    return keyboardInput ? keyboard : glm::vec2(0.0f);
}

void Joystick::Grab(int pointerId, glm::vec2 point) {
    Change(pointer, pointerId);
    Change(base, point);
    Change(handle, glm::vec2(0.0f));
}

void Joystick::Drag(glm::vec2 point) {
    if (!IsHeld()) return;
    glm::vec2 offset = point - base;
    const float length = glm::length(offset);
    // Shortens the offset but keeps its direction: (300, 400) with travel 110 becomes (66, 88).
    if (length > handleTravel && length > 0.0f) offset *= handleTravel / length;
    Change(handle, offset);
}

void Joystick::Release() {
    Change(pointer, -1);
    Change(handle, glm::vec2(0.0f));
}

void Joystick::SetKeyboardAxes(glm::vec2 axes) {
    // Diagonals count as full deflection, not more.
    const float length = glm::length(axes);
    keyboard = length > 1.0f ? axes / length : axes;
}

void Joystick::Paint(PaintContext& context) {
    if (!IsHeld() && hideWhenReleased) return;
    const glm::vec2 centre = IsHeld() ? base : context.sink.Size() * 0.5f;
    const Sprite disc = context.fonts.Atlas().Disc();
    const auto draw = [&](const Sprite& sprite, glm::vec2 at, float size, const glm::vec4& color) {
        const Sprite& shown = sprite.IsSet() ? sprite : disc;
        const glm::vec2 half(size * 0.5f);
        context.sink.AddRect(at - half, at + half, shown.uvMin, shown.uvMax, color, shown.texture,
                             shown.coverage);
    };
    draw(baseSprite, centre, baseSize, baseColor);
    draw(handleSprite, centre + handle, handleSize, handleColor);
}

void Joystick::WriteKey(PaintKey& key) const {
    key.Add(IsHeld());
    key.Add(hideWhenReleased);
    // This must mirror the early return in Paint, so that a hidden stick's key ignores values that
    // draw nothing.
    if (!IsHeld() && hideWhenReleased) return;  // nothing shows
    key.Add(base);
    key.Add(handle);
    key.Add(baseSize);
    key.Add(handleSize);
    key.Add(baseColor);
    key.Add(handleColor);
    WriteSprite(key, baseSprite);
    WriteSprite(key, handleSprite);
}

void Joystick::OnEnabled() {
    if (UiSystem* current = UiSystem::Current()) current->AddJoystick(*this);
}

void Joystick::OnDisabled() {
    Release();
    keyboard = glm::vec2(0.0f);
    if (system) system->RemoveJoystick(*this);
}

}  // namespace engine
