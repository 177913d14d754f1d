#pragma once
// Turns the window system's events into the engine's input and into the window state the loop
// needs (paused, resized, quit, full-screen switch). Knows no window, so it is tested with made-up
// events.
//
// Pointer ids: the mouse's buttons are 0 (left), 1 (middle) and 2 (right); a finger gets the lowest
// free id from 10 up when it goes down and keeps it until it is lifted. Positions are pixels of the
// drawing surface, origin top left. Touches the system also reports as mouse clicks (and mouse
// clicks it reports as touches) are taken once.
#include <array>
#include <cstdint>
#include <vector>

#include <SDL.h>
#include <glm/vec2.hpp>

#include "engine/core/Input.h"
#include "engine/platform/KeyboardAxes.h"

namespace engine {

class EventTranslator {
public:
    static constexpr int FirstFingerId = 10;
    static constexpr int MaxFingers = 10;

    // Window coordinates times this give drawing-surface pixels (above 1 on high-density screens).
    void SetPixelScale(glm::vec2 scale) { pixelScale = scale; }
    // The surface size in pixels, which finger positions (0..1 of the window) are scaled to.
    void SetSurfaceSize(glm::vec2 size) { surfaceSize = size; }
    // When off, losing the focus does not pause (a window that is only watched, e.g. in tests).
    void SetPauseWhenUnfocused(bool value) { pauseWhenUnfocused = value; }

    void Feed(const SDL_Event& event);

    // Moves what was gathered since the last call into this frame's input.
    void TakeInto(Input& input);

    // Hidden, minimised, in the background, or (when asked) without the focus.
    bool Paused() const;
    bool QuitRequested() const { return quit; }
    // True once after the window changed size (the caller reads the new size).
    bool TakeResized();
    // True once after the full-screen key (F11, or Alt+Return) was pressed.
    bool TakeFullScreenToggle();

    // Lifts every held pointer and key, as if the player let go of everything.
    void ReleaseAll();

private:
    struct Held {
        bool down = false;
        glm::vec2 position{0.0f};
    };
    void Pointer(int id, PointerPhase phase, glm::vec2 position);
    void Window(const SDL_WindowEvent& event);
    void Key(const SDL_KeyboardEvent& event, bool down);
    void Finger(const SDL_TouchFingerEvent& event);
    glm::vec2 FromWindow(int x, int y) const;

    std::vector<PointerEvent> pointerEvents;
    std::vector<int> keysPressed;
    KeyboardAxes axes;
    std::array<Held, 3> mouse{};
    std::array<Held, MaxFingers> fingers{};
    std::array<SDL_FingerID, MaxFingers> fingerIds{};
    glm::vec2 pixelScale{1.0f};
    glm::vec2 surfaceSize{1.0f};
    bool pauseWhenUnfocused = true;
    bool focused = true;
    bool hidden = false;
    bool minimised = false;
    bool background = false;
    bool quit = false;
    bool resized = false;
    bool toggleFullScreen = false;
};

}  // namespace engine
