#pragma once
// A counter gate: touched with at least `minValue` of its counter, it spends them once and raises
// `onPassed`; with fewer it stays closed and tries again at the next touch.
#include <cstdint>
#include <string>

#include "Scripts/Interactor/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/core/SceneEvent.h"

class CounterPass : public engine::Component, public Interactor::IInteractable {
public:
    std::string type;
    int32_t minValue = 1;  // the price
    engine::SceneEvent onPassed;
    bool interacted = false;

    void Interact(PlayerCharacter& playerCharacter) override;
};
