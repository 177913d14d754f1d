#pragma once
// A heart pickup of a boss room. It pops up when created; touched, it raises the avatar's counter
// with itself as the dealer (every boss listening loses a heart, and the next heart is spawned
// inside that call), flashes the collect effect and goes.
#include <string>

#include "Scripts/Interactor/IInteractable.h"
#include "engine/core/Component.h"

namespace Saw {

class BossHeartSphere : public engine::Component, public Interactor::IInteractable {
public:
    static constexpr float PopUpSeconds = 0.15f;
    static constexpr float StartScale = 0.001f;

    std::string type = "boss_heart";  // the counter key

    void Interact(PlayerCharacter& playerCharacter) override;

    void OnCreated() override;
};

}  // namespace Saw
