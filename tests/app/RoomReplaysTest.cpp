// Every shipped room can be won: each content/rooms/*.replay.json replays headless to the win it
// expects. The replays are recorded from each room's scripted route (straight legs at full stick
// after the reveal); SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there (how the
// checked-in files are made). A walk straight into a blade of room 1 loses the room, which is
// reloaded from a fresh copy and then won. Room 9's replay shops: it starts with the coins of the
// rooms before, takes the chest, buys Second Life from the merchant and wins; room 10's fight
// starts with that Second Life.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Frameworks/Leveling/Levels.h"
#include "Scripts/RewardChest/Chest.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/BigThrowerBoss.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "app/AllTypes.h"
#include "app/Replay.h"
#include "app/ReplayRunner.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/ui/Label.h"
#include "tests/app/BotSteering.h"
#include "tests/app/ReplayChecks.h"
#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"

namespace room_replays {  // named: the file shares a batch with other replay tests
namespace {

using replay_testing::ContentFolder;
using replay_testing::RoomCheck;
using replay_testing::RunSeen;
using replay_testing::CurrentRoom;
using replay_testing::Recording;
using replay_testing::RoomWatch;
using replay_testing::Route;
using replay_testing::RoomRoute;
using replay_testing::WonLine;

struct PlayedRun {
    app::ReplayOutcome outcome;
    int rooms = 0;
};

PlayedRun Play(const app::Replay& replay) {
    PlayedRun run;
    run.outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<RoomWatch>(engine, run.rooms); });
    return run;
}

// The rooms' scripted routes, waypoint by waypoint.
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-00.replay.json", 0, {{{4, -1}}, {{4, 3.6f}}, {{-4.6f, 4.6f}}, {{-6, 5}}, {{-3, 5.5f}}, {{0, 6.2f}},
                                    {{0, 7}}}},
        {"room-01.replay.json", 1, {{{-1.6f, -3.2f}}, {{-1, -1}}, {{0, 0}}, {{1, 1}}, {{1.6f, 3}}, {{0, 5.5f}},
                                    {{0, 7}}}},
        {"room-02.replay.json", 2, {{{-4.5f, -3.6f}}, {{-5, -1}}, {{-6, 0}}, {{-5, -2.8f}}, {{-2, -4.7f}},
                                    {{2, -4.7f}}, {{5, -2.8f}}, {{6, 0}}, {{5, -2.8f}}, {{1.8f, -3.4f}},
                                    {{1.6f, -1}}, {{1, 2}}, {{0, 5}}, {{0, 6}}, {{0, 7}}}},
        {"room-03.replay.json", 3, {{{-3, -4.6f}, 0.9f}, {{-3, -1.5f}}, {{3, -1.5f}}, {{3, 1.4f}}, {{5, 1.4f}},
                                    {{4.5f, 4.6f}}, {{0, 6.2f}}, {{0, 7}}}},
        {"room-04.replay.json", 4, {{{-4.6f, -5}}, {{-5.4f, -5.6f}}, {{-6, -6}}, {{-4.6f, -4.6f}}, {{-4.6f, -1.3f}},
                                    {{-3, -1.1f}}, {{-3, 1.1f}}, {{-4.6f, 1.4f}}, {{-4.6f, 4.6f}}, {{5, 4.7f}},
                                    {{6, 4}}, {{4.5f, 5.2f}}, {{0.5f, 6.2f}}, {{0, 7}}}},
        {"room-05.replay.json", 5, {{{-5.4f, -5.6f}}, {{-6, -6}}, {{-1, -5}, 3.25f}, {{0, -0.3f}, 5.75f}, {{0, 5}},
                                    {{0, 7}}}},
        {"room-06.replay.json", 6, {{{0, -5}, 0.5f}, {{0, 0}, 6.0f}, {{0, 5.5f}}, {{-4, 5}}, {{-6, 5}},
                                    {{-2, 5.5f}}, {{0, 6}}, {{0, 7}}}},
        {"room-07.replay.json", 7, {{{-5, -5}}, {{-5, -2}}, {{-6, -2}}, {{-3.6f, -2.15f}, 3.75f}, {{3.4f, -2.15f}},
                                    {{5, 2}}, {{5.5f, 3.8f}}, {{6, 4}}, {{1, 6.3f}}, {{0, 7}}}},
        {"room-08.replay.json", 8, {{{-2.5f, -3}, 1.2f}, {{-6, -3}}, {{-5.5f, -3}, 3.1f}, {{-2.4f, -2.5f}},
                                    {{2.4f, -2.5f}, 4.9f}, {{6, -3}}, {{5.5f, -3}}, {{2.5f, -1}}, {{0, 0.3f}},
                                    {{0, 3.5f}, 7.7f}, {{0, 6}}, {{0, 7}}}},
    };
    return routes;
}

