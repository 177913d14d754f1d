#pragma once
// A component that draws into its object's rectangle.
#include "engine/render/ScreenQuads.h"
#include "engine/ui/PaintKey.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class TextFonts;

struct PaintContext {
    QuadSink& sink;    // bound to the object being drawn
    TextFonts& fonts;  // also holds the shared atlas (white block, disc)
    float pixelScale;  // screen pixels per canvas unit; 0 on world canvases
};

class UiGraphic : public UiComponent {
public:
    virtual void Paint(PaintContext& context) = 0;
    // Writes every value of its own that Paint reads (the placement, alpha and gradient are the
    // painter's part): while they stay the same the graphic's quads are kept, not painted again.
    virtual void WriteKey(PaintKey& key) const = 0;
    // True when touches on it stop here (nothing below gets them).
    virtual bool BlocksTouches() const { return false; }

protected:
    explicit UiGraphic(UiKind kind = UiKind::Graphic) : UiComponent(kind) {}

private:
    friend class UiPainter;
    // The quads of the latest paint and what they were made from.
    PaintKey paintedKey;
    ScreenQuads painted;
};

}  // namespace engine
