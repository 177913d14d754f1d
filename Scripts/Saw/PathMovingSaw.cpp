#include "Scripts/Saw/PathMovingSaw.h"

namespace Saw {

void PathMovingSaw::Play() {
    if (engine::PathTween* p = Path()) p->Play();
}

void PathMovingSaw::Pause() {
    if (engine::PathTween* p = Path()) p->Pause();
}

void PathMovingSaw::OnDestroyed() {
    if (engine::PathTween* p = path.Get()) p->Kill();
}

void PathMovingSaw::OnSawCreated() {
    // The room starts it, and it is kept when complete so that it can be played on. It moves in
    // the physics steps, so that a long frame cannot carry it past the avatar unseen.
    if (engine::PathTween* p = Path()) {
        p->autoPlay = false;
        p->keepWhenDone = true;
        p->timeMode = engine::TimeMode::PhysicsSteps;
    }
    BaseSaw::OnSawCreated();
}

engine::PathTween* PathMovingSaw::Path() {
    engine::PathTween* p = path.Get();
    if (!p) ReportMissing("path");
    return p;
}

}  // namespace Saw
