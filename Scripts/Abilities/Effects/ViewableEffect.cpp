/*
 * Ties an effect's icon to the time the effect is applied. Apply asks the active-effects view for
 * an icon view and fills it with the sprite; Remove hands that same view back and forgets it.
 */
#include "Scripts/Abilities/Effects/ViewableEffect.h"

#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"
#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "engine/core/Log.h"

namespace Abilities::Effects {

ViewableEffect::ViewableEffect(UI::ActiveEffectsView* effectsView, const engine::Sprite& sprite)
    : effectsView(effectsView), sprite(sprite) {}

UI::SingleEffectView* ViewableEffect::CurrentView() const {
    return currentView.Get();
}

void ViewableEffect::SetCurrentView(UI::SingleEffectView* value) {
    currentView = value;
}

void ViewableEffect::Apply() {
    UI::ActiveEffectsView* view = effectsView.Get();
    if (!view) {
        engine::Log::Error("An effect has no active-effects view to show its icon in");
        return;
    }
    // Only the newest icon view is remembered, so an Apply needs its Remove before the next Apply.
    SetCurrentView(view->CreateEffectView());
    if (UI::SingleEffectView* icon = CurrentView()) icon->Init(sprite);
}

void ViewableEffect::Remove() {
    // Nothing to remove for an effect that never showed its icon.
    if (UI::ActiveEffectsView* view = effectsView.Get()) view->RemoveView(CurrentView());
    SetCurrentView(nullptr);
}

}  // namespace Abilities::Effects
