#pragma once
// A saw following the path tween laid out in the scene. The tween runs on the tween package's own
// clock, so the world time factor does not stop it, and in the physics steps (whatever the scene
// says), so that contacts see it at every step of a long frame; at a steady frame rate it stands
// where a tween of the frame's time would.
#include "Scripts/Saw/BaseSaw.h"
#include "engine/core/Handle.h"
#include "engine/tween/PathTween.h"

namespace Saw {

class PathMovingSaw : public BaseSaw {
public:
    // On the same object; waypoints, duration, easing and loops are the scene's.
    engine::Handle<engine::PathTween> path;

    // Forward from where it stands.
    void Play() override;
    void Pause() override;

    void OnDestroyed() override;

protected:
    void OnSawCreated() override;

private:
    engine::PathTween* Path();
};

}  // namespace Saw
