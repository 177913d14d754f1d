// Replays of the real game over the shipped content, headless: the checked-in replay of room 0
// wins, the same way every time; a scripted run recorded with the recorder replays to its own
// results; a replay that stops short fails; a replay starts in the room it names; over a given
// store a replay starts from what the store holds and saves into it.
#include "app/ReplayRunner.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "Scripts/GamePipelineHandler.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/Room.h"
#include "app/GameSession.h"
#include "app/ReplayInput.h"
#include "app/StartSave.h"
#include "app/TemporaryFolder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/platform/NullPlatform.h"
#include "engine/render/NullTextureStore.h"
#include "engine/ui/Label.h"
#include "tests/app/ReplayHarness.h"

namespace {

using replay_testing::ContentFolder;

engine::SceneObject* Avatar(engine::Engine& engine) { return engine.scenes.FindObject("Avatar"); }

struct PlayedRun {
    app::ReplayOutcome outcome;
    std::vector<std::string> printed;
    std::vector<engine::LogEntry> log;
    std::string caption;  // at the last frame
    bool hint = false;    // room 0's hint was in the scene at the last frame
};

// Watches the game from inside the run, frame by frame.
class Probe final : public engine::FrameSystem {
public:
    Probe(engine::Engine& engine, PlayedRun& run)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), run(run) { engine.AddSystem(*this); }
    ~Probe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        if (engine::SceneObject* text = engine.scenes.FindObject("Text"))
            run.caption = text->Find<engine::Label>()->Text();
        run.hint = engine.scenes.FindObject("TutorCanvas") != nullptr;
    }

private:
    engine::Engine& engine;
    PlayedRun& run;
};

PlayedRun Play(const app::Replay& replay) {
    PlayedRun run;
    engine::LogCapture log;
    run.outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<Probe>(engine, run); },
        [&](const std::string& line) { run.printed.push_back(line); });
    run.log = log.Entries();
    return run;
}

app::Replay ShippedRoom0() {
    std::string error;
    auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-00.replay.json", error);
    EXPECT_TRUE(replay) << error;
    return replay ? *replay : app::Replay{};
}

// Room 0's route at full stick, straight legs along the axes: east to x 4, north to z 5, west to
// x 0, then north into the exit. Recorded with the recorder as a player's run would be.
app::Replay RecordScriptedRoom0() {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sawrooms-record-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    app::Replay replay;
    replay.seed = engine::RandomStream::kDefaultSeed;
    {
        engine::KeyValueStore store(folder);
        app::WriteFreshSave(store, {0, 1});
        engine::Random::Seed(replay.seed);
        engine::HeadlessRunner runner;  // first: it plays the part of the platform
        app::InputRecorder recorder;
        runner.GetEngine().AddSystem(recorder);
        engine::NullTextureStore textures;
        {
            app::GameSession session(runner.GetEngine(), ContentFolder(), store, &textures);
            EXPECT_TRUE(session.Start(app::GameSession::Opening::GameScene));  // as replays open
            app::RoomResults results;
            EXPECT_TRUE(results.Follow(runner.GetEngine()));
            struct Leg {
                float h, v;
                bool (*done)(glm::vec3);
            };
            const Leg legs[] = {{1, 0, [](glm::vec3 p) { return p.x >= 4.0f; }},
                                {0, 1, [](glm::vec3 p) { return p.z >= 5.0f; }},
                                {-1, 0, [](glm::vec3 p) { return p.x <= 0.0f; }},
                                {0, 1, [](glm::vec3) { return false; }}};
            std::size_t leg = 0;
            bool walking = false;
            runner.SetInputScript([&](uint64_t, engine::Input& input) {
                if (!walking) return;
                const glm::vec3 p = Avatar(runner.GetEngine())->GetTransform().Position();
                while (leg + 1 < std::size(legs) && legs[leg].done(p)) ++leg;
                input.horizontal = legs[leg].h;
                input.vertical = legs[leg].v;
            });
            runner.RunSeconds(1.3f);  // the reveal
            walking = true;
            EXPECT_TRUE(runner.RunUntil([&] { return !results.Lines().empty(); }, 600));
            walking = false;
            runner.RunSeconds(0.2f);
            replay.expected = results.Lines();
        }
        runner.GetEngine().RemoveSystem(recorder);
        replay.frames = recorder.Frames();
    }
    std::filesystem::remove_all(folder);
    return replay;
}

TEST(ReplayRunner, TheShippedReplayWinsRoom0TheSameWayTwice) {
    const app::Replay replay = ShippedRoom0();
    ASSERT_EQ(replay.expected, std::vector<std::string>{"won Level 1"});
    const PlayedRun first = Play(replay);
    const PlayedRun second = Play(replay);
    EXPECT_EQ(first.outcome.failure, "");
    EXPECT_EQ(first.outcome.ExitCode(), 0);
    EXPECT_EQ(first.outcome.results, std::vector<std::string>{"won Level 1"});
    EXPECT_EQ(first.printed, first.outcome.results) << "each result is printed as it happens";
    EXPECT_EQ(first.outcome.framesPlayed, replay.FrameCount());
    EXPECT_EQ(second.outcome.results, first.outcome.results);
    ASSERT_GT(first.log.size(), 0u);
    ASSERT_EQ(second.log.size(), first.log.size());
    for (std::size_t i = 0; i < first.log.size(); ++i) EXPECT_EQ(second.log[i].text, first.log[i].text) << i;
}

