#include "engine/tween/TweenSystem.h"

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

TweenSystem::TweenSystem(Engine& engine) : FrameSystem(FrameSlot::Tweens), engine(engine) {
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

void TweenSystem::AdvanceTweens(Engine& engine) {
    Advance(engine.clock.frameDelta, engine.clock.realFrameDelta);
}

void TweenSystem::Advance(float scaledDelta, float realDelta) {
    if (advancing) return;  // a callback cannot run a step inside a step
    advancing = true;
    detail::AdvanceAll(pool, scaledDelta, realDelta);
    advancing = false;
    pool.Collect();
}

void TweenSystem::KillAll() {
    pool.KillAll();  // freed after the next step: a callback of one of them may be running now
}

}  // namespace engine
