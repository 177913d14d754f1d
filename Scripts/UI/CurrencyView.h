#pragma once
// The HUD's coin balance: every change counts from the number shown to the new total over one
// second while the attention tween set up in the scene plays. Two labels (the text and its shadow)
// always show the same number.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Event.h"

namespace engine {
class Label;
class TweenComponent;
}  // namespace engine
namespace Quarnel::CurrencyHolder {
class CurrencyHolder;
}

namespace UI {

class CurrencyView : public engine::Component {
public:
    static constexpr float CountTime = 1.0f;

    engine::Handle<engine::Label> amount;
    engine::Handle<engine::Label> a2;
    engine::Handle<engine::TweenComponent> tween;
    Quarnel::CurrencyHolder::CurrencyHolder* currencyHolder = nullptr;  // injected before creation
    float curValue = 0.0f;

    void Inject(Quarnel::CurrencyHolder::CurrencyHolder* holder);

    // The wallet's change: counts up (or down) to the new total.
    void SetAmount(int value);
    // Shows a number at once.
    void SetAmountStatic(int value);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void CounterUpdate(float value);

    engine::SubscriptionId changeSubscription = 0;
};

}  // namespace UI
