#pragma once
// Follows the frame rate: every 5 s of game time it looks at the last frame's duration and drops
// to tier 2 (no shadows) below 28 frames per second, or goes back to tier 1 above 31.
#include <memory>
#include <unordered_map>

#include "Scripts/Performance/IQualityPreset.h"
#include "engine/core/Component.h"

class PerformanceOptimizer : public engine::Component {
public:
    int CurrentTier() const { return currentTier; }
    float Sample() const { return avgFps; }

    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine CheckRoutine();
    void ApplyPreset(int tier);

    std::unordered_map<int, std::unique_ptr<IQualityPreset>> presets;
    int currentTier = 1;
    // A frame's duration in seconds, not a rate; not a number after a frame at time scale 0.
    float avgFps = 0.0f;
};
