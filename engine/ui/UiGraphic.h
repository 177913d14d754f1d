#pragma once
// A component that draws into its object's rectangle.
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
    // True when touches on it stop here (nothing below gets them).
    virtual bool BlocksTouches() const { return false; }

protected:
    explicit UiGraphic(UiKind kind = UiKind::Graphic) : UiComponent(kind) {}
};

}  // namespace engine
