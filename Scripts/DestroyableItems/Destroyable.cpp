/*
 * Subscribes to the trigger on creation, keeps the id to unsubscribe on destruction, and swaps the
 * intact object for the effect at each firing.
 */
#include "Scripts/DestroyableItems/Destroyable.h"

#include "Scripts/Audio/GameSound.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/core/Log.h"

namespace DestroyableItems {

void Destroyable::OnCreated() {
    if (Trigger* source = trigger.Get())
        subscription = source->OnTriggered.Subscribe([this] { Break(); }, this);
    else
        ReportMissing("trigger");
}

void Destroyable::OnDestroyed() {
    // The trigger may have gone first (it drops its subscribers then).
    if (Trigger* source = trigger.Get()) source->OnTriggered.Unsubscribe(subscription);
}

void Destroyable::Break() {
    engine::SceneObject* fx = destroyFx.Get();
    engine::SceneObject* intact = geometry.Get();
    // Both objects are resolved before anything changes, so a missing one leaves the item silent
    // and unswapped. With both missing, only destroyFx is named.
    if (!fx || !intact) {
        ReportMissing(fx ? "geometry" : "destroyFx");
        return;
    }
    GameSound::Play(*this, GameSound::CrateBreak);
    fx->Activate(true);
    intact->Activate(false);
}

}  // namespace DestroyableItems
