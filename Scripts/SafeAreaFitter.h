#pragma once
// Stretches its panel over the screen's safe area (the part no notch or rounded corner covers),
// once, when created; the panel's offsets stay as the scene has them.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Geometry.h"

namespace engine {
class UiRect;
}

class SafeAreaFitter : public engine::Component {
public:
    engine::Handle<engine::UiRect> root;  // its own rectangle
    engine::Rect2D safeArea;              // screen pixels, read at creation

    void OnCreated() override;

private:
    void Fit();

    glm::vec2 screenSize{0.0f};
};
