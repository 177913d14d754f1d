#pragma once
// The room handler that starts the room's missions when the player first moves.
#include <vector>

#include "Scripts/Missions/BaseMission.h"
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "engine/core/Handle.h"

namespace Missions {

class MissionsStartTrigger : public AbstractHandlerComponent {
public:
    std::vector<engine::Handle<BaseMission>> missions;

    // StartMission() on every mission, in list order.
    void Handle() override;
};

}  // namespace Missions
