#include "engine/ui/UiPainter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/TextFonts.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void UiPainter::Paint(std::span<Canvas* const> canvases, const ScreenMetrics& screen,
                      const glm::mat4* worldToClip, UiWalkScratch& scratch) {
    for (Canvas* canvas : canvases) {
        worldCanvas = canvas->mode == CanvasMode::World;
        if (worldCanvas && !worldToClip) continue;
        const CanvasProjection projection =
            canvas->Projection(screen, worldToClip ? *worldToClip : glm::mat4(1.0f));
        QuadSink canvasSink(out, projection);
        sink = &canvasSink;
        WalkCanvas(*canvas, canvas->RootPlacement(screen), *this, scratch);
        sink = nullptr;
    }
}

bool UiPainter::Visit(const UiNode& node) {
    if (node.parts.graphicCount == 0) return true;
    sink->Bind(node.placement, node.alpha, node.parts.gradient);
    // Text is baked for its size on screen; on a world canvas that size changes with the view.
    PaintContext context{*sink, fonts, worldCanvas ? 0.0f : glm::length(node.placement.frame.axisX)};
    for (int i = 0; i < node.parts.graphicCount; ++i)
        node.parts.graphics[static_cast<std::size_t>(i)]->Paint(context);
    return true;
}

}  // namespace engine
