#pragma once
// The room handler that plays the room's hazards when the player first moves.
#include <vector>

#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "Scripts/Saw/ASaw.h"
#include "engine/core/Handle.h"

namespace Saw {

class SawsStartTrigger : public AbstractHandlerComponent {
public:
    // Left empty in the scene: every saw on this object and below it (active objects, hierarchy
    // order) at creation.
    std::vector<engine::Handle<ASaw>> saws;

    void OnCreated() override;
    // Play() on every saw, in list order.
    void Handle() override;
};

}  // namespace Saw
