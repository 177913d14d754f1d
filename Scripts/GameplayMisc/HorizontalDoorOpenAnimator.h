#pragma once
// A double door: the leaves swing apart to +openAngle and -openAngle about their up axes together,
// then `onAnimationComplete` is raised. The sequence is built paused when the component is created.
#include "Scripts/GameplayMisc/DoorOpenAnimator.h"
#include "engine/content/TransformRef.h"
#include "engine/core/SceneEvent.h"
#include "engine/tween/Tween.h"

namespace GameplayMisc {

class HorizontalDoorOpenAnimator : public DoorOpenAnimator {
public:
    engine::TransformRef left;
    engine::TransformRef right;
    float openAngle = 30.0f;  // degrees
    float duration = 0.24f;   // seconds
    engine::SceneEvent onAnimationComplete;

    void PlayOpenAnimation() override;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Sequence opening;
};

}  // namespace GameplayMisc
