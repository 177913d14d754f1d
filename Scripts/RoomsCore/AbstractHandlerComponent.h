#pragma once
// A room handler: run once per room, in the room's list order, when the player first moves.
#include "engine/core/Component.h"

class AbstractHandlerComponent : public engine::Component {
public:
    virtual void Handle() = 0;
};
