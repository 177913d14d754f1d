#pragma once
// A tween set up in the scene editor: what it does to which object, to which end value, how long.
// Used for small interface and gameplay animations (a button sinking when pressed, a counter's
// attention punch) that code only plays, restarts and listens to.
#include <cstdint>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenComponent.h"

namespace engine {

enum class TweenAnimationKind : uint8_t {
    Move,         // world position
    LocalMove,    // local position
    Scale,        // local scale
    Rotate,       // world rotation to Euler angles in degrees
    LocalRotate,  // local rotation to Euler angles in degrees
    KickScale,   // scale swings by the end value and back
    Fade,         // the alpha of an interface group (a FadeTarget component on the target)
};

class TweenAnimation final : public TweenComponent {
public:
    TweenAnimationKind kind = TweenAnimationKind::Move;
    Handle<SceneObject> target;  // none: this component's own object
    glm::vec3 endValue{0.0f};    // a fade reads x as its alpha
    bool relative = false;       // the end value counts from the start value
    int bounces = 10;            // punch only
    float spring = 1.0f;     // punch only

protected:
    Tween Build() override;
};

}  // namespace engine
