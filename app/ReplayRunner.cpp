/*
 * Runs a replay through a real game session and judges the room results it gives. RunReplay
 * prepares a start save in a temporary folder and passes it to RunReplayOnStore, which seeds the
 * random numbers, starts the session and lets PlayFrames drive the game loop with the
 * InputPlayer's times. The headless variants wrap these two in an engine, platform and texture
 * store that live for one run. The first failure found is kept in the outcome, and results are
 * compared only when there is none.
 */
#include "app/ReplayRunner.h"

#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <atomic>
#include <chrono>
#include <mutex>
#include <optional>
#include <string_view>
#include <system_error>

#include "app/GameSession.h"
#include "app/ReplayInput.h"
#include "app/StartSave.h"
#include "app/TemporaryFolder.h"
#include "engine/core/Engine.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Random.h"
#include "engine/core/FrameSystem.h"
#include "engine/platform/GameLoop.h"
#include "engine/platform/NullPlatform.h"
#include "engine/platform/Platform.h"
#include "engine/render/NullTextureStore.h"

namespace app {

namespace {

constexpr std::string_view folderPrefix = "sawrooms-replay-";

// The process that made a run folder ("sawrooms-replay-<pid>-<run>"), or 0 if the name is not one.
pid_t FolderOwner(const std::string& name) {
    if (!name.starts_with(folderPrefix)) return 0;
    const std::string rest = name.substr(folderPrefix.size());
    const std::size_t dash = rest.find('-');
    // At most nine digits are taken, so the sum below stays within a 32-bit pid_t. For
    // "sawrooms-replay-4312-2" the dash is at 4 and the loop yields 4312.
    if (dash == 0 || dash == std::string::npos || dash > 9) return 0;
    pid_t pid = 0;
    for (std::size_t i = 0; i < dash; ++i) {
        if (rest[i] < '0' || rest[i] > '9') return 0;
        pid = pid * 10 + (rest[i] - '0');
    }
    return pid;
}

bool ProcessAlive(pid_t pid) {
    // Signal 0 delivers nothing and only checks that the process can be reached. EPERM means that
    // it exists but belongs to someone else. The pid must be above 0, since 0 and negative values
    // address groups of processes.
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Folders of runs whose process is gone are removed before the first run of this one.
void RemoveStaleFoldersOnce() {
    // Threads that arrive during the cleaning wait for it to end, so none makes its folder halfway
    // through.
    static std::once_flag cleaned;
    std::call_once(cleaned, [] { RemoveStaleReplayFolders(std::filesystem::temp_directory_path()); });
}

// Adds a frame system for a scope.
class SystemScope {
public:
    SystemScope(engine::Engine& engine, engine::FrameSystem& system) : engine(engine), system(system) {
        engine.AddSystem(system);
    }
    ~SystemScope() { engine.RemoveSystem(system); }
    // A copy would remove the same system a second time.
    SystemScope(const SystemScope&) = delete;
    SystemScope& operator=(const SystemScope&) = delete;

private:
    engine::Engine& engine;
    engine::FrameSystem& system;
};

// The replay's frames, with their recorded times, through the host's game loop (in a browser, one
// per animation frame). A platform with a window paces them to the target frame rate.
void PlayFrames(engine::GameLoop& loop, InputPlayer& player, const ReplayStage& stage, ReplayOutcome& outcome) {
    engine::LoopOptions options;
    options.followPause = false;
    // Both callbacks hold the player by reference and are used within this call. NextFrameTime
    // must not be asked once finished is true.
    options.frameTimes = [&player] { return player.NextFrameTime(); };
    options.finished = [&player] { return player.Finished(); };
    options.frames = stage.pictureFrame;
    options.screenshotPath = stage.screenshotPath;
    // A result other than 0 is reported as a screenshot failure. An unfinished player counts as a
    // stopped run only without a picture, because a picture run may end before the last frame.
    if (loop.Run(options) != 0) outcome.failure = "the screenshot could not be written to " + stage.screenshotPath;
    else if (!player.Finished() && stage.pictureFrame < 0)
        outcome.failure = "the replay was stopped after " + std::to_string(player.FramesPlayed()) + " frames";
}

}  // namespace

void RemoveStaleReplayFolders(const std::filesystem::path& parent) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(parent, error), end; !error && it != end; it.increment(error)) {
        const pid_t owner = FolderOwner(it->path().filename().string());
        // This process's own folders are skipped, as another run in it may be using them. A folder
        // whose pid now belongs to a new process is kept as well.
        if (owner <= 0 || owner == ::getpid() || ProcessAlive(owner)) continue;
        // Kept apart from the loop's error, so one folder that cannot be removed does not end the
        // search.
        std::error_code ignored;
        if (it->is_directory(ignored)) std::filesystem::remove_all(it->path(), ignored);
    }
}

