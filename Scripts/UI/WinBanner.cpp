/*
 * Plays a fade in, a hold and a fade out when the pipeline reports a win. The subscription carries
 * `this` as its tag, and OnDestroyed removes it by the same tag, since the callback captures the
 * banner.
 */
#include "Scripts/UI/WinBanner.h"

#include <glm/glm.hpp>

#include "Scripts/GamePipelineHandler.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Group.h"

namespace UI {

void WinBanner::OnCreated() {
    GamePipelineHandler* handler = pipeline.Get();
    if (!handler) return ReportMissing("pipeline");
    handler->LevelEnd.Subscribe(
        [this](bool win) {
            if (win) Show();
        },
        this);
}

void WinBanner::Show() {
    engine::Group* target = group.Get();
    if (!target) return ReportMissing("group");
    showing.Kill();
    engine::Transform& transform = GetTransform();
    // A sequence killed midway can leave the scale off 1, and the new kick has to start from rest.
    transform.SetLocalScale(glm::vec3(1.0f));
    // With the default times the fade in ends at 0.12 s, the kick at 0.57 s and the fade out at
    // 0.82 s, which is TotalTime.
    showing = engine::Tweens::NewSequence()
                  .Then(engine::Tweens::Fade(*target, 1.0f, showTime))
                  // The pop swings through the hold, so the fade out follows it.
                  .With(engine::Tweens::KickScale(transform, glm::vec3(kick), showTime + holdTime, 4, 0.6f))
                  .Then(engine::Tweens::Fade(*target, 0.0f, hideTime))
                  .SetOwner(this);
}

void WinBanner::OnDestroyed() {
    showing.Kill();
    if (GamePipelineHandler* handler = pipeline.Get()) handler->LevelEnd.UnsubscribeAll(this);
}

}  // namespace UI
