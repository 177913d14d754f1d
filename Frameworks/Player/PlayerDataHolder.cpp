/*
 * Keeps the subscribers of one holder and calls them when the holder reports a change;
 * unsubscribing needs the id that subscribing returned.
 */
#include "Frameworks/Player/PlayerDataHolder.h"

#include <utility>

namespace Quarnel::Player {

engine::SubscriptionId PlayerDataHolder::AddValueChanged(std::function<void()> handler) {
    return valueChanged.Subscribe(std::move(handler));
}

void PlayerDataHolder::RemoveValueChanged(engine::SubscriptionId id) {
    valueChanged.Unsubscribe(id);
}

void PlayerDataHolder::FireValueChangeEvent() {
    if (valueChanged.HasSubscribers()) valueChanged.Invoke();
}

}  // namespace Quarnel::Player
