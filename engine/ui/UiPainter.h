#pragma once
// Fills the screen quad list from the canvases, back to front. A graphic whose placement, alpha,
// gradient and own values are what they were at its latest paint hands over its kept quads
// instead of painting again; every object walked is written into the paint record.
#include <span>

#include "engine/render/ScreenQuads.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class PaintRecord;
class TextFonts;
struct CanvasProjection;
struct ScreenMetrics;

class UiPainter : private UiVisitor {
public:
    UiPainter(ScreenQuads& out, TextFonts& fonts, PaintRecord& record) : out(out), fonts(fonts), record(record) {}

    // World canvases are drawn only when `worldToClip` is given (the drawing camera's view-projection).
    void Paint(std::span<Canvas* const> canvases, const ScreenMetrics& screen, const glm::mat4* worldToClip,
               UiWalkScratch& scratch);

private:
    void Entered(const SceneObject& object, const UiParts& parts) override;
    bool Visit(const UiNode& node) override;

    ScreenQuads& out;
    TextFonts& fonts;
    PaintRecord& record;
    const CanvasProjection* projection = nullptr;
    PaintKey* key = nullptr;
    bool worldCanvas = false;
};

}  // namespace engine
