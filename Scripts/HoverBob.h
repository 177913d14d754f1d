#pragma once
// A gentle up-and-down of a floating thing (a key), so it catches the eye on a small screen. It
// moves only its target's local height, about where the target stood on its first frame; put it
// on the visible part, never on what the avatar touches, so nothing about play changes.
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/tween/Tween.h"

class HoverBob : public engine::Component {
public:
    engine::TransformRef target;
    float height = 0.12f;  // metres from the lowest to the highest point
    float period = 1.6f;   // seconds, scaled, for a whole up and down

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    engine::Tween bob;
};
