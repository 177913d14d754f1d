#pragma once
// What the player did this frame, filled in the input step by the platform (or a script).
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

enum class PointerPhase : uint8_t { Down, Move, Up };

struct PointerEvent {
    int id = 0;  // finger or mouse button
    PointerPhase phase = PointerPhase::Down;
    glm::vec2 position{0.0f};  // pixels, origin at the top left
};

struct Input {
    // Keyboard axes in -1..1 (arrows / WASD on a desktop; scripted in headless runs).
    float horizontal = 0.0f;
    float vertical = 0.0f;
    std::vector<PointerEvent> pointerEvents;  // this frame's, in order
    std::vector<int> keysPressed;             // key codes pressed this frame
    bool quitRequested = false;
    // A setting, not this frame's: off, only the first finger down is followed until it comes up;
    // other fingers neither steer nor press meanwhile.
    bool multiTouchEnabled = true;

    void BeginFrame() {
        pointerEvents.clear();
        keysPressed.clear();
    }
};

}  // namespace engine
