#pragma once
// Where the interface finds the drawing layer: the screen overlay it fills each frame and the
// texture store for its glyphs and icons. With a renderer running these are the renderer's; without
// one (headless) the overlay is still there to fill and inspect, and textures go to a null store.
#include "engine/render/ScreenQuads.h"

namespace engine {

class Renderer;

// Fills the overlay each frame just before it is drawn (after the 3D picture and the post effect).
class OverlayPainter {
public:
    virtual ~OverlayPainter() = default;
    virtual void PaintOverlay(ScreenQuads& quads) = 0;
};

class Graphics {
public:
    static ScreenQuads& Overlay();
    static TextureStore& Textures();
    // The running renderer, if any.
    static Renderer* Current();

    // Painters run in the order they were added; the renderer clears the overlay before them.
    static void AddOverlayPainter(OverlayPainter& painter);
    static void RemoveOverlayPainter(OverlayPainter& painter);
    // Clears the overlay and lets every painter fill it (the renderer does this each frame;
    // headless runs may call it to see what would be drawn).
    static void PaintOverlay();

    // Used by the renderer as it starts and stops.
    static void Attach(Renderer* renderer, TextureStore* textures);
    static void Detach(Renderer* renderer);
};

}  // namespace engine
