/*
 * Keeps an on/off choice in storage and mirrors it in the sound system and a pair of buttons. At
 * creation the stored value is read and applied without being written back; a press runs
 * EnableSound, which writes, flushes and then goes through the same Apply.
 */
#include "Scripts/UI/SoundSwitch.h"

#include <string>

#include "Scripts/UI/SwitchPair.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Button.h"

namespace UI {

bool SoundSwitch::IsSoundOn(const engine::KeyValueStore& storage) {
    if (!storage.Contains(PREF_KEY)) return true;
    const int stored = storage.ReadInt(PREF_KEY, 1);
    // A value such as 2 is reported and read as on; it stays stored until EnableSound overwrites
    // it.
    if (stored != 0 && stored != 1) {
        engine::Log::Warning("Settings: stored sound switch " + std::to_string(stored) + " is unknown; sound is on");
        return true;
    }
    return stored == 1;
}

void SoundSwitch::OnCreated() {
    // `value` is a structured binding, so the lambda copies it into `enable`, giving each button
    // its own constant.
    for (auto [button, value] : {std::pair{&on, true}, std::pair{&off, false}})
        if (engine::Button* b = button->Get())
            b->clicked.Listen(*this, "EnableSound", [this, enable = value](engine::EngineObject&) { EnableSound(enable); });
    const engine::KeyValueStore* storage = GetEngine().Storage();
    Apply(storage ? IsSoundOn(*storage) : true);
}

void SoundSwitch::EnableSound(bool enable) {
    if (engine::KeyValueStore* storage = GetEngine().Storage()) {
        storage->WriteInt(PREF_KEY, enable ? 1 : 0);
        // At once: a crash right after the switch keeps the choice.
        storage->Flush();
    } else {
        engine::Log::Error("Settings: no key-value storage to keep the sound switch in");
    }
    // Runs without storage too, so the choice still takes effect for this run.
    Apply(enable);
}

void SoundSwitch::Apply(bool soundOn) {
    // Comes before the button check, so a missing button does not keep the sound from switching.
    if (engine::SoundSystem* sounds = GetEngine().Sounds()) sounds->SetEnabled(soundOn);
    engine::Button* onButton = on.Get();
    engine::Button* offButton = off.Get();
    if (!onButton || !offButton) return ReportMissing(onButton ? "off" : "on");
    ShowMode(*onButton, !soundOn);
    ShowMode(*offButton, soundOn);
    (soundOn ? onButton : offButton)->GetTransform().MoveToEnd();
}

}  // namespace UI
