/*
 * Holds one process-wide screen state behind static accessors: the setters write it, and the safe
 * area is worked out from it at each call, so it follows a resize or new insets at once.
 */
#include "engine/platform/Screen.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

struct ScreenState {
    int width = Screen::DefaultWidth;
    int height = Screen::DefaultHeight;
    ScreenInsets insets;
    bool fullScreen = false;
};

// Built on first use, so it is ready even for calls made during static initialisation.
ScreenState& State() {
    static ScreenState state;
    return state;
}

}  // namespace

int Screen::Width() { return State().width; }
int Screen::Height() { return State().height; }
const ScreenInsets& Screen::Insets() { return State().insets; }
bool Screen::FullScreen() { return State().fullScreen; }

ScreenRect Screen::SafeArea() {
    const ScreenState& s = State();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float left = std::clamp(s.insets.left, 0.0f, w);
    const float top = std::clamp(s.insets.top, 0.0f, h);
    // Right is limited to what left leaves over: at width 540 with insets 500 and 100, right
    // becomes 40 and the area's width 0.
    const float right = std::clamp(s.insets.right, 0.0f, w - left);
    const float bottom = std::clamp(s.insets.bottom, 0.0f, h - top);
    return {left, top, w - left - right, h - top - bottom};
}

void Screen::SetSize(int width, int height) {
    // One bad dimension refuses both, keeping the previous size whole.
    if (width < 1 || height < 1) {
        Log::Warning("Screen size " + std::to_string(width) + "x" + std::to_string(height) + " refused");
        return;
    }
    State().width = width;
    State().height = height;
}

void Screen::SetInsets(const ScreenInsets& insets) { State().insets = insets; }
void Screen::SetFullScreen(bool value) { State().fullScreen = value; }
void Screen::Reset() { State() = ScreenState{}; }

}  // namespace engine
