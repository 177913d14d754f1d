#include "Scripts/Performance/PerformanceOptimizer.h"

#include <string>

#include "Scripts/Performance/T1QPreset.h"
#include "Scripts/Performance/T2QPreset.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace {
constexpr float CheckEverySeconds = 5.0f;  // scaled time: a paused game is not checked
constexpr float FastRate = 31.0f;          // frames per second above which shadows come back
constexpr float SlowRate = 28.0f;          // and below which they go
}  // namespace

void PerformanceOptimizer::OnCreated() {
    // Nothing is applied yet: until the first switch the shadows stay as the settings left them.
    presets.reserve(2);
    presets.emplace(1, std::make_unique<T1QPreset>());
    presets.emplace(2, std::make_unique<T2QPreset>());
}

void PerformanceOptimizer::OnFirstFrame() { StartRoutine(CheckRoutine()); }

void PerformanceOptimizer::OnFrame() {
    const engine::Clock& clock = GetEngine().clock;
    // The unscaled duration of this frame; at time scale 0 this is 0 / 0 and stays not a number
    // until the next check resets it.
    avgFps = avgFps + ((clock.frameDelta / clock.timeScale) - avgFps);
}

engine::Routine PerformanceOptimizer::CheckRoutine() {
    while (true) {
        co_await engine::Seconds(CheckEverySeconds);
        if (avgFps == 0.0f) continue;  // no frame since the last check
        const float rate = 1.0f / avgFps;
        // A sample that is not a number fails both comparisons: it is only reset.
        if (rate > FastRate)
            ApplyPreset(1);
        else if (rate < SlowRate)
            ApplyPreset(2);
        avgFps = 0.0f;
    }
}

void PerformanceOptimizer::ApplyPreset(int tier) {
    if (tier == currentTier) return;
    engine::Log::Info("Setting Quality Preset: T" + std::to_string(tier));
    if (const auto found = presets.find(tier); found != presets.end()) found->second->Apply();
    currentTier = tier;
}
