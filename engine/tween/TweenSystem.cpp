#include "engine/tween/TweenSystem.h"

#include <algorithm>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/tween/Timeline.h"

namespace engine {

namespace {
// Newest last; a system may go while a newer one lives on.
std::vector<TweenSystem*>& Systems() {
    static std::vector<TweenSystem*> systems;
    return systems;
}
}  // namespace

TweenSystem::TweenSystem(Engine& engine)
    : FrameSystem(FrameSlot::Tweens),
      engine(engine),
      stepClock(engine.clock.physicsTime + engine.clock.physicsLag),
      stepClockAtFrameStart(stepClock) {
    Systems().push_back(this);
    engine.AddSystem(*this);
}

TweenSystem::~TweenSystem() {
    engine.RemoveSystem(*this);
    std::erase(Systems(), this);
}

TweenSystem* TweenSystem::Current() {
    return Systems().empty() ? nullptr : Systems().back();
}

void TweenSystem::BeforePhysicsStep(Engine& running) {
    stepClock = std::max(stepClock, running.clock.physicsTime);
    if (pool.PhysicsStepCount() == 0) return;  // no walk over every tween for none
    Run({.physicsStep = true, .stepClock = stepClock, .stepClockAtFrameStart = stepClockAtFrameStart});
}

void TweenSystem::AdvanceTweens(Engine& running) {
    const Clock& clock = running.clock;
    stepClock = std::max(stepClock, clock.physicsTime + clock.physicsLag);
    RunFramePass(clock.frameDelta, clock.realFrameDelta);
}

void TweenSystem::Advance(float scaledDelta, float realDelta) {
    stepClock += scaledDelta;
    RunFramePass(scaledDelta, realDelta);
}

void TweenSystem::RunFramePass(float scaledDelta, float realDelta) {
    Run({.scaledDelta = scaledDelta,
         .realDelta = realDelta,
         .stepClock = stepClock,
         .stepClockAtFrameStart = stepClockAtFrameStart});
    stepClockAtFrameStart = stepClock;
}

void TweenSystem::Run(const detail::TweenPass& pass) {
    if (advancing) return;  // a callback cannot run a step inside a step
    advancing = true;
    detail::AdvanceAll(pool, pass);
    advancing = false;
    pool.Collect();
}

void TweenSystem::KillAll() {
    pool.KillAll();  // freed after the next step: a callback of one of them may be running now
}

}  // namespace engine
