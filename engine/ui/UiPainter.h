#pragma once
// Fills the screen quad list from the canvases, back to front.
#include <span>

#include "engine/render/ScreenQuads.h"
#include "engine/ui/UiTree.h"

namespace engine {

class Canvas;
class QuadSink;
class TextFonts;
struct ScreenMetrics;

class UiPainter : private UiVisitor {
public:
    UiPainter(ScreenQuads& out, TextFonts& fonts) : out(out), fonts(fonts) {}

    // World canvases are drawn only when `worldToClip` is given (the drawing camera's view-projection).
    void Paint(std::span<Canvas* const> canvases, const ScreenMetrics& screen, const glm::mat4* worldToClip,
               UiWalkScratch& scratch);

private:
    bool Visit(const UiNode& node) override;

    ScreenQuads& out;
    TextFonts& fonts;
    QuadSink* sink = nullptr;
    bool worldCanvas = false;
};

}  // namespace engine