using RoomRouteTest = replay_testing::RouteTest;

TEST_P(RoomRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RoomReplays, RoomRouteTest, ::testing::ValuesIn(Routes()),
                         replay_testing::RoomNamed<RoomRoute>);

// The Sawmill's routed rooms from a fresh save: every chest taken (the whole run's economy counts on
// them), saved at the win, and the blades kept at a fair distance.
TEST(RoomReplays, TheCheckedInRoutesTakeEveryChestAndKeepClearOfTheBlades) {
    const int chestCoins[] = {10, 10, 10, 10, 20, 20, 10, 20, 30};  // rooms 0 to 8
    for (const RoomRoute& room : Routes())
        replay_testing::ExpectCheckedInWins(
            {room.file, room.levelIndex, nlohmann::json::object(), chestCoins[room.levelIndex]});
}

TEST(RoomReplays, EveryRoomHasExactlyOneCheckedInReplayAndEachWinsItsRoom) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "rooms")) {
        const std::string name = entry.path().filename().string();
        if (name.size() > 12 && name.ends_with(".replay.json")) files.push_back(entry.path());
    }
    // Exactly one replay per room of the catalogue: levels 0 ... N-1, each once.
    engine::Content content(ContentFolder());
    app::RegisterAllTypes(content.types);
    const auto levels = content.assets.Load<Quarnel::Leveling::Levels>("levels/levels.json");
    ASSERT_TRUE(levels.Get());
    std::vector<int> replaysOfLevel(static_cast<std::size_t>(levels.Get()->TotalCount()), 0);
    ASSERT_EQ(files.size(), replaysOfLevel.size()) << "one replay per room";
    for (const std::filesystem::path& file : files) {
        std::string error;
        const auto replay = app::LoadReplay(file, error);
        ASSERT_TRUE(replay) << error;
        ASSERT_LT(replay->levelIndex, static_cast<int>(replaysOfLevel.size())) << file.filename() << " plays no room";
        EXPECT_EQ(++replaysOfLevel[static_cast<std::size_t>(replay->levelIndex)], 1)
            << file.filename() << ": a second replay of level " << replay->levelIndex;
        ASSERT_EQ(replay->expected, std::vector<std::string>{WonLine(replay->levelIndex)})
            << file.filename() << " expects its room's win";
        const PlayedRun run = Play(*replay);
        EXPECT_EQ(run.outcome.failure, "") << file.filename();
        EXPECT_EQ(run.outcome.results, replay->expected) << file.filename();
        EXPECT_EQ(run.outcome.ExitCode(), 0) << file.filename();
    }
}

TEST(RoomReplays, WalkingIntoABladeLosesRoom1WhichReloadsAndCanThenBeWon) {
    app::Replay recorded;
    {
        Recording recording(1);
        ASSERT_TRUE(recording.started);
        // Straight north from the start runs into R6 at (0, -2).
        EXPECT_TRUE(recording.Hold({0.0f, 1.0f}, 1));
        EXPECT_TRUE(recording.WaitForReload());
        EXPECT_TRUE(recording.WalkRoute(Routes()[1].route, 2));
        recorded = recording.Finish();
    }
    EXPECT_EQ(recorded.levelIndex, 1);
    ASSERT_EQ(recorded.expected, (std::vector<std::string>{"lost Level 2", "won Level 2"}))
        << "a loss keeps the room and its number";
    const PlayedRun run = Play(recorded);
    EXPECT_EQ(run.outcome.failure, "");
    EXPECT_EQ(run.outcome.results, recorded.expected);
    EXPECT_EQ(run.rooms, 2) << "room 1, then its fresh copy after the loss (the run ends before room 2 shows)";
}

