#pragma once
// An effect that shows an icon in the active-effects view while it is applied. Subclasses override
// Apply and Remove and call these first.
#include "Scripts/Abilities/Effects/Effect.h"
#include "engine/core/Handle.h"
#include "engine/ui/Sprite.h"

namespace Abilities::Effects {

namespace UI {
class ActiveEffectsView;
class SingleEffectView;
}  // namespace UI

class ViewableEffect : public Effect {
public:
    ViewableEffect(UI::ActiveEffectsView* effectsView, const engine::Sprite& sprite);

    void Apply() override;
    void Remove() override;

    // The icon view made by the last Apply, or none.
    UI::SingleEffectView* CurrentView() const;
    void SetCurrentView(UI::SingleEffectView* value);

protected:
    engine::Handle<UI::ActiveEffectsView> effectsView;
    engine::Sprite sprite;

private:
    engine::Handle<UI::SingleEffectView> currentView;
};

}  // namespace Abilities::Effects
