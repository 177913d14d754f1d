/*
 * Keeps one process-wide record of the overlay, the texture store in use, the running renderer and
 * the overlay painters. Attach and Detach switch the renderer and store, and PaintOverlay clears
 * the overlay before running the painters over it. Renderer, attached store and painters are held
 * as plain pointers, so each must be withdrawn before it is destroyed.
 */
#include "engine/render/Graphics.h"

#include <algorithm>
#include <vector>

#include "engine/render/NullTextureStore.h"

namespace engine {

namespace {

struct GraphicsState {
    ScreenQuads overlay;
    NullTextureStore nullTextures;
    // Never null, so Textures can dereference it unchecked. It points into this same struct, which
    // therefore must not be copied.
    TextureStore* textures = &nullTextures;
    Renderer* renderer = nullptr;
    std::vector<OverlayPainter*> painters;
};

GraphicsState& State() {
    // Built on the first call, so other static objects may register painters during their own
    // construction.
    static GraphicsState state;
    return state;
}

}  // namespace

ScreenQuads& Graphics::Overlay() { return State().overlay; }
TextureStore& Graphics::Textures() { return *State().textures; }
Renderer* Graphics::Current() { return State().renderer; }

void Graphics::AddOverlayPainter(OverlayPainter& painter) {
    auto& painters = State().painters;
    // Adding a painter twice keeps its first place and does not paint it twice.
    if (std::find(painters.begin(), painters.end(), &painter) == painters.end()) painters.push_back(&painter);
}

void Graphics::RemoveOverlayPainter(OverlayPainter& painter) { std::erase(State().painters, &painter); }

void Graphics::PaintOverlay() {
    GraphicsState& s = State();
    s.overlay.Clear();
    // Walks by index because a painter may add another while painting, which can reallocate the
    // list; the new one still runs in this pass.
    for (std::size_t i = 0; i < s.painters.size(); ++i) s.painters[i]->PaintOverlay(s.overlay);
}

void Graphics::Attach(Renderer* renderer, TextureStore* textures) {
    GraphicsState& s = State();
    s.renderer = renderer;
    s.textures = textures ? textures : &s.nullTextures;
}

void Graphics::Detach(Renderer* renderer) {
    GraphicsState& s = State();
    // A renderer that stops after another has attached must not disconnect its successor.
    if (s.renderer != renderer) return;
    s.renderer = nullptr;
    s.textures = &s.nullTextures;
}

}  // namespace engine
