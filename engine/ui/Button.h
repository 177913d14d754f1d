#pragma once
// A touchable rectangle: a tap that goes down and comes up on it raises clicked. It responds
// while it is enabled and interactable; pressed, it is drawn at pressedScale.
#include "engine/core/SceneEvent.h"
#include "engine/ui/UiComponent.h"

namespace engine {

class Button : public UiComponent {
public:
    Button() : UiComponent(UiKind::Button) {}

    bool interactable = true;
    float pressedScale = 1.0f;
    SceneEvent clicked;

    bool Responds() const { return interactable && IsLive(); }
    bool IsPressed() const { return pressed; }
    // Raises clicked as a tap would; false (and nothing raised) when the button does not respond.
    bool Click();

    void OnDisabled() override { pressed = false; }

private:
    friend class TouchRouter;
    bool pressed = false;
};

}  // namespace engine
