#pragma once
// Owns every tween and sequence and advances them in the frame's tween step, in creation order:
// scaled tweens by the frame's scaled time, real-time ones by its unscaled time. Physics-step
// tweens move in each physics step as well, before the step's callbacks and contacts, to the end
// of the step; the frame's tween step then brings them on by the time still waiting for the next
// step (see TimeMode).
//
//   TweenSystem tweens{engine};    // takes its turn in that engine's frames; destroy it first
//
// The newest system is the current one; the factories in Tweens.h and every handle use it. Once it
// is gone, handles read as inactive and the factories refuse (so components that kill their tweens
// while the engine shuts down are safe).
// Callbacks may kill or create tweens: killed tweens are freed after the step, and tweens created
// during the step first advance in the next frame.
#include <cstddef>

#include "engine/core/FrameSystem.h"
#include "engine/tween/TweenPool.h"

namespace engine::detail {
struct TweenPass;
}

namespace engine {

class Engine;

class TweenSystem final : public FrameSystem {
public:
    explicit TweenSystem(Engine& engine);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;
    TweenSystem& operator=(const TweenSystem&) = delete;

    // The system the factories and handles use; none before one is made.
    static TweenSystem* Current();

    void BeforePhysicsStep(Engine& engine) override;
    void AdvanceTweens(Engine& engine) override;
    // One tween step with the given frame times, outside any engine's frame: physics-step tweens
    // move by the scaled time.
    void Advance(float scaledDelta, float realDelta);

    // Live tweens and sequences, those inside sequences included.
    std::size_t ActiveCount() const { return pool.LiveCount(); }
    // Kills every tween without completing it (their storage is freed after the next step).
    void KillAll();

    detail::TweenPool& Pool() { return pool; }

private:
    void Run(const detail::TweenPass& pass);
    void RunFramePass(float scaledDelta, float realDelta);

    Engine& engine;
    detail::TweenPool pool;
    // Where the physics-step tweens that ran throughout stand: the physics steps' time, plus the
    // time waiting for the next step once the frame's tweens have advanced. It never goes back.
    double stepClock = 0.0;
    double stepClockAtFrameStart = 0.0;  // its time at the end of the last frame's tween step
    bool advancing = false;
};

}  // namespace engine
