#pragma once
// A full-screen flash (the death moment): its group jumps up to peakAlpha and dies away, in
// unscaled time so it plays while the game is frozen. The group rests at alpha 0, where it is
// neither drawn nor touched.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

namespace engine {
class Group;
}

namespace UI {

class ScreenFlash : public engine::Component {
public:
    engine::Handle<engine::Group> group;
    float peakAlpha = 0.6f;
    float riseTime = 0.05f;  // seconds, unscaled
    float fallTime = 0.45f;

    // Starts the flash again from its peak's rise; the one still running stops.
    void Flash();
    bool IsFlashing() const { return flash.IsActive(); }

    void OnDestroyed() override;

private:
    engine::Sequence flash;
};

}  // namespace UI
