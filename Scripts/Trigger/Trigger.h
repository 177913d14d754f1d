#pragma once
// A trigger volume that raises OnTriggered whenever a collider of the wanted tag enters. Nothing is
// remembered: every passing entry fires, leaving does nothing.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

class Trigger : public engine::Component {
public:
    // Empty: any collider.
    std::string tag;
    engine::Event<> OnTriggered;

    void OnTriggerEntered(engine::Collider& other) override;
    void OnDestroyed() override;
};
