#pragma once
// How a door shows its opening.
#include "engine/core/Component.h"

namespace GameplayMisc {

class DoorOpenAnimator : public engine::Component {
public:
    virtual void PlayOpenAnimation() = 0;
};

}  // namespace GameplayMisc