// The checked-in replay of the catalogue's last room (the highest level index).
std::optional<app::Replay> LastRoomReplay() {
    std::optional<app::Replay> last;
    for (const auto& entry : std::filesystem::directory_iterator(ContentFolder() / "rooms")) {
        if (!entry.path().filename().string().ends_with(".replay.json")) continue;
        std::string error;
        auto replay = app::LoadReplay(entry.path(), error);
        EXPECT_TRUE(replay) << error;
        if (replay && (!last || replay->levelIndex > last->levelIndex)) last = std::move(replay);
    }
    return last;
}

// After the last room of the catalogue the game goes on with room 3 (the first three are played
// once), numbering on: the room after the last one's "Level N" is room 3's layout under N + 1.
TEST(RoomReplays, WinningTheLastRoomLeadsBackToRoom3UnderTheNextNumber) {
    auto replay = LastRoomReplay();
    ASSERT_TRUE(replay);
    app::ReplayFrame idle;
    idle.count = 180;  // the fade, the load and the reveal of the next room
    replay->frames.push_back(idle);

    struct Seen {
        int rooms = 0;
        bool nextIsRoom3 = false;
        std::string caption;
    } seen;
    class NextRoomWatch final : public engine::FrameSystem {
    public:
        NextRoomWatch(engine::Engine& engine, Seen& seen)
            : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) { engine.AddSystem(*this); }
        ~NextRoomWatch() override { engine.RemoveSystem(*this); }
        void Draw(engine::Engine&) override {
            Room* room = CurrentRoom(engine);
            if (room && room != shown.Get()) {
                shown = engine::Handle<Room>(room);
                // Room 3 is the one with the three rails.
                if (++seen.rooms == 2) seen.nextIsRoom3 = room->Object().GetTransform().Find("RailMiddle") != nullptr;
            }
            // The caption as the next room shows (it is set as the room is revealed).
            if (seen.rooms == 2) seen.caption = engine.scenes.FindObject("Text")->Find<engine::Label>()->Text();
        }

    private:
        engine::Engine& engine;
        Seen& seen;
        engine::Handle<Room> shown;
    };
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        *replay, [&](engine::Engine& engine) { return std::make_unique<NextRoomWatch>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    ASSERT_EQ(seen.rooms, 2) << "the last room, then the next room";
    EXPECT_TRUE(seen.nextIsRoom3);
    EXPECT_EQ(seen.caption, "Level " + std::to_string(replay->ShownLevel() + 1));
}

// ---- room 9, the merchant ----

constexpr int Room9Index = 9;  // its place in the catalogue
// What rooms 0-8 pay in the whole run: their checked-in replays open all 14 of their chests of 10.
constexpr int Room9CarriedCoins = 140;
constexpr int Room9ChestValue = 10;
constexpr int SecondLifePrice = 110;  // the second lot of shops/sawmill.json

// Carries the coins that the rooms before pay; buys Second Life and keeps it.
const RoomCheck Room9{"room-09.replay.json", Room9Index, {{"c", Room9CarriedCoins}},
                      Room9ChestValue - SecondLifePrice, {"reincarnation"}};

void ExpectSecondLifeBought(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room9);
    EXPECT_TRUE(seen.shopOpened);
    const int left = Room9CarriedCoins + Room9ChestValue - SecondLifePrice;
    EXPECT_EQ(seen.balance, std::to_string(left)) << "140 carried + 10 from the chest - 110 for Second Life";
    EXPECT_EQ(seen.effectIcons, 1);
    EXPECT_TRUE(seen.lifeIconShown) << "Second Life's icon in the HUD";
    EXPECT_EQ(seen.save.value("c", -1), left) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), nlohmann::json::array({"reincarnation"}))
        << seen.save.dump();
}

