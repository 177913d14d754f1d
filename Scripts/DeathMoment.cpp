/*
 * Ties the death effect's event to the camera shake and the screen flash. Each handle is looked up
 * separately, so a missing one is reported and the other still runs.
 */
#include "Scripts/DeathMoment.h"

#include "Scripts/CameraShake.h"
#include "Scripts/CharacterDeathEffect.h"
#include "Scripts/UI/ScreenFlash.h"

void DeathMoment::OnCreated() {
    CharacterDeathEffect* death = deathEffect.Get();
    if (!death) return ReportMissing("deathEffect");
    death->Played.Subscribe([this] { Play(); }, this);
}

void DeathMoment::Play() {
    if (CameraShake* shake = cameraShake.Get())
        shake->Shake();
    else
        ReportMissing("cameraShake");
    if (UI::ScreenFlash* screen = flash.Get())
        screen->Flash();
    else
        ReportMissing("flash");
}

// The subscription captures `this`, so it is dropped here under the same owner key.
void DeathMoment::OnDestroyed() {
    if (CharacterDeathEffect* death = deathEffect.Get()) death->Played.UnsubscribeAll(this);
}
