#pragma once
// The death moment in the game scene: when the avatar's death splash plays (the fatal touch), the
// camera shakes and the screen flashes. Both run in unscaled time and leave the death's own
// timing (the 0.8 s to the room's loss) alone.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class CameraShake;
class CharacterDeathEffect;
namespace UI {
class ScreenFlash;
}

class DeathMoment : public engine::Component {
public:
    engine::Handle<CharacterDeathEffect> deathEffect;
    engine::Handle<CameraShake> cameraShake;
    engine::Handle<UI::ScreenFlash> flash;

    void Play();

    void OnCreated() override;
    void OnDestroyed() override;
};
