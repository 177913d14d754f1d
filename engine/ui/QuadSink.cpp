/*
 * Places, fades and tints quads on their way to the screen list. Bind sets the placement, alpha
 * and gradient that later Add calls use until the next Bind; AddRect only builds corners for Add,
 * which projects them first and tints the appended vertices last.
 */
#include "engine/ui/QuadSink.h"

#include "engine/ui/GradientHighlight.h"

namespace engine {

void QuadSink::Bind(const UiPlacement& value, float nodeAlpha, const GradientHighlight* nodeGradient) {
    placement = value;
    alpha = nodeAlpha;
    gradient = nodeGradient;
}

void QuadSink::Add(const glm::vec2 (&corners)[4], const glm::vec2 (&uvs)[4], glm::vec4 color,
                   TextureId texture, bool coverage) {
    color.a *= alpha;
    if (color.a <= 0.0f) return;
    glm::vec2 screen[4];
    for (int i = 0; i < 4; ++i)
        if (!projection.ToScreen(placement.frame.Point(corners[i]), screen[i])) return;
    const std::size_t first = out.vertices.size();
    out.AddQuad(screen, uvs, color, texture, coverage);
    if (!gradient || out.vertices.size() == first) return;
    // Keeps a rectangle of zero width or height from dividing by zero.
    const glm::vec2 size = glm::max(placement.size, glm::vec2(1e-6f));
    for (int i = 0; i < 4; ++i) {
        const glm::vec4 tint = gradient->ColorAt(corners[i] / size);
        // The gradient's colour replaces the quad's own and only the alphas multiply: 0.5 under a
        // tint of 0.5 gives 0.25.
        out.vertices[first + static_cast<std::size_t>(i)].color = {glm::vec3(tint), color.a * tint.a};
    }
}

void QuadSink::AddRect(glm::vec2 min, glm::vec2 max, glm::vec2 uvMin, glm::vec2 uvMax, const glm::vec4& color,
                       TextureId texture, bool coverage) {
    Add({min, {max.x, min.y}, max, {min.x, max.y}}, {uvMin, {uvMax.x, uvMin.y}, uvMax, {uvMin.x, uvMax.y}},
        color, texture, coverage);
}

}  // namespace engine
