#pragma once
// The size of the drawing surface and the part of it no notch or rounded corner covers.
// Kept by the platform (window resizes, full-screen switches); headless runs keep the portrait default.
#include <glm/vec2.hpp>

namespace engine {

// A rectangle in pixels, origin at the top left of the screen, y down.
struct ScreenRect {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    bool Contains(glm::vec2 p) const { return p.x >= x && p.y >= y && p.x < x + width && p.y < y + height; }
    bool operator==(const ScreenRect&) const = default;
};

// Pixels cut off each edge of the screen by the device.
struct ScreenInsets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    bool operator==(const ScreenInsets&) const = default;
};

class Screen {
public:
    static constexpr int DefaultWidth = 540;
    static constexpr int DefaultHeight = 960;

    static int Width();
    static int Height();
    static glm::vec2 Size() { return {static_cast<float>(Width()), static_cast<float>(Height())}; }
    // The screen minus its insets; never negative in size.
    static ScreenRect SafeArea();
    static const ScreenInsets& Insets();
    static bool FullScreen();

    // Set by the platform; tests use them to try other screens. Sizes below 1 pixel are refused.
    static void SetSize(int width, int height);
    static void SetInsets(const ScreenInsets& insets);
    static void SetFullScreen(bool value);
    // Back to the portrait default, no insets, windowed.
    static void Reset();
};

}  // namespace engine
