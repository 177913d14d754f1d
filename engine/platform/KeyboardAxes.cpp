/*
 * Keeps one bit per direction key and derives both axes from the bits on demand, so the order of
 * presses and releases leaves nothing stale.
 */
#include "engine/platform/KeyboardAxes.h"

#include "engine/platform/Keys.h"

namespace engine {

namespace {
// Values are bit positions 0 to 7, which exactly fill the uint8_t; a ninth key needs a wider
// field.
enum Bits { LeftArrow, RightArrow, UpArrow, DownArrow, KeyA, KeyD, KeyW, KeyS };
}

int KeyboardAxes::Bit(int key) {
    switch (key) {
        case Key::Left: return LeftArrow;
        case Key::Right: return RightArrow;
        case Key::Up: return UpArrow;
        case Key::Down: return DownArrow;
        case Key::A: return KeyA;
        case Key::D: return KeyD;
        case Key::W: return KeyW;
        case Key::S: return KeyS;
        default: return -1;
    }
}

bool KeyboardAxes::Press(int key) {
    const int bit = Bit(key);
    if (bit < 0) return false;
    // Setting a bit twice changes nothing, so repeated key-down events are harmless.
    held = static_cast<uint8_t>(held | (1u << bit));
    return true;
}

bool KeyboardAxes::Release(int key) {
    const int bit = Bit(key);
    if (bit < 0) return false;
    held = static_cast<uint8_t>(held & ~(1u << bit));
    return true;
}

bool KeyboardAxes::Held(int bitA, int bitB) const { return (held & ((1u << bitA) | (1u << bitB))) != 0; }

float KeyboardAxes::Horizontal() const {
    // Opposite directions cancel: A with D gives 1 - 1 = 0, while D with Right still gives 1.
    return (Held(RightArrow, KeyD) ? 1.0f : 0.0f) - (Held(LeftArrow, KeyA) ? 1.0f : 0.0f);
}

float KeyboardAxes::Vertical() const {
    return (Held(UpArrow, KeyW) ? 1.0f : 0.0f) - (Held(DownArrow, KeyS) ? 1.0f : 0.0f);
}

}  // namespace engine
