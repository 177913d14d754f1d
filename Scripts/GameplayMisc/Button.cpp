/*
 * Handles the press in two stages: the touch counts, raises the event and starts the animation,
 * and the animation's completion shows the effect and the colour.
 */
#include "Scripts/GameplayMisc/Button.h"

#include "Scripts/Audio/GameSound.h"
#include "Scripts/PlayerCharacter.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenComponent.h"

namespace GameplayMisc {

void Button::Interact(PlayerCharacter& playerCharacter) {
    if (interacted) return;
    // Set before the counter and the event, so a touch arriving during either is ignored.
    interacted = true;
    GameSound::Play(*this, GameSound::FloorButton);
    if (!counterName.empty()) playerCharacter.IncrementCounter(counterName, 1, nullptr);
    onButtonPushed.Invoke();
    engine::TweenComponent* press = tween.Get();
    // Without an animation the press has still counted and raised its event, but the plate never
    // changes colour.
    if (!press) {
        ReportMissing("tween");
        return;
    }
    // The animation may sit on another object and outlive the button.
    press->onComplete = [self = engine::Handle<Button>(this)] {
        if (Button* button = self.Get()) button->ShowPressed();
    };
    // Started only once onComplete is set, so the end cannot come before its handler.
    press->Play();
}

void Button::ShowPressed() {
    if (engine::ParticleEffect* burst = fx.Get())
        burst->Play();
    else
        ReportMissing("fx");
    engine::MeshRenderer* renderer = meshRenderer.Get();
    // A missing renderer and a missing material both end as null and share one report.
    engine::Material* own = renderer ? renderer->InstanceMaterial() : nullptr;
    if (!own) {
        engine::Log::Error("GameplayMisc.Button on " + Object().Name() +
                           ": meshRenderer has no material to colour");
        return;
    }
    own->SetColor(Color, glm::vec4(0.0f, 1.0f, 0.0f, 1.0f));
}

}  // namespace GameplayMisc
