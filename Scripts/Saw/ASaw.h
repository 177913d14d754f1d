#pragma once
// Every hazard (blades, rings, bosses) is driven through these three operations.
#include "engine/core/Component.h"

namespace Saw {

class ASaw : public engine::Component {
public:
    // Start moving.
    virtual void Play() = 0;
    // Stop moving.
    virtual void Pause() = 0;
    // Remove the hazard for good, with its effect.
    virtual void Destroy() = 0;
};

}  // namespace Saw
