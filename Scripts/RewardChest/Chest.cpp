/*
 * Opens the chest as soon as it is created and pays it out on the first touch. Creation resets the
 * lid, prepares the coin burst and starts the lid sequence; Interact then pays, counts, animates
 * and pops before it destroys the object. A wallet or animator that was not injected is logged,
 * and the remaining steps still run.
 */
#include "Scripts/RewardChest/Chest.h"

#include "Scripts/AutoDestroyableVFX.h"
#include "Scripts/Audio/GameSound.h"
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RewardChest/ChestPop.h"
#include "Scripts/UI/RewardUiAnimator.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"

namespace RewardChest {

void Chest::Inject(Quarnel::CurrencyHolder::CurrencyHolder* wallet, UI::RewardUiAnimator* animator) {
    currencyHolder = wallet;
    rewardAnimator = animator;
}

void Chest::OnCreated() {
    if (engine::Transform* l = lid.Get()) l->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The coins' burst is copied with the room, not in the frame the chest is taken.
    if (popVFX) AutoDestroyableVFX::Prepare(*popVFX);
    Open();
}

void Chest::Open() {
    if (engine::SceneObject* p = particles.Get()) p->Activate(true);
    engine::Transform* l = lid.Get();
    if (!l) {
        ReportMissing("lid");
        return;
    }
    // Open is also a registered action and can run again; ending the earlier sequence keeps two of
    // them from turning the same lid.
    opening.Kill();
    // The lid waits 0.7 s and turns for 0.25 s, so it is fully open 0.95 s after the call.
    opening = engine::Tweens::NewSequence()
                  .ThenWait(LidDelay)
                  .Then(engine::Tweens::LocalRotate(*l, glm::vec3(LidOpenAngle, 0.0f, 0.0f), LidTurnTime))
                  .Easing(engine::Ease::InQuad);
}

void Chest::Interact(PlayerCharacter& playerCharacter) {
    if (interacted) return;  // the first touch already removes it; a second in the same frame must not pay
    interacted = true;
    GameSound::Play(*this, GameSound::ChestOpen);
    if (currencyHolder)
        currencyHolder->AddCurrencyNoSave(value);
    else
        engine::Log::Error("Chest on " + Object().Name() + ": no wallet injected");
    playerCharacter.IncrementCounter(CounterName, 1, nullptr);
    if (UI::RewardUiAnimator* animator = rewardAnimator.Get())
        animator->ChestTrigger(GetTransform().Position());
    else
        engine::Log::Error("Chest on " + Object().Name() + ": no reward animator injected");
    // This has to come before Destroy: it moves the model out of the chest, which would otherwise
    // take the model with it.
    ChestPop::Play(model.Get(), popVFX, GetTransform().Position());
    engine::Destroy(Object());
}

void Chest::OnDestroyed() { opening.Kill(); }

}  // namespace RewardChest
