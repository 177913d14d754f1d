// What a player hears while the shipped replays play: headless, the game's sounds go to a recording,
// so each event's sound can be counted and placed at its frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tests/app/ReplayHarness.h"
#include "app/Replay.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"

namespace {

using engine::LoopChannel;
using engine::SoundAction;
using engine::SoundRecord;

struct Heard {
    std::vector<SoundRecord> records;
    std::vector<std::pair<std::string, uint64_t>> results;  // each room result with its frame
    engine::Engine* engine = nullptr;

    int Count(const std::string& sound) const {
        return static_cast<int>(std::count_if(records.begin(), records.end(), [&](const SoundRecord& r) {
            return r.action == SoundAction::Once && r.sound == sound;
        }));
    }
    std::vector<uint64_t> FramesOf(SoundAction action, const std::string& sound, LoopChannel channel) const {
        std::vector<uint64_t> frames;
        for (const SoundRecord& r : records)
            if (r.action == action && r.sound == sound && (action == SoundAction::Once || r.channel == channel))
                frames.push_back(r.frame);
        return frames;
    }
};

// Keeps the run's recording when the run ends (the session and its sounds go right after).
class Listener final : public engine::FrameSystem {
public:
    Listener(engine::Engine& engine, Heard& heard) : FrameSystem(engine::FrameSlot::Observer), heard(heard) {
        heard.engine = &engine;
        output = dynamic_cast<engine::RecordingOutput*>(&engine.Sounds()->Output());
    }
    ~Listener() override {
        if (output) heard.records = output->Records();
    }

private:
    Heard& heard;
    engine::RecordingOutput* output = nullptr;
};

Heard Play(const std::string& file) {
    Heard heard;
    std::string error;
    const std::optional<app::Replay> replay =
        app::LoadReplay(replay_testing::ContentFolder() / "rooms" / file, error);
    EXPECT_TRUE(replay) << error;
    if (!replay) return heard;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        *replay, [&](engine::Engine& engine) { return std::make_unique<Listener>(engine, heard); },
        [&](const std::string& line) { heard.results.emplace_back(line, heard.engine->clock.frameCount); });
    EXPECT_EQ(outcome.failure, "") << file;
    return heard;
}

struct RoomSounds {
    const char* replay;
    std::map<std::string, int> once;  // how many times each event's sound is heard
};

TEST(ReplaySounds, EachEventOfARoomSoundsOnce) {
    const std::vector<RoomSounds> rooms = {
        // Past the blades to the chest and out.
        {"room-01.replay.json", {{"chest-open", 1}, {"win", 1}, {"death", 0}, {"key-picked", 0}}},
        // One silver key opens the gate and the exit door; the chest on the way.
        {"room-02.replay.json",
         {{"key-picked", 1}, {"key-landed", 1}, {"gate-open", 1}, {"door-open", 1}, {"chest-open", 1}, {"death", 0},
          {"win", 1}}},
        // The merchant greets once and sells one lot, bought with a tap.
        {"room-09.replay.json", {{"merchant-greeting", 1}, {"purchase", 1}, {"death", 0}, {"win", 1}}},
        // Six hearts beat the Thrower (its volleys: TheThrowerThrowsEveryVolleyDueUntilItDies).
        {"room-10.replay.json", {{"boss-heart", 6}, {"boss-death", 1}, {"death", 0}, {"win", 1}}},
    };
    for (const RoomSounds& room : rooms) {
        SCOPED_TRACE(room.replay);
        const Heard heard = Play(room.replay);
        for (const auto& [sound, count] : room.once) EXPECT_EQ(heard.Count(sound), count) << sound;
    }
}

// The Thrower's volleys come a third of its 5 s interval after the first move, then every 5 s, each
// heard in its frame, until the boss dies.
TEST(ReplaySounds, TheThrowerThrowsEveryVolleyDueUntilItDies) {
    constexpr int FramesPerSecond = 60;
    constexpr float EmitInterval = 5.0f;  // bosses/thrower.json
    const Heard heard = Play("room-10.replay.json");
    const std::vector<uint64_t> firstMove = heard.FramesOf(SoundAction::LoopStart, "saws", LoopChannel::Room);
    const std::vector<uint64_t> death = heard.FramesOf(SoundAction::Once, "boss-death", LoopChannel::Room);
    ASSERT_EQ(firstMove.size(), 1u);
    ASSERT_EQ(death.size(), 1u);
    std::vector<uint64_t> due;
    for (float at = EmitInterval / 3.0f;; at += EmitInterval) {
        const uint64_t frame = firstMove[0] + static_cast<uint64_t>(at * FramesPerSecond + 0.5f);
        if (frame >= death[0]) break;
        due.push_back(frame);
    }
    ASSERT_FALSE(due.empty()) << "the fight lasts past the first volley";
    const std::vector<uint64_t> volleys = heard.FramesOf(SoundAction::Once, "volley", LoopChannel::Room);
    ASSERT_EQ(volleys.size(), due.size());
    for (std::size_t i = 0; i < due.size(); ++i)
        EXPECT_NEAR(static_cast<double>(volleys[i]), static_cast<double>(due[i]), 1.0) << i;
}

TEST(ReplaySounds, EventsSoundInTheFramesTheyHappen) {
    const Heard heard = Play("room-02.replay.json");
    const auto once = [&](const char* sound) {
        const std::vector<uint64_t> frames = heard.FramesOf(SoundAction::Once, sound, LoopChannel::Room);
        EXPECT_EQ(frames.size(), 1u) << sound;
        return frames.empty() ? 0 : frames[0];
    };
    const std::vector<uint64_t> starts = heard.FramesOf(SoundAction::LoopStart, "saws", LoopChannel::Room);
    const std::vector<uint64_t> stops = heard.FramesOf(SoundAction::LoopStop, "", LoopChannel::Room);
    ASSERT_EQ(starts.size(), 1u);
    ASSERT_EQ(stops.size(), 1u);
    ASSERT_EQ(heard.results.size(), 1u);
    // The hazards first, then the key flies to its slot, the gate opens, and the win ends the loop
    // in the frame the room's result is told.
    EXPECT_LT(starts[0], once("key-picked"));
    EXPECT_LT(once("key-picked"), once("key-landed"));
    EXPECT_LT(once("key-landed"), once("gate-open"));
    EXPECT_LT(once("gate-open"), once("win"));
    EXPECT_EQ(stops[0], once("win"));
    EXPECT_EQ(heard.results[0].second, once("win"));
}

TEST(ReplaySounds, TheBiomeMusicStartsWithTheFirstRoomAndPlaysOnAcrossRooms) {
    const Heard heard = Play("room-01.replay.json");
    const std::vector<uint64_t> music = heard.FramesOf(SoundAction::LoopStart, "music-sawmill", LoopChannel::Music);
    ASSERT_EQ(music.size(), 1u);
    const std::vector<uint64_t> saws = heard.FramesOf(SoundAction::LoopStart, "saws", LoopChannel::Room);
    ASSERT_FALSE(saws.empty());
    EXPECT_LT(music[0], saws[0]);
    EXPECT_FLOAT_EQ(std::find_if(heard.records.begin(), heard.records.end(), [](const SoundRecord& r) {
                        return r.sound == "music-sawmill";
                    })->volume,
                    0.25f);
}

}  // namespace