TEST(RoomReplays, Room9ScriptedRouteBuysSecondLifeFromTheMerchantAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room9Index, Room9.startSave, Room9.file, [](Recording& recording) {
            // Wait for the ring to pass, the chest in its eye, past R1 to the stall.
            replay_testing::ShopOnTheWay(recording,
                                         {{{0, -5.7f}, 1.7f}, {{0, -1}}, {{-1.5f, 0.8f}}, {{-3, 1.5f}}, {{-3, 3.7f}}},
                                         replay_testing::BuySecondRow,
                                         {{{-1.5f, 3.8f}}, {{-1.2f, 5.6f}}, {{0, 6.2f}}, {{0, 7}}});
        });
    ASSERT_TRUE(recorded);
    ExpectSecondLifeBought(*recorded);
}

TEST(RoomReplays, Room9CheckedInReplayBuysSecondLifeAndWins) {
    const auto replay = replay_testing::CheckedIn(Room9.file);
    ASSERT_TRUE(replay);
    ASSERT_TRUE(replay->save);
    EXPECT_EQ(replay->save->value("c", -1), Room9CarriedCoins);
    ExpectSecondLifeBought(*replay);
}

// ---- room 10, the Thrower ----

constexpr int Room10Index = 10;

// With the Second Life bought in room 9, as the whole run brings it; the chest at (6, -6) pays 10.
const RoomCheck Room10{"room-10.replay.json",
                       Room10Index,
                       replay_testing::SaveWith(1),
                       10,
                       {},
                       replay_testing::FairClearance,
                       &replay_testing::BossIn<Saw::BigThrowerBoss>};

// The fight's steering: for the nearest heart (once the boss is beaten the chest, then the exit),
// away from the boss and the mini saws.
replay_testing::PingPongDodging FightSteering(engine::Engine& engine) {
    constexpr float Margin = 1.2f;
    return replay_testing::PingPongDodging(
        engine,
        [](Room& room, glm::vec2 p) {
            glm::vec2 goal = replay_testing::ExitGoal(p);
            // Once the boss is beaten, the chest in the south-east corner before the exit.
            if (!room.Object().FindBelow<Saw::BigThrowerBoss>())
                if (const RewardChest::Chest* chest = room.Object().FindBelow<RewardChest::Chest>()) {
                    const glm::vec3 c = chest->GetTransform().Position();
                    goal = {c.x, c.z};
                }
            return replay_testing::NearestHeart(room, p).value_or(goal);
        },
        [](const Saw::PingPongSaw& saw) {
            const bool boss = dynamic_cast<const Saw::BigThrowerBoss*>(&saw) != nullptr;
            return (boss ? 1.35f : 0.7f) + Margin;
        });
}

void ExpectThrowerBeaten(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room10);
    replay_testing::ExpectSixHeartsBeatTheBoss(seen);
    // Saved at the win: the Second Life never had to take a death, and the chest at (6, -6) paid.
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), nlohmann::json::array({"reincarnation"}))
        << seen.save.dump();
    EXPECT_EQ(seen.save.value("c", -1), 10) << seen.save.dump();
}

TEST(RoomReplays, Room10FightBeatsTheThrowerWithSixHeartsAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room10Index, Room10.startSave, Room10.file, [](Recording& recording) {
            auto steering = FightSteering(recording.GetEngine());
            EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return steering.Stick(p); }, 1, 60 * 120));
        });
    ASSERT_TRUE(recorded);
    ExpectThrowerBeaten(*recorded);
}

TEST(RoomReplays, Room10CheckedInReplayBeatsTheThrowerAndWins) {
    const auto replay = replay_testing::CheckedIn(Room10.file);
    ASSERT_TRUE(replay);
    EXPECT_EQ(replay->save, std::optional<nlohmann::json>(Room10.startSave));
    ExpectThrowerBeaten(*replay);
}

}  // namespace
}  // namespace room_replays
