#pragma once
// Where graphics put their quads: takes corners in the rectangle's own coordinates, places them on
// screen and applies the node's alpha and gradient before they reach the screen quad list.
#include "engine/render/ScreenQuads.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Geometry.h"

namespace engine {

class GradientHighlight;

class QuadSink {
public:
    QuadSink(ScreenQuads& out, const CanvasProjection& projection) : out(out), projection(projection) {}

    void Bind(const UiPlacement& placement, float alpha, const GradientHighlight* gradient);
    glm::vec2 Size() const { return placement.size; }

    // Corners in order top left, top right, bottom right, bottom left (a triangle repeats one).
    void Add(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color, TextureId texture,
             bool coverage);
    void AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                 TextureId texture, bool coverage);

private:
    ScreenQuads& out;
    const CanvasProjection& projection;
    UiPlacement placement;
    float alpha = 1.0f;
    const GradientHighlight* gradient = nullptr;
};

}  // namespace engine
