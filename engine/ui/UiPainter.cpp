/*
 * Turns canvases into screen quads by walking their object trees. Paint sets the projection, the
 * world flag and the shared key for one canvas, and the walk then calls back Visit, which reads
 * that state and so works only inside a Paint call. Visit builds a graphic's key from the values
 * its quads depend on and paints again on a mismatch. Quads are appended in walk order, so a child
 * lies over its parent.
 */
#include "engine/ui/UiPainter.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/GradientHighlight.h"
#include "engine/ui/PaintRecord.h"
#include "engine/ui/QuadSink.h"
#include "engine/ui/TextFonts.h"
#include "engine/ui/UiGraphic.h"

namespace engine {

void UiPainter::Paint(std::span<Canvas* const> canvases, const ScreenMetrics& screen,
                      const glm::mat4* worldToClip, UiWalkScratch& scratch) {
    key = &scratch.key;
    for (Canvas* canvas : canvases) {
        worldCanvas = canvas->Mode() == CanvasMode::World;
        if (worldCanvas && !worldToClip) continue;
        const CanvasProjection canvasProjection =
            canvas->Projection(screen, worldToClip ? *worldToClip : glm::mat4(1.0f));
        // Points at a local of this loop pass, so it is cleared before that local goes away.
        projection = &canvasProjection;
        WalkCanvas(*canvas, canvas->RootPlacement(screen), *this, scratch);
        projection = nullptr;
    }
    key = nullptr;
}

// Called before the walk tests alpha, so a faded-out group is recorded too and its return can be
// noticed.
void UiPainter::Entered(const SceneObject& object, const UiParts& parts) {
    record.Add(object, parts);
}

bool UiPainter::Visit(const UiNode& node) {
    if (node.parts.graphicCount == 0) return true;
    // Text is baked for its size on screen; on a world canvas that size changes with the view.
    const float pixelScale = worldCanvas ? 0.0f : glm::length(node.placement.frame.axisX);
    const GradientHighlight* gradient = node.parts.gradient;
    for (int i = 0; i < node.parts.graphicCount; ++i) {
        UiGraphic& graphic = *node.parts.graphics[static_cast<std::size_t>(i)];
        key->Clear();
        key->Add(node.placement.frame.origin);
        key->Add(node.placement.frame.axisX);
        key->Add(node.placement.frame.axisY);
        key->Add(node.placement.size);
        key->Add(node.alpha);
        key->Add(pixelScale);
        // Written with or without a gradient, so adding or removing one changes the key.
        key->Add(gradient != nullptr);
        if (gradient) {
            key->Add(gradient->ColorFrom());
            key->Add(gradient->ColorTo());
            key->Add(gradient->Direction());
        }
        key->Add(worldCanvas);
        if (worldCanvas) {
            // A moving camera changes these quads even while the placement stands still.
            key->Add(projection->planeToClip);
            key->Add(projection->screenSize);
        }
        graphic.WriteKey(*key);
        if (!(*key == graphic.paintedKey)) {
            graphic.painted.Clear();
            QuadSink sink(graphic.painted, *projection);
            sink.Bind(node.placement, node.alpha, gradient);
            PaintContext context{sink, fonts, pixelScale};
            graphic.Paint(context);
            // The swap leaves the old key in the scratch, where the next Clear drops it.
            graphic.paintedKey.Swap(*key);
        }
        out.Append(graphic.painted);
    }
    return true;
}

}  // namespace engine
