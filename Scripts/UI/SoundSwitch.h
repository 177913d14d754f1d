#pragma once
// The sound switch of the settings window: ON plays every sound, OFF silences them all. The choice
// is stored under its own key (1 on, 0 off; none means on), flushed at once, and applied as soon as
// the component is created, so a restart keeps it.
//
// The component sits beside the settings logic, on an object that stays active, so the stored
// choice is applied at start even though the window opens later.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class KeyValueStore;
}  // namespace engine

namespace UI {

class SoundSwitch : public engine::Component {
public:
    static constexpr const char* PREF_KEY = "sound";

    engine::Handle<engine::Button> on;
    engine::Handle<engine::Button> off;

    // The stored choice; on when none (or anything but 0 or 1) is stored.
    static bool IsSoundOn(const engine::KeyValueStore& storage);

    void EnableSound(bool enable);

    void OnCreated() override;

private:
    void Apply(bool soundOn);
};

}  // namespace UI
