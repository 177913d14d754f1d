/*
 * Turns SDL events into pointer events, key presses, axis values and window state. Feed sorts each
 * event and updates what is held, while pointer events and key presses wait in queues until
 * TakeInto moves them to an Input. Losing focus, being hidden or minimised, or going to the
 * background releases everything held through ReleaseAll. Paused reads the window state, and the
 * two other Take methods hand out their one-time requests.
 */
#include "engine/platform/EventTranslator.h"

#include "engine/platform/Keys.h"

namespace engine {

// SDL key codes are passed on unconverted and compared with Key's values, so the two sets must
// agree.
static_assert(Key::Left == SDLK_LEFT && Key::Right == SDLK_RIGHT && Key::Up == SDLK_UP && Key::Down == SDLK_DOWN);
static_assert(Key::F3 == SDLK_F3 && Key::F11 == SDLK_F11 && Key::Back == SDLK_AC_BACK && Key::Escape == SDLK_ESCAPE);
static_assert(Key::A == SDLK_a && Key::W == SDLK_w && Key::Return == SDLK_RETURN);

glm::vec2 EventTranslator::FromWindow(int x, int y) const {
    return glm::vec2(static_cast<float>(x), static_cast<float>(y)) * pixelScale;
}

void EventTranslator::Pointer(int id, PointerPhase phase, glm::vec2 position) {
    pointerEvents.push_back({id, phase, position});
}

void EventTranslator::Feed(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            quit = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            background = true;
            ReleaseAll();
            break;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            background = false;
            break;
        case SDL_WINDOWEVENT:
            Window(event.window);
            break;
        case SDL_KEYDOWN:
            Key(event.key, true);
            break;
        case SDL_KEYUP:
            Key(event.key, false);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const auto& b = event.button;
            // Mouse events that SDL makes from touches are dropped, since the finger events
            // already report them. Buttons 1 to 3 become pointer ids 0 to 2.
            if (b.which == SDL_TOUCH_MOUSEID || b.button < 1 || b.button > 3) break;
            Held& held = mouse[b.button - 1u];
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            // Skips repeats, and also the real release that arrives after ReleaseAll has already
            // sent an Up.
            if (held.down == down) break;
            held = {down, FromWindow(b.x, b.y)};
            Pointer(b.button - 1, down ? PointerPhase::Down : PointerPhase::Up, held.position);
            break;
        }
        case SDL_MOUSEMOTION: {
            const auto& m = event.motion;
            if (m.which == SDL_TOUCH_MOUSEID) break;
            // Motion with no button held reports nothing; with two held, each gets its own Move.
            for (int i = 0; i < 3; ++i) {
                if (!mouse[i].down) continue;
                mouse[i].position = FromWindow(m.x, m.y);
                Pointer(i, PointerPhase::Move, mouse[i].position);
            }
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger);
            break;
        default:
            break;
    }
}

void EventTranslator::Finger(const SDL_TouchFingerEvent& f) {
    if (f.touchId == SDL_MOUSE_TOUCHID) return;
    // SDL gives finger positions as fractions of the window: (0.5, 0.25) on a 1920 by 1080 surface
    // is (960, 270).
    const glm::vec2 position = glm::vec2(f.x, f.y) * surfaceSize;
    int slot = -1;
    // A lifted finger's id stays in its slot, so only slots that are down may match.
    for (int i = 0; i < MaxFingers; ++i)
        if (fingers[i].down && fingerIds[i] == f.fingerId) slot = i;
    if (f.type == SDL_FINGERDOWN) {
        if (slot >= 0) return;
        // The lowest free slot gives the pointer id, so ids are reused once a finger lifts.
        for (int i = 0; i < MaxFingers && slot < 0; ++i)
            if (!fingers[i].down) slot = i;
        if (slot < 0) return;  // more fingers than anyone can use
        fingerIds[slot] = f.fingerId;
        fingers[slot] = {true, position};
        Pointer(FirstFingerId + slot, PointerPhase::Down, position);
        return;
    }
    // A finger that got no slot, or was let go by ReleaseAll, is ignored until it touches down
    // again.
    if (slot < 0) return;
    fingers[slot].position = position;
    const bool up = f.type == SDL_FINGERUP;
    if (up) fingers[slot].down = false;
    Pointer(FirstFingerId + slot, up ? PointerPhase::Up : PointerPhase::Move, position);
}

void EventTranslator::Key(const SDL_KeyboardEvent& k, bool down) {
    const int key = k.keysym.sym;
    if (down) {
        // The system's auto-repeat is not a new press.
        if (k.repeat) return;
        axes.Press(key);
        keysPressed.push_back(key);
        if (key == Key::F11 || (key == Key::Return && (k.keysym.mod & KMOD_ALT))) toggleFullScreen = true;
    } else {
        axes.Release(key);
    }
}

// Hidden, minimised and focused are kept apart, because an event that ends one state says nothing
// of the others. Focus loss releases input even when it does not pause.
void EventTranslator::Window(const SDL_WindowEvent& w) {
    switch (w.event) {
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
            hidden = false;
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            hidden = true;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            minimised = true;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            minimised = false;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            focused = true;
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            focused = false;
            ReleaseAll();
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            resized = true;
            break;
        case SDL_WINDOWEVENT_CLOSE:
            quit = true;
            break;
        default:
            break;
    }
}

// The real releases may not arrive while the window is away, which would leave keys and pointers
// stuck. Each held pointer gets an Up at its last known position; events already queued stay
// queued, so their Down still comes first.
void EventTranslator::ReleaseAll() {
    axes.ReleaseAll();
    for (int i = 0; i < 3; ++i)
        if (mouse[i].down) {
            mouse[i].down = false;
            Pointer(i, PointerPhase::Up, mouse[i].position);
        }
    for (int i = 0; i < MaxFingers; ++i)
        if (fingers[i].down) {
            fingers[i].down = false;
            Pointer(FirstFingerId + i, PointerPhase::Up, fingers[i].position);
        }
}

// Appends to what the input already holds and empties the queues, so each event is handed over
// once. Axes are overwritten with their current values, and quit stays set, so every later call
// requests it again.
void EventTranslator::TakeInto(Input& input) {
    input.pointerEvents.insert(input.pointerEvents.end(), pointerEvents.begin(), pointerEvents.end());
    input.keysPressed.insert(input.keysPressed.end(), keysPressed.begin(), keysPressed.end());
    pointerEvents.clear();
    keysPressed.clear();
    input.horizontal = axes.Horizontal();
    input.vertical = axes.Vertical();
    if (quit) input.quitRequested = true;
}

bool EventTranslator::Paused() const {
    return hidden || minimised || background || (pauseWhenUnfocused && !focused);
}

// Reading clears the flag, so several size changes between two calls count as one.
bool EventTranslator::TakeResized() {
    const bool r = resized;
    resized = false;
    return r;
}

// Two toggle presses before a call likewise give one toggle and do not cancel out.
bool EventTranslator::TakeFullScreenToggle() {
    const bool t = toggleFullScreen;
    toggleFullScreen = false;
    return t;
}

}  // namespace engine
