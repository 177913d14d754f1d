#pragma once
// Frame and physics-step time of the running engine.
#include <cstdint>

namespace engine {

struct Clock {
    static constexpr float DefaultFixedStep = 0.02f;

    float timeScale = 1.0f;              // multiplies scaled time; 0 stops physics and scaled waits
    float fixedStep = DefaultFixedStep;  // scaled seconds per physics step
    int targetFrameRate = 60;
    int maxPhysicsStepsPerFrame = 8;     // a long hitch drops time rather than spiralling

    float frameDelta = 0.0f;          // scaled time of this frame (the fixed step inside a physics step)
    float realFrameDelta = 0.0f;  // real time of this frame
    double time = 0.0;               // scaled seconds since start
    double realTime = 0.0;           // real seconds since start
    double physicsTime = 0.0;        // scaled seconds the physics steps have covered (inside a step: to its end)
    double physicsLag = 0.0;         // scaled time of this frame still waiting for the next physics step
    double sceneLoadTime = 0.0;      // scaled time when the last single-mode scene load finished
    uint64_t frameCount = 0;
    bool inPhysicsStep = false;

    double TimeSinceSceneLoad() const { return time - sceneLoadTime; }
};

}  // namespace engine
