#pragma once
// Room handler: hides the tutorial hint at the player's first move.
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"

class DisableTutorOnPlayerMove : public AbstractHandlerComponent {
public:
    engine::Handle<engine::SceneObject> tutor;

    void Handle() override;
};
