#pragma once
// Plays a replay on an engine: a save at the replay's level (its carried save, or a fresh one) in a
// temporary data folder (never the player's), the replay's seed, its frames with their own frame times and input, and the room
// results checked against the ones it expects.
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/Replay.h"
#include "app/RoomResults.h"

namespace engine {
class Engine;
class FrameSystem;
class KeyValueStore;
class Platform;
class TextureStore;
}  // namespace engine

namespace app {

class GameSession;

struct ReplayOutcome {
    std::vector<std::string> results;  // one line per room result, in order
    std::string failure;               // empty when every expected result came true, in order
    std::size_t framesPlayed = 0;

    int ExitCode() const { return failure.empty() ? 0 : 1; }
};

struct ReplayStage {
    std::filesystem::path contentFolder;
    engine::TextureStore* textures = nullptr;  // the renderer's, or none headless
    RoomResults::LineCallback onLine;          // hears each room result as it happens
    // Made once the session is up and kept until it ends (the window's interface bridge).
    std::function<std::unique_ptr<engine::FrameSystem>(GameSession&)> sessionExtras;
    // A picture of the replay at this frame (or its last, if it ends sooner) instead of its results.
    int pictureFrame = -1;
    std::string screenshotPath;
};

// The platform becomes the engine's first frame system for the run (nothing else may have added
// the game's systems yet); a platform with a window paces the frames to their recorded times.
ReplayOutcome RunReplay(const Replay& replay, engine::Engine& engine, engine::Platform& platform,
                        const ReplayStage& stage);

// The same over a store as it stands, which outlives the run: the game starts where the store's
// progress says, with its wallet and abilities, and saves into it; neither the replay's level nor
// its save is written (a run of rooms carries one store from replay to replay). The results are
// still checked against the replay's expected ones.
ReplayOutcome RunReplayOnStore(const Replay& replay, engine::KeyValueStore& storage, engine::Engine& engine,
                               engine::Platform& platform, const ReplayStage& stage);

// Removes the data folders that runs of processes no longer alive left in parent (a run killed
// half-way cannot remove its own). Every run does this once per process before making its folder.
void RemoveStaleReplayFolders(const std::filesystem::path& parent);

// The same on an engine of its own without a window: a null platform and texture store. `extras`
// makes a frame system of the caller's for the run's engine (a probe), kept until the run ends.
ReplayOutcome RunReplayHeadless(
    const Replay& replay, const std::filesystem::path& contentFolder,
    const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& extras = {},
    RoomResults::LineCallback onLine = {});
// RunReplayOnStore on an engine of its own without a window.
ReplayOutcome RunReplayHeadlessOnStore(
    const Replay& replay, engine::KeyValueStore& storage, const std::filesystem::path& contentFolder,
    const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& extras = {},
    RoomResults::LineCallback onLine = {});

}  // namespace app
