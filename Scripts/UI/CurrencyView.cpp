/*
 * Shows a wallet's balance and follows its change event. Inject must come before OnCreated, which
 * subscribes and shows the current balance without counting. Each later change starts a tween that
 * passes through CounterUpdate into SetAmountStatic. The shared state is curValue, the number on
 * screen, so a new count starts there even in the middle of an earlier one.
 */
#include "Scripts/UI/CurrencyView.h"

#include <string>

#include "Scripts/Audio/GameSound.h"
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Label.h"

namespace UI {

void CurrencyView::Inject(Quarnel::CurrencyHolder::CurrencyHolder* holder) { currencyHolder = holder; }

void CurrencyView::OnCreated() {
    if (!currencyHolder) {
        engine::Log::Error("CurrencyView on " + Object().Name() + ": no wallet injected before creation");
        return;
    }
    changeSubscription = currencyHolder->CurrencyChange.Subscribe([this](int value) { SetAmount(value); }, this);
    SetAmountStatic(currencyHolder->Currency());
}

void CurrencyView::SetAmountStatic(int value) {
    curValue = static_cast<float>(value);
    const std::string text = std::to_string(value);
    if (engine::Label* label = amount.Get()) label->SetText(text);
    if (engine::Label* label = a2.Get()) label->SetText(text);
}

void CurrencyView::SetAmount(int value) {
    if (engine::TweenComponent* attention = tween.Get()) attention->Restart();
    // An earlier count keeps running; this one ends later, so its total is the one left shown.
    engine::Tweens::FromTo(curValue, static_cast<float>(value), CountTime, [this](float v) { CounterUpdate(v); })
        .SetOwner(engine::Handle<engine::EngineObject>(this));
}

// Fractions are cut off: counting from 10, a value of 10.9 still shows 10 and is silent, while
// 11.0 ticks. The comparison must come before SetAmountStatic overwrites curValue. Counting down
// ticks as well.
void CurrencyView::CounterUpdate(float value) {
    // A tick for each coin counted (the sound table spaces them out).
    if (static_cast<int>(value) != static_cast<int>(curValue)) GameSound::Play(*this, GameSound::Coin);
    SetAmountStatic(static_cast<int>(value));
}

void CurrencyView::OnDestroyed() {
    // The wallet is held by a plain pointer, so it has to outlive this view.
    if (currencyHolder) currencyHolder->CurrencyChange.Unsubscribe(changeSubscription);
}

}  // namespace UI
