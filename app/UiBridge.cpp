/*
 * Passes the screen's size and safe area to the interface and paints it as one of the overlay
 * painters, registered from construction to destruction.
 */
#include "app/UiBridge.h"

#include "engine/core/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/UiSystem.h"

namespace app {

UiBridge::UiBridge(engine::Engine& engine, engine::UiSystem& ui)
    : FrameSystem(engine::FrameSlot::Screen), engine(engine), ui(ui) {
    // From here on PaintOverlay does the painting, in place of the interface's own drawing step.
    ui.SetPaintsInDrawStep(false);
    engine::Graphics::AddOverlayPainter(*this);
    engine.AddSystem(*this);
    SyncScreen();
}

UiBridge::~UiBridge() {
    engine.RemoveSystem(*this);
    engine::Graphics::RemoveOverlayPainter(*this);
}

void UiBridge::SyncScreen() {
    const engine::ScreenRect safe = engine::Screen::SafeArea();
    engine::ScreenMetrics metrics;
    metrics.size = engine::Screen::Size();
    // The safe area comes as a corner and a size, but the metrics take two corners: x 10 and width
    // 100 give a right edge of 110.
    metrics.safeArea = {{safe.x, safe.y}, {safe.x + safe.width, safe.y + safe.height}};
    ui.SetScreen(metrics);
}

void UiBridge::PaintOverlay(engine::ScreenQuads& quads) {
    // World canvases (labels standing in the room) are placed through the camera that drew the room.
    if (const engine::Camera* camera = engine::Camera::Drawing(engine)) ui.SetWorldToClip(camera->ViewProjection());
    ui.Paint(quads);
}

}  // namespace app
