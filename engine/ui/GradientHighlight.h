#pragma once
// Highlights the graphics on its own object with a colour gradient while it is enabled: their
// colour becomes the gradient's, their alpha is multiplied by it.
#include <glm/glm.hpp>

#include "engine/ui/UiComponent.h"

namespace engine {

enum class GradientDirection : uint8_t { TopToBottom, LeftToRight };

class GradientHighlight : public UiComponent {
public:
    GradientHighlight() : UiComponent(UiKind::Gradient) {}

    glm::vec4 ColorFrom() const { return colorFrom; }
    void SetColorFrom(glm::vec4 value) { Change(colorFrom, value); }
    glm::vec4 ColorTo() const { return colorTo; }
    void SetColorTo(glm::vec4 value) { Change(colorTo, value); }
    GradientDirection Direction() const { return direction; }
    void SetDirection(GradientDirection value) { Change(direction, value); }

    // `t` runs 0..1 across the rectangle (x left to right, y top to bottom).
    glm::vec4 ColorAt(glm::vec2 t) const {
        const float k = glm::clamp(direction == GradientDirection::TopToBottom ? t.y : t.x, 0.0f, 1.0f);
        return colorFrom + (colorTo - colorFrom) * k;
    }

private:
    friend void types::RegisterUiTypes(TypeRegistry& types);  // the field list loads them

    glm::vec4 colorFrom{0.949f, 0.639f, 0.227f, 1.0f};  // amber
    glm::vec4 colorTo{1.0f};
    GradientDirection direction = GradientDirection::TopToBottom;
};

}  // namespace engine
