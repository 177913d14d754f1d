#pragma once
// A room's mission: idle from the room's load until its room handler starts it, then running until
// fulfilled, when it raises `onComplete`. What that unlocks is wired in the room's content; the
// mission knows nothing of it.
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

namespace Missions {

class BaseMission : public engine::Component {
public:
    engine::SceneEvent onComplete;

    virtual void StartMission() = 0;

protected:
    void CallCompleteEvent() { onComplete.Invoke(); }
};

}  // namespace Missions
