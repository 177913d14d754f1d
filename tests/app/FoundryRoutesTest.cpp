// The Foundry's first rooms (11 to 15) can be won by their checked-in replays, each taking every
// chest of its room and never dying. Rooms 12 to 15 are recorded from their scripted routes;
// room 11's saws bounce at random angles, so a bot steers through it against the seeded
// generator. Every replay starts with the Second Life that the merchant of room 9 sells.
// SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

#include "tests/app/RoomRecording.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "app/Replay.h"

namespace {

using replay_testing::ContentFolder;
using replay_testing::CurrentRoom;
using replay_testing::Recording;
using replay_testing::RoomRoute;
using replay_testing::WonLine;

constexpr int ChestCoins = 15;  // the Foundry's chest

// What every room from 10 to 16 starts with: the one Second Life bought in room 9.
nlohmann::json StartSave() { return {{"CAAB", nlohmann::json::array({"reincarnation"})}}; }

struct FoundryRoom {
    RoomRoute room;
    int chests;
};

void PrintTo(const FoundryRoom& room, std::ostream* os) { *os << room.room.file; }

const std::vector<FoundryRoom>& Rooms() {
    static const std::vector<FoundryRoom> rooms = {
        {{"room-12.replay.json", 12,
          {{{2, -4.6f}, 1.2f}, {{3, -1.5f}, 2.4f}, {{3.5f, 1.5f}}, {{6, 3}}, {{2, 3}}, {{-6, 3}}, {{-2, 3}},
           {{0, 5.5f}}, {{0, 6}}, {{0, 7}}},
          StartSave()},
         1},
        // The east saw breaks the niche wall without turning back (the broken wall stops blocking
        // before the saw's feeler reaches it) and runs on to the niche's end, so its round comes
        // a second later than the design's: the chest is fetched one round sooner, and the walk
        // west then waits for the west saw.
        {{"room-13.replay.json", 13,
          {{{5.4f, -2.9f}, 2.3f}, {{3, -2.9f}}, {{3, -5.4f}}, {{3, -2.9f}}, {{1.5f, -2.5f}}, {{-2.3f, 0}, 7.7f},
           {{-4, 2.6f}}, {{-4, 4.8f}}, {{-1, 5.6f}}, {{0, 7}}},
          StartSave()},
         1},
        {{"room-14.replay.json", 14,
          {{{-3, -5.8f}}, {{-6, -6}}, {{-5.5f, -3}, 5.3f}, {{0, -3}}, {{0, -2}, 6.6f}, {{1.5f, 0.6f}}, {{5, 0.4f}},
           {{4, 3.6f}}, {{-3, 5}}, {{-5, 5}}, {{-6, 6}}, {{-5, 5}}, {{-3, 5.2f}}, {{0, 6}}, {{0, 7}}},
          StartSave()},
         1},
        {{"room-15.replay.json", 15,
          {{{-3.8f, -2}}, {{-6, 1}}, {{-3.8f, -1}}, {{-3.8f, -2.2f}}, {{3.8f, -2.2f}}, {{6, 1}}, {{3.8f, -1.5f}},
           {{3, -2.5f}}, {{3, -5}}, {{5.6f, -5}}, {{3, -5}}, {{0, -1.5f}, 9.5f}, {{0, 3}, 11.2f}, {{0, 6}}, {{0, 7}}},
          StartSave()},
         2},
    };
    return rooms;
}

class FoundryRouteTest : public ::testing::TestWithParam<FoundryRoom> {};

TEST_P(FoundryRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam().room);
}

TEST_P(FoundryRouteTest, CheckedInReplayTakesEveryChestAndNeverDies) {
    const FoundryRoom& room = GetParam();
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / room.room.file, error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->levelIndex, room.room.levelIndex);
    EXPECT_EQ(replay->save, StartSave()) << room.room.file;
    replay_testing::ExpectWinsWithEveryChestAndNoDeath(*replay, room.chests * ChestCoins, room.room.file);
}

INSTANTIATE_TEST_SUITE_P(FoundryRoutes, FoundryRouteTest, ::testing::ValuesIn(Rooms()),
                         [](const ::testing::TestParamInfo<FoundryRoom>& info) {
                             return "Room" + std::to_string(info.param.room.levelIndex);
                         });

// ---- room 11, two saws bouncing at random angles ----

constexpr int Room11Index = 11;
constexpr int Room11Chests = 2;

// Room 11's steering: to the south-west chest, round the posts to the north-east chest, then
// into the exit, pushed away from each saw judged where it will be a moment ahead.
class LooseBladesSteering {
public:
    explicit LooseBladesSteering(engine::Engine& engine) : engine(engine) {}
    glm::vec2 Stick(glm::vec2 p) {
        Room* room = CurrentRoom(engine);
        if (!room) return {0.0f, 0.0f};
        if (next + 1 < std::size(Waypoints) && glm::length(Waypoints[next] - p) < Reached) ++next;
        glm::vec2 want = Waypoints[next] - p;
        if (glm::length(want) > 1e-4f) want = glm::normalize(want);
        glm::vec2 push(0.0f);
        for (const Saw::PingPongSaw* saw : room->Object().FindAllBelow<Saw::PingPongSaw>()) {
            const glm::vec3 at = saw->GetTransform().Position();
            const glm::vec3 v = saw->currentDirection * saw->currSpeedInternal;
            for (float ahead : {0.0f, 0.15f, 0.3f, 0.45f}) {
                const glm::vec2 q(at.x + v.x * ahead, at.z + v.z * ahead);
                const glm::vec2 away = p - q;
                const float d = glm::length(away);
                if (d < Reach && d > 1e-4f) push += away / d * (Reach - d) / Reach * 3.0f;
            }
        }
        const glm::vec2 s = want + push;
        const float length = glm::length(s);
        return length > 1e-4f ? s / length : glm::vec2(0.0f);
    }

private:
    static constexpr float Reached = 0.3f;  // well inside a chest's trigger box
    static constexpr float Reach = 0.85f + 1.2f;  // the kill distance and a margin
    // The chests at (-6, -5) and (6, 6), with the posts at (±3, ±3) kept clear on the way; the
    // last point lies in the exit niche.
    static constexpr glm::vec2 Waypoints[] = {{-6, -5}, {-1.5f, 0}, {1.5f, 4.8f}, {6, 6}, {1, 6.2f}, {0, 8}};
    engine::Engine& engine;
    std::size_t next = 0;
};

TEST(FoundryRoutes, Room11BotTakesBothChestsBetweenTheBouncingSawsAndWins) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room11Index, StartSave());
        ASSERT_TRUE(recording.started);
        LooseBladesSteering steering(recording.GetEngine());
        EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return steering.Stick(p); }, 1, 60 * 60));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room11Index)}) << "the avatar went:\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / "room-11.replay.json", recorded, error)) << error;
    }
    replay_testing::ExpectWinsWithEveryChestAndNoDeath(recorded, Room11Chests * ChestCoins, "room 11's recording");
}

TEST(FoundryRoutes, Room11CheckedInReplayTakesBothChestsAndWins) {
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-11.replay.json", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->levelIndex, Room11Index);
    EXPECT_EQ(replay->save, StartSave());
    replay_testing::ExpectWinsWithEveryChestAndNoDeath(*replay, Room11Chests * ChestCoins, "room-11.replay.json");
}

}  // namespace
