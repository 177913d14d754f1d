/*
 * Runs the frame loop and tracks the current engine: constructing one makes it current, and
 * destroying it while current brings back the one before. Frame advances the clock and calls
 * systems, lifecycle, routines and scenes in a fixed order. Scaled time gathers in
 * physicsAccumulator and is spent in fixed steps, the remainder carrying over to the next frame.
 */
#include "engine/core/Engine.h"

#include <algorithm>
#include <cassert>

#include "engine/core/ThreadPool.h"

namespace engine {

namespace {
Engine* currentEngine = nullptr;
}

Engine::Engine() : previous(currentEngine) { currentEngine = this; }

Engine::~Engine() {
    // Scenes go first, so code that runs during the unload can still use the workers.
    scenes.UnloadAll();
    workers.reset();
    if (currentEngine == this) currentEngine = previous;
}

Engine* Engine::Current() { return currentEngine; }

Engine& Engine::Get() {
    assert(currentEngine && "no engine is running");
    return *currentEngine;
}

ThreadPool& Engine::Workers() {
    if (!workers) workers = std::make_unique<ThreadPool>();
    return *workers;
}

void Engine::AddSystem(FrameSystem& system) {
    const auto after = std::upper_bound(systems.begin(), systems.end(), system.Slot(),
                                        [](FrameSlot slot, const FrameSystem* s) { return slot < s->Slot(); });
    systems.insert(after, &system);
}

void Engine::RemoveSystem(FrameSystem& system) { std::erase(systems, &system); }

void Engine::Suspend(bool suspended) {
    for (FrameSystem* s : systems) s->Suspend(*this, suspended);
}

void Engine::Frame(float realFrameDelta) {
    inFrame = true;
    const float scaledDelta = realFrameDelta * clock.timeScale;
    clock.realFrameDelta = realFrameDelta;
    clock.realTime += realFrameDelta;
    ++clock.frameCount;

    routines.BeginFrame();
    routines.SetClocks(clock.time, clock.realTime);

    // 1. main-thread work and input
    mainThread.Drain();
    input.BeginFrame();
    for (FrameSystem* s : systems) s->ReadInput(*this);

    // 2. physics steps
    physicsAccumulator += scaledDelta;
    const double frameStartTime = clock.time;
    int steps = 0;
    clock.inPhysicsStep = true;
    clock.frameDelta = clock.fixedStep;
    // The tolerance keeps rounding from delaying a step that is due, so the accumulator can end
    // slightly below zero. A fixed step of 0 runs no steps.
    while (clock.fixedStep > 0.0f && physicsAccumulator >= clock.fixedStep - 1e-7) {
        // With the default limit of 8 and steps of 0.02, a scaled delta of 0.5 on an empty
        // accumulator runs 8 steps (0.16) and drops the other 0.34. clock.time still advances by
        // the full 0.5, so physicsTime falls behind it.
        if (steps++ == clock.maxPhysicsStepsPerFrame) {
            physicsAccumulator = 0.0;
            break;
        }
        physicsAccumulator -= clock.fixedStep;
        clock.physicsTime += clock.fixedStep;
        for (FrameSystem* s : systems) s->BeforePhysicsStep(*this);
        lifecycle.RunPhysicsStep();
        for (FrameSystem* s : systems) s->AfterPhysicsStep(*this);
    }
    clock.inPhysicsStep = false;
    clock.physicsLag = physicsAccumulator;
    clock.time = frameStartTime + scaledDelta;
    clock.frameDelta = scaledDelta;
    routines.SetClocks(clock.time, clock.realTime);  // waits started from here on count from now

    // 3. per-frame callbacks
    lifecycle.RunFirstFrames();
    lifecycle.RunFrame();

    // 4. routines
    routines.ResumeWaiting(clock.time, clock.realTime);

    // 5. tweens and delayed calls
    for (FrameSystem* s : systems) s->AdvanceTweens(*this);

    // 6. destructions, then scene loads and unloads
    lifecycle.RunDestructions();
    scenes.ProcessRequests();

    // 7. drawing
    for (FrameSystem* s : systems) s->Draw(*this);

    // 8. end of frame
    routines.SetClocks(clock.time, clock.realTime);
    routines.ResumeEndOfFrame();
    // Carries out destructions requested since the pass in step 6, so they do not wait for the
    // next frame.
    lifecycle.RunDestructions();
    inFrame = false;
}

}  // namespace engine
