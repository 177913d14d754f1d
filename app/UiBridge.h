#pragma once
// Joins the interface to the platform and the renderer: the interface sees the platform's screen
// size and safe area, and paints into the renderer's overlay just before it is drawn, with world
// canvases projected by the camera that drew the scene.
#include "engine/core/FrameSystem.h"
#include "engine/render/Graphics.h"

namespace engine {
class Engine;
class UiSystem;
}  // namespace engine

namespace app {

class UiBridge final : public engine::FrameSystem, public engine::OverlayPainter {
public:
    UiBridge(engine::Engine& engine, engine::UiSystem& ui);
    ~UiBridge() override;
    UiBridge(const UiBridge&) = delete;
    UiBridge& operator=(const UiBridge&) = delete;

    // Reads the screen now (before the first frame) and again whenever it changes.
    void SyncScreen();

    void ReadInput(engine::Engine&) override { SyncScreen(); }
    void PaintOverlay(engine::ScreenQuads& quads) override;

private:
    engine::Engine& engine;
    engine::UiSystem& ui;
};

}  // namespace app
