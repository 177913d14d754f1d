/*
 * Places a canvas's root rectangle and carries points of its drawing plane to screen pixels. A
 * screen canvas puts its scale into RootPlacement, so its plane is already in pixels and ToScreen
 * passes points through. A world canvas keeps canvas units in its placement and leaves size and
 * perspective to the matrix built by Projection.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTree.h"

namespace engine {

bool CanvasProjection::ToScreen(glm::vec2 planePoint, glm::vec2& screen) const {
    if (!world) {
        screen = planePoint;
        return true;
    }
    const glm::vec4 clip = planeToClip * glm::vec4(planePoint, 0.0f, 1.0f);
    // Rejects points behind the camera and also keeps the division below away from zero.
    if (clip.w <= 1e-6f) return false;
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    // NDC y points up and screen y down, hence the flip: ndc.y = 1 lands on row 0.
    screen = {(ndc.x + 1.0f) * 0.5f * screenSize.x, (1.0f - ndc.y) * 0.5f * screenSize.y};
    return true;
}

float Canvas::ScaleFactor(const ScreenMetrics& screen) const {
    if (scaling == CanvasScaling::ConstantPixelSize) return pixelScale;
    // Keeps zero and negative sizes out of the division and log2.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.size.x <= 0.0f ||
        screen.size.y <= 0.0f)
        return 1.0f;
    // Blending in log space keeps the blend symmetric: halfway between ×2 and ×0.5 is ×1.
    const float byWidth = std::log2(screen.size.x / referenceResolution.x);
    const float byHeight = std::log2(screen.size.y / referenceResolution.y);
    // For a 2160×1920 screen and a 1080×1920 reference the logs are 1 and 0, so matchHeight 0.5
    // gives 2^0.5, about 1.41.
    return std::exp2(byWidth + (byHeight - byWidth) * glm::clamp(matchHeight, 0.0f, 1.0f));
}

UiPlacement Canvas::RootPlacement(const ScreenMetrics& screen) const {
    if (mode == CanvasMode::World) {
        // The plane's origin is the object's position, where the rectangle's pivot sits.
        const UiRect* rect = UiParts::Of(Object()).rect;  // by kind: this runs on every paint
        const glm::vec2 size = rect ? rect->Size() : glm::vec2(0.0f);
        const glm::vec2 pivot = rect ? rect->Pivot() : glm::vec2(0.5f);
        // A 200×100 panel with its pivot at 0.5, 0.5 starts at (-100, -50).
        return {{-pivot * size, {1.0f, 0.0f}, {0.0f, 1.0f}}, size};
    }
    const float scale = ScaleFactor(screen);
    // Dividing by the scale gives the size in canvas units: 2160 pixels at scale 2 are 1080 units.
    return {{{0.0f, 0.0f}, {scale, 0.0f}, {0.0f, scale}}, screen.size / scale};
}

CanvasProjection Canvas::Projection(const ScreenMetrics& screen, const glm::mat4& worldToClip) const {
    CanvasProjection projection;
    projection.screenSize = screen.size;
    if (mode == CanvasMode::World) {
        // Plane y runs down the panel; the object's local +Y is up.
        projection.world = true;
        projection.planeToClip = worldToClip * GetTransform().LocalToWorld() *
                                 glm::scale(glm::mat4(1.0f), glm::vec3(worldUnit, -worldUnit, worldUnit));
    }
    return projection;
}

void Canvas::OnEnabled() {
    if (UiSystem* current = UiSystem::Current()) current->AddCanvas(*this);
}

void Canvas::OnDisabled() {
    // Leaves through the stored system, not UiSystem::Current(), which may differ by now or be
    // null.
    if (system) system->RemoveCanvas(*this);
}

}  // namespace engine
