#pragma once
// The stats overlay of a window: F3 shows and hides it (--stats starts with it shown). It reads
// out the frame time, the engine's work in it, and the draw calls and instances the renderer
// counted, in the top left corner over everything else.
#include "engine/core/FrameSystem.h"
#include "engine/render/Graphics.h"
#include "engine/render/StatsReadout.h"

namespace engine {
class Engine;
class UiSystem;
}  // namespace engine

namespace app {

class StatsOverlay final : public engine::FrameSystem, public engine::OverlayPainter {
public:
    // `drawn` is what the renderer counts each frame (Renderer::Stats()), kept by its owner.
    StatsOverlay(engine::Engine& engine, const engine::RenderStats& drawn, engine::UiSystem& ui, bool shown);
    ~StatsOverlay() override;
    StatsOverlay(const StatsOverlay&) = delete;
    StatsOverlay& operator=(const StatsOverlay&) = delete;

    bool Shown() const { return shown; }
    const engine::StatsReadout& Readout() const { return readout; }

    void ReadInput(engine::Engine& engine) override;
    void Draw(engine::Engine& engine) override;
    void PaintOverlay(engine::ScreenQuads& quads) override;

private:
    engine::Engine& engine;
    const engine::RenderStats& drawn;
    engine::UiSystem& ui;
    bool shown;
    double workStart = 0.0;  // seconds, when this frame's input was read
    engine::StatsReadout readout;
};

}  // namespace app
