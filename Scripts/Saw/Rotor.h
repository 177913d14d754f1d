#pragma once
// Spins a blade about its own up axis. Engine-scaled frame time only: rotors keep turning while
// the avatar is dead, and from the moment the room is created.
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"

namespace Saw {

class Rotor : public engine::Component {
public:
    engine::TransformRef target;
    float angularSpeed = 90.0f;  // degrees per second

    void OnFrame() override;

private:
};

}  // namespace Saw
