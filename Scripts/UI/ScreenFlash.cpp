/*
 * Fades a group up and down in one sequence, 0.05 and 0.45 seconds by default. The sequence is
 * kept so that a new flash or the component's end can stop it.
 */
#include "Scripts/UI/ScreenFlash.h"

#include "engine/core/SceneObject.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace UI {

void ScreenFlash::Flash() {
    engine::Group* target = group.Get();
    if (!target) return ReportMissing("group");
    // Otherwise two sequences would write the same alpha at once.
    flash.Kill();
    flash = engine::Tweens::NewSequence()
                .Then(engine::Tweens::Fade(*target, peakAlpha, riseTime).Easing(engine::Ease::Linear))
                .Then(engine::Tweens::Fade(*target, 0.0f, fallTime).Easing(engine::Ease::OutQuad))
                .SetTimeMode(engine::TimeMode::Real)
                .SetOwner(this);
}

void ScreenFlash::OnDestroyed() { flash.Kill(); }

}  // namespace UI
