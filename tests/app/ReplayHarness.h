#pragma once
// Plays a replay over the shipped content/, headless, as `sawrooms --replay FILE --headless` does,
// with a probe of the test's own joined to the session.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/ReplayRunner.h"
#include "engine/core/Engine.h"
#include "tests/app/ContentFolder.h"

namespace replay_testing {

using app_testing::ContentFolder;

// `probe` makes the test's frame system for the run's engine (or none).
inline app::ReplayOutcome PlayHeadless(
    const app::Replay& replay, const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& probe,
    app::RoomResults::LineCallback onLine = {}) {
    return app::RunReplayHeadless(replay, ContentFolder(), probe, std::move(onLine));
}

}  // namespace replay_testing
