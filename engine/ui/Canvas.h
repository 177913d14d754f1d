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

    CanvasMode Mode() const { return mode; }
    void SetMode(CanvasMode value) { Change(mode, value); }
    CanvasScaling Scaling() const { return scaling; }
    void SetScaling(CanvasScaling value) { Change(scaling, value); }
    glm::vec2 ReferenceResolution() const { return referenceResolution; }
    void SetReferenceResolution(glm::vec2 value) { Change(referenceResolution, value); }
    // 0 scales by the width, 1 by the height, between blends them.
    float MatchHeight() const { return matchHeight; }
    void SetMatchHeight(float value) { Change(matchHeight, value); }
    // ConstantPixelSize: screen pixels per canvas unit.
    float PixelScale() const { return pixelScale; }
    void SetPixelScale(float value) { Change(pixelScale, value); }
    // World: metres per canvas unit.
    float WorldUnit() const { return worldUnit; }
    void SetWorldUnit(float value) { Change(worldUnit, value); }
    int SortOrder() const { return sortOrder; }
    void SetSortOrder(int value) { Change(sortOrder, value); }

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
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    CanvasMode mode = CanvasMode::Screen;
    CanvasScaling scaling = CanvasScaling::ScaleWithScreen;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchHeight = 0.0f;
    float pixelScale = 1.0f;
    float worldUnit = 0.01f;
    int sortOrder = 0;

    UiSystem* system = nullptr;
};

}  // namespace engine
