#pragma once
// Arrow keys and WASD held down, as the two keyboard axes in -1..1. Each key is tracked on its own,
// so letting go of A while Left is still held keeps the axis at -1.
#include <cstdint>

namespace engine {

class KeyboardAxes {
public:
    // Keys that are not direction keys are ignored. Returns true if the key is a direction key.
    bool Press(int key);
    bool Release(int key);
    // Nothing held (the window lost focus: its key-up events will never come).
    void ReleaseAll() { held = 0; }

    float Horizontal() const;  // +1 right (D, Right)
    float Vertical() const;    // +1 up (W, Up)

private:
    static int Bit(int key);
    bool Held(int bitA, int bitB) const;
    uint8_t held = 0;
};

}  // namespace engine
