#pragma once
// A touchable rectangle: a tap that goes down and comes up on it raises onClick. It responds
// while it is enabled and interactable; pressed, it is drawn at pressedScale.
#include "engine/core/SceneEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Button : public UiComponent {
public:
    Button() : UiComponent(UiKind::Button) {}

    bool interactable = true;
    float pressedScale = 1.0f;
    SceneEvent onClick;

    bool Responds() const { return interactable && IsActiveAndEnabled(); }
    bool IsPressed() const { return pressed; }
    // Raises onClick as a tap would; false (and nothing raised) when the button does not respond.
    bool Click();

    void OnDisabled() override { pressed = false; }

private:
    friend class TouchRouter;
    bool pressed = false;
};

}  // namespace engine