TEST(ReplayRunner, AScriptedRunRecordedFrameByFrameReplaysToItsOwnResult) {
    const app::Replay recorded = RecordScriptedRoom0();
    ASSERT_EQ(recorded.expected, std::vector<std::string>{"won Level 1"}) << "the scripted route wins";
    EXPECT_LT(recorded.frames.size(), 20u) << "steady stick frames share entries";
    // SAWROOMS_WRITE_REPLAY=path writes the recording there (how content/rooms/room-00.replay.json is made).
    if (const char* out = std::getenv("SAWROOMS_WRITE_REPLAY")) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(out, recorded, error)) << error;
    }
    const PlayedRun run = Play(recorded);
    EXPECT_EQ(run.outcome.failure, "");
    EXPECT_EQ(run.outcome.results, recorded.expected);
}

TEST(ReplayRunner, AReplayThatNeverReachesTheExitFailsItsExpectation) {
    app::Replay replay = ShippedRoom0();
    // Only the wait for the reveal and the first steps east: the exit is never reached.
    replay.frames = {{1.0f / 60.0f, 0.0f, 0.0f, {}, 80, {}}, {1.0f / 60.0f, 1.0f, 0.0f, {}, 30, {}}};
    const PlayedRun run = Play(replay);
    EXPECT_TRUE(run.outcome.results.empty());
    EXPECT_TRUE(run.printed.empty());
    EXPECT_EQ(run.outcome.failure, "the replay ended before \"won Level 1\" (room result 1 of 1)");
    EXPECT_NE(run.outcome.ExitCode(), 0);
}

TEST(ReplayRunner, AReplayStartsInTheRoomItNamesWithTheCaptionItsSaveShows) {
    struct Case {
        int levelIndex;
        std::optional<int> shownLevel;
        std::string caption;
        bool hint;  // only room 0 carries the hint
    };
    const Case cases[] = {{0, std::nullopt, "Level 1", true}, {1, std::nullopt, "Level 2", false}, {2, 9, "Level 9", false}};
    for (const Case& c : cases) {
        app::Replay replay;
        replay.levelIndex = c.levelIndex;
        replay.shownLevel = c.shownLevel;
        replay.frames = {{1.0f / 60.0f, 0.0f, 0.0f, {}, 90, {}}};
        const PlayedRun run = Play(replay);
        EXPECT_EQ(run.outcome.failure, "") << c.caption << ": nothing was expected and nothing ended";
        EXPECT_EQ(run.caption, c.caption);
        EXPECT_EQ(run.hint, c.hint) << c.caption;
    }
}

// A run of rooms carries one store from replay to replay: the store's progress, caption and wallet
// hold, the replay's own start save is not written, and the win is saved into the store.
TEST(ReplayRunner, OverAStoreARunStartsFromWhatTheStoreHoldsAndSavesItsWinThere) {
    app::TemporaryFolder folder("chain");
    engine::KeyValueStore store(folder.path);
    app::WriteStartSave(store, {0, 5}, {{"c", 30}});
    app::Replay replay = ShippedRoom0();
    replay.save = nlohmann::json{{"c", 5}, {"CAAB", {"speed_up"}}};  // what the replay alone would start from
    replay.expected = {"won Level 5"};
    const app::ReplayOutcome outcome = app::RunReplayHeadlessOnStore(replay, store, ContentFolder());
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{"won Level 5"}) << "the store's caption";
    const auto saved = nlohmann::json::parse(store.ReadString("p", "{}"));
    EXPECT_EQ(saved.value("c", -1), 40) << "30 in the store + room 0's chest: " << saved.dump();
    EXPECT_EQ(saved.value("CAAB", nlohmann::json()), nlohmann::json::array()) << saved.dump();
    EXPECT_EQ(saved.value("cl", -1), 1);
    EXPECT_EQ(saved.value("gl", -1), 6);
}

}  // namespace

namespace {

TEST(ReplayRunner, FoldersLeftByKilledRunsAreRemovedAndLiveOnesKept) {
    namespace fs = std::filesystem;
    const fs::path parent = fs::temp_directory_path() / ("sawrooms-stale-" + std::to_string(::getpid()));
    fs::remove_all(parent);
    struct Case {
        std::string name;
        bool removed;
    };
    const Case cases[] = {
        {"sawrooms-replay-999999999-1", true},                          // no such process
        {"sawrooms-replay-" + std::to_string(::getpid()) + "-3", false},  // this run's own
        {"sawrooms-replay-1-2", false},                                  // a live process
        {"sawrooms-replay-x-2", false},                                  // not a run's name
        {"sawrooms-replayer", false},
        {"other-999999999-1", false},
    };
    for (const Case& c : cases) {
        fs::create_directories(parent / c.name / "sub");
        std::ofstream(parent / c.name / "sub" / "store.json") << "{}";
    }
    app::RemoveStaleReplayFolders(parent);
    for (const Case& c : cases) EXPECT_EQ(fs::exists(parent / c.name), !c.removed) << c.name;
    fs::remove_all(parent);
}

}  // namespace
