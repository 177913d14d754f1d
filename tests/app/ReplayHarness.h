#pragma once
// Plays a replay over the shipped content/, headless, as `sawrooms --replay FILE --headless` does,
// with a probe of the test's own joined to the session.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ReplayRunner.h"
#include "engine/core/Engine.h"

namespace replay_testing {

inline std::filesystem::path ContentFolder() {
    const char* source = std::getenv("SAWROOMS_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

// `probe` makes the test's frame system for the run's engine (or none).
inline app::ReplayOutcome PlayHeadless(
    const app::Replay& replay, const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& probe,
    app::RoomResults::LineCallback onLine = {}) {
    return app::RunReplayHeadless(replay, ContentFolder(), probe, std::move(onLine));
}

}  // namespace replay_testing
