#pragma once
// The base of every holder of the game: owns the ValueChanged subscribers.
#include "Frameworks/Player/IPlayerDataHolder.h"

namespace Quarnel::Player {

class PlayerDataHolder : public IPlayerDataHolder {
public:
    PlayerDataHolder() = default;
    PlayerDataHolder(const PlayerDataHolder&) = delete;
    PlayerDataHolder& operator=(const PlayerDataHolder&) = delete;

    engine::SubscriptionId AddValueChanged(std::function<void()> handler) override;
    void RemoveValueChanged(engine::SubscriptionId id) override;

protected:
    // Raises ValueChanged if anyone listens; the store saves inside this call.
    void FireValueChangeEvent();

private:
    engine::Event<> valueChanged;
};

}  // namespace Quarnel::Player
