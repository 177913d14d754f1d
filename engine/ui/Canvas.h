#pragma once
// The root of an interface: a screen canvas covers the screen and scales its reference resolution
// to it; a world canvas stands in the room as a flat panel (its own rectangle gives its size).
// A world canvas reads correctly from behind it: its forward (+Z) points away from the viewer, as the
// camera's does. Canvases draw in ascending sortOrder, ties in the order they were enabled.
#include <glm/glm.hpp>

#include "engine/ui/Geometry.h"
#include "engine/ui/ScreenMetrics.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class UiSystem;

enum class CanvasMode : uint8_t { Screen, World };
enum class CanvasScaling : uint8_t { ScaleWithScreen, ConstantPixelSize };

// From a canvas's drawing plane to screen pixels.
struct CanvasProjection {
    bool world = false;
    glm::mat4 planeToClip{1.0f};  // world canvases only
    glm::vec2 screenSize{0.0f};

    // False when the point is behind the camera.
    bool ToScreen(glm::vec2 planePoint, glm::vec2& screen) const;
};

class Canvas : public UiComponent {
public:
    Canvas() : UiComponent(UiKind::Canvas) {}

    CanvasMode mode = CanvasMode::Screen;
    CanvasScaling scaling = CanvasScaling::ScaleWithScreen;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchHeight = 0.0f;  // 0 scales by the width, 1 by the height, between blends them
    float pixelScale = 1.0f;   // ConstantPixelSize: screen pixels per canvas unit
    float worldUnit = 0.01f;   // World: metres per canvas unit
    int sortOrder = 0;

    // Screen pixels per canvas unit (screen canvases).
    float ScaleFactor(const ScreenMetrics& screen) const;
    // The placement of the canvas's own object: the whole screen for a screen canvas.
    UiPlacement RootPlacement(const ScreenMetrics& screen) const;
    // `worldToClip` is the drawing camera's view-projection; world canvases need it.
    CanvasProjection Projection(const ScreenMetrics& screen, const glm::mat4& worldToClip) const;

    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class UiSystem;
    UiSystem* system = nullptr;
};

}  // namespace engine