ReplayOutcome RunReplayOnStore(const Replay& replay, engine::KeyValueStore& storage, engine::Engine& engine,
                               engine::Platform& platform, const ReplayStage& stage) {
    ReplayOutcome outcome;
    // Seeded before the session exists, so random numbers drawn while the scene loads also come
    // from the replay's seed.
    engine::Random::Seed(replay.seed);
    InputPlayer player(replay.frames);
    engine::GameLoop loop(engine, platform);  // the platform first: the player overrides what it read
    const SystemScope playerTurn(engine, player);
    {
        // Destroyed in reverse order at the end of the block: results, then extras, then the
        // session that extras was made from. All three go before the player leaves the engine.
        GameSession session(engine, stage.contentFolder, storage, stage.textures);
        std::unique_ptr<engine::FrameSystem> extras;
        RoomResults results(stage.onLine);
        if (!session.Start(GameSession::Opening::GameScene)) {
            outcome.failure = "the game scene could not be loaded";
            return outcome;
        }
        if (stage.sessionExtras) extras = stage.sessionExtras(session);
        // Needs the loaded scene, so it comes after Start, and before the first frame so that no
        // room result is missed.
        if (!results.Follow(engine)) {
            outcome.failure = "the game scene has no pipeline to tell room results by";
            return outcome;
        }
        PlayFrames(loop, player, stage, outcome);
        // Copied out here because results ends with this block.
        outcome.results = results.Lines();
        outcome.framesPlayed = player.FramesPlayed();
    }
    // A picture run stops where the picture is taken: its results are only what came by then.
    if (outcome.failure.empty() && stage.pictureFrame < 0)
        outcome.failure = CompareResults(replay.expected, outcome.results);
    return outcome;
}

ReplayOutcome RunReplay(const Replay& replay, engine::Engine& engine, engine::Platform& platform,
                        const ReplayStage& stage) {
    RemoveStaleFoldersOnce();
    TemporaryFolder folder;
    engine::KeyValueStore storage(folder.path);  // closed before its folder goes
    // The store must hold the level before the session starts, since RunReplayOnStore takes
    // nothing but seed, frames and expected results from the replay.
    WriteStartSave(storage, {replay.levelIndex, replay.ShownLevel()},
                   replay.save ? *replay.save : nlohmann::json::object());
    return RunReplayOnStore(replay, storage, engine, platform, stage);
}

namespace {

// An engine of its own without a window for one run: a null platform and texture store.
template <class Run>
ReplayOutcome RunHeadless(const std::filesystem::path& contentFolder,
                          const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& extras,
                          RoomResults::LineCallback onLine, const Run& run) {
    // These locals outlast the run, which borrows them by reference and pointer; only the outcome
    // leaves, by value.
    engine::Engine engine;
    engine::NullPlatform platform;
    engine::NullTextureStore textures;
    ReplayStage stage;
    stage.contentFolder = contentFolder;
    stage.textures = &textures;
    stage.onLine = std::move(onLine);
    // An empty extras gives no system. Otherwise it receives the engine, not the session.
    stage.sessionExtras = [&](GameSession&) { return extras ? extras(engine) : nullptr; };
    return run(engine, platform, stage);
}

}  // namespace

ReplayOutcome RunReplayHeadless(
    const Replay& replay, const std::filesystem::path& contentFolder,
    const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& extras,
    RoomResults::LineCallback onLine) {
    // The lambda may capture by reference because RunHeadless calls it before returning.
    return RunHeadless(contentFolder, extras, std::move(onLine),
                       [&](engine::Engine& engine, engine::Platform& platform, const ReplayStage& stage) {
                           return RunReplay(replay, engine, platform, stage);
                       });
}

ReplayOutcome RunReplayHeadlessOnStore(
    const Replay& replay, engine::KeyValueStore& storage, const std::filesystem::path& contentFolder,
    const std::function<std::unique_ptr<engine::FrameSystem>(engine::Engine&)>& extras,
    RoomResults::LineCallback onLine) {
    // Uses the caller's store directly, so no temporary folder is made and no start save is
    // written.
    return RunHeadless(contentFolder, extras, std::move(onLine),
                       [&](engine::Engine& engine, engine::Platform& platform, const ReplayStage& stage) {
                           return RunReplayOnStore(replay, storage, engine, platform, stage);
                       });
}

}  // namespace app
