// The second half of the Mossy Ruins, rooms 27 to 32, can each be won by its checked-in replay.
// Rooms with a scripted route record it and replay it; every replay starts from the save the
// purchase plan gives it (four Second Lives in rooms 27 to 31, five in room 32), takes every chest
// of its room and loses no life on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/MossTheTriangulated.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "tests/app/BotSteering.h"
#include "tests/app/ReplayChecks.h"
#include "tests/app/RoomLookups.h"
#include "tests/app/RoomRecording.h"

namespace ruins_replays {
namespace {

using replay_testing::Recording;
using replay_testing::RoomCheck;
using replay_testing::RoomRoute;
using replay_testing::RunSeen;
using replay_testing::SaveWith;

constexpr int LivesBeforeTheBoss = 4;  // rooms 27 to 31: bought at rooms 9, 16, 20 and 26
constexpr int ChestCoins = 20;         // the Ruins' chest

// The rooms' scripted routes, waypoint by waypoint (a wait holds the stick still after arriving).
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-27.replay.json", 27,
         {{{5, -5}, 1.35f}, {{5, 5}}, {{-5, 5}}, {{-5.5f, -4.5f}}, {{-6, -5}}, {{-5, -5}, 6.9f}, {{5, -5}}, {{5, 4}},
          {{2, 5.5f}, 12.05f}, {{0, 6}}, {{0, 7}}},
         SaveWith(LivesBeforeTheBoss)},
        {"room-28.replay.json", 28,
         {{{2, -5.6f}}, {{6, -5}}, {{5.5f, 0}}, {{2.5f, 2}}, {{2.5f, 5}, 3.9f}, {{2.5f, 2.6f}}, {{1, 1}},
          {{-2.5f, -3}}, {{-5.5f, -4.6f}}, {{-6, -5}}, {{-3.2f, -3.2f}}, {{-3, -2.2f}, 8.25f}, {{-3, 0}},
          {{-5.5f, 0}}, {{-5.5f, -0.5f}}, {{-5.5f, 0}}, {{-3, 0}}, {{-2.5f, 0.5f}}, {{1.5f, 0.5f}}, {{2.5f, 2.4f}},
          {{3.2f, 5}}, {{6, 5}}, {{3, 5.6f}}, {{0, 6}}, {{0, 7}}},
         SaveWith(LivesBeforeTheBoss)},
        {"room-29.replay.json", 29,
         {{{-3, -5.2f}}, {{-6, -5}}, {{-5.5f, -1.5f}, 6.1f}, {{-3.5f, 2.5f}, 7.68f}, {{-0.5f, 3.8f}}, {{5.5f, 4.2f}},
          {{6, 6}}, {{6, 1.5f}, 12.22f}, {{3.5f, -1.5f}, 13.13f}, {{6, -2}, 14.3f}, {{6, -6}}, {{2, -5.8f}}, {{0, -2}},
          {{0, 4}}, {{0, 6}}, {{0, 7}}},
         SaveWith(LivesBeforeTheBoss)},
        {"room-30.replay.json", 30,
         {{{-1.5f, -6}}, {{-0.8f, -1.5f}}, {{-4, 2.5f}, 3.7f}, {{-1, -1}, 5.5f}, {{4, -2.5f}, 6.8f}, {{0.5f, 1}},
          {{0, 4}}, {{0, 6}}, {{0, 7}}},
         SaveWith(LivesBeforeTheBoss)},
    };
    return routes;
}

using RuinsRouteTest = replay_testing::RouteTest;

// The suite's one case is in RuinsRoutesTest.cpp: this is its second table.
INSTANTIATE_TEST_SUITE_P(RuinsReplays, RuinsRouteTest, ::testing::ValuesIn(Routes()),
                         replay_testing::RoomNamed<RoomRoute>);

// ---- every checked-in replay: from the plan's save, every chest, no life lost ----

// Started from the plan's save, the replay wins, takes every chest and keeps every life (a death
// would cost one Second Life): the save it leaves has the coins and the abilities the chain needs.
// A swelling hunter's volume counts at its swollen size.
RoomCheck CheckedIn(const char* file, int levelIndex, int lives, std::optional<int> coins, int chests,
                    int bought = 0, int spent = 0) {
    return {file,
            levelIndex,
            SaveWith(lives, coins),
            chests * ChestCoins - spent,
            std::vector<std::string>(static_cast<std::size_t>(bought), "reincarnation"),
            replay_testing::FairClearance};
}

class RuinsCheckedInTest : public ::testing::TestWithParam<RoomCheck> {};

TEST_P(RuinsCheckedInTest, WinsFromThePlansSaveTakingEveryChestAndLosingNoLife) {
    replay_testing::ExpectCheckedInWins(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RuinsReplays, RuinsCheckedInTest,
                         ::testing::Values(CheckedIn("room-27.replay.json", 27, LivesBeforeTheBoss, {}, 1),
                                           CheckedIn("room-28.replay.json", 28, LivesBeforeTheBoss, {}, 2),
                                           CheckedIn("room-29.replay.json", 29, LivesBeforeTheBoss, {}, 5),
                                           CheckedIn("room-30.replay.json", 30, LivesBeforeTheBoss, {}, 0),
                                           CheckedIn("room-31.replay.json", 31, LivesBeforeTheBoss, 160, 2, 1, 140),
                                           CheckedIn("room-32.replay.json", 32, LivesBeforeTheBoss + 1, {}, 1)),
                         replay_testing::RoomNamed<RoomCheck>);

// ---- room 31, the last merchant ----

constexpr int Room31Index = 31;
// The chests of rooms 27 to 30 (1 + 2 + 5 + 0), all taken, nothing left over from room 26.
constexpr int CoinsIntoRoom31 = 8 * ChestCoins;
constexpr int SecondLifePrice = 140;  // shops/ruins-b.json, first row
const RoomCheck Room31 = CheckedIn("room-31.replay.json", Room31Index, LivesBeforeTheBoss, CoinsIntoRoom31, 2, 1,
                                   SecondLifePrice);

void ExpectSecondLifeBought(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room31);
    EXPECT_TRUE(seen.shopOpened);
    const int left = CoinsIntoRoom31 + 2 * ChestCoins - SecondLifePrice;
    EXPECT_EQ(seen.balance, std::to_string(left)) << "160 carried + 40 from the chests - 140 for a Second Life";
    EXPECT_EQ(seen.effectIcons, LivesBeforeTheBoss + 1) << "one life icon per Second Life held";
    EXPECT_EQ(seen.save.value("c", -1), left) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), replay_testing::Lives(LivesBeforeTheBoss + 1))
        << seen.save.dump();
}

TEST(RuinsReplays, Room31ScriptedRouteBuysASecondLifeFromTheMerchantAndWins) {
    const auto recorded =
        replay_testing::RecordWin(Room31Index, Room31.startSave, Room31.file, [](Recording& recording) {
            // Each ring's eye as it opens, across the lane behind the shuttle, to the stall.
            replay_testing::ShopOnTheWay(recording,
                                         {{{0, -5}, 0.8f}, {{-3.5f, -2.5f}, 2.17f}, {{0, -1.5f}, 3.93f},
                                          {{3.5f, -2.5f}, 5.68f}, {{1, -0.3f}}, {{3.5f, 3.5f}}, {{5, 3.7f}}},
                                         replay_testing::BuyFirstRow,
                                         {{{3.5f, 3.8f}}, {{2, 5.5f}}, {{0, 6.2f}}, {{0, 7}}});
        });
    ASSERT_TRUE(recorded);
    ExpectSecondLifeBought(*recorded);
}

TEST(RuinsReplays, Room31CheckedInReplayBuysASecondLifeAndWins) {
    const auto replay = replay_testing::CheckedIn(Room31.file);
    ASSERT_TRUE(replay);
    ExpectSecondLifeBought(*replay);
}

// ---- room 32, Moss the Triangulated ----

constexpr int Room32Index = 32;
constexpr int LivesAtTheBoss = LivesBeforeTheBoss + 1;  // the fifth from room 31
RoomCheck Room32() {
    RoomCheck room = CheckedIn("room-32.replay.json", Room32Index, LivesAtTheBoss, {}, 1);
    room.boss = &replay_testing::BossIn<Saw::MossTheTriangulated>;
    return room;
}

// The fight's steering: the chest first, then the nearest heart (the exit once the door is open).
// It dashes straight for the goal when a look ahead (the avatar at full stick, Moss going on
// straight while it bounces or chasing the avatar after its first heart) keeps Moss out of reach
// all the way; otherwise it runs a wide circle round the room, turned away from Moss, so that Moss
// trails behind it and leaves the goal clear, and it bends away from Moss when it comes close.
class MossSteering {
public:
    explicit MossSteering(engine::Engine& engine) : engine(engine) {}
    glm::vec2 Stick(glm::vec2 p) {
        Room* room = replay_testing::CurrentRoom(engine);
        if (!room) return {0.0f, 0.0f};
        const glm::vec2 goal = Goal(*room, p);
        const Saw::MossTheTriangulated* moss = room->Object().FindBelow<Saw::MossTheTriangulated>();
        if (!moss || Clear(p, goal, *moss)) {
            circling = 0.0f;
            return Towards(p, goal);
        }
        const glm::vec3 at3 = moss->GetTransform().Position();
        const glm::vec2 at(at3.x, at3.z);
        const glm::vec2 fromCentre = p - Centre;
        const float angle = std::atan2(fromCentre.y, fromCentre.x);
        if (circling == 0.0f) {
            // The way round that leads away from Moss.
            const glm::vec2 counterClockwise(-std::sin(angle), std::cos(angle));
            circling = glm::dot(counterClockwise, p - at) >= 0.0f ? 1.0f : -1.0f;
        }
        const float ahead = angle + circling * 0.6f;
        glm::vec2 s = Towards(p, Centre + CircleRadius * glm::vec2(std::cos(ahead), std::sin(ahead)));
        const glm::vec2 away = p - at;
        if (const float d = glm::length(away); d < Near && d > 1e-4f) s += away / d * (Near - d) / Near * 2.0f;
        const float length = glm::length(s);
        return length > 1e-4f ? s / length : glm::vec2(0.0f);
    }

private:
    static constexpr float Reach = 1.35f + 0.4f;  // Moss's kill reach and a margin
    static constexpr float Near = 2.6f;           // closer than this, bend away
    static constexpr float AvatarSpeed = 6.0f;
    static constexpr float Step = 1.0f / 60.0f;
    static constexpr float CircleRadius = 4.6f;
    static constexpr glm::vec2 Centre{-0.5f, -0.5f};  // the middle of the hearts' square

    static glm::vec2 Towards(glm::vec2 p, glm::vec2 q) {
        const glm::vec2 d = q - p;
        const float length = glm::length(d);
        return length > 1e-4f ? d / length : glm::vec2(0.0f);
    }
    // Whether a straight run to `goal` keeps out of Moss's reach, frame by frame.
    static bool Clear(glm::vec2 p, glm::vec2 goal, const Saw::MossTheTriangulated& moss) {
        const glm::vec3 at = moss.GetTransform().Position();
        glm::vec2 m(at.x, at.z);
        const glm::vec2 straight = glm::vec2(moss.currentDirection.x, moss.currentDirection.z) * moss.speed;
        const bool chasing = moss.heartsLeft < Saw::MossTheTriangulated::ChasingWhileBelow;
        for (int frame = 0; frame < 600; ++frame) {
            const float left = glm::length(goal - p);
            if (left < 0.3f) return true;
            p += Towards(p, goal) * std::min(AvatarSpeed * Step, left);
            m += chasing ? Towards(m, p) * moss.speed * Step : straight * Step;
            if (glm::length(p - m) < Reach) return false;
        }
        return true;
    }
    static glm::vec2 Goal(Room& room, glm::vec2 p) {
        if (const std::optional<glm::vec2> chest = replay_testing::ChestLeft(room)) return *chest;
        return replay_testing::NearestHeart(room, p).value_or(replay_testing::ExitGoal(p));
    }
    engine::Engine& engine;
    float circling = 0.0f;  // +1 counter-clockwise, -1 clockwise, 0 while dashing
};

void ExpectMossBeaten(const app::Replay& replay) {
    const RunSeen seen = replay_testing::ExpectWinKeepingEverything(replay, Room32());
    replay_testing::ExpectSixHeartsBeatTheBoss(seen);
}

TEST(RuinsReplays, Room32FightBeatsMossWithSixHeartsAndWins) {
    const auto recorded = replay_testing::RecordWin(
        Room32Index, SaveWith(LivesAtTheBoss), "room-32.replay.json", [](Recording& recording) {
            MossSteering steering(recording.GetEngine());
            EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return steering.Stick(p); }, 1, 60 * 120));
        });
    ASSERT_TRUE(recorded);
    ExpectMossBeaten(*recorded);
}

TEST(RuinsReplays, Room32CheckedInReplayBeatsMossAndOpensTheExit) {
    const auto replay = replay_testing::CheckedIn("room-32.replay.json");
    ASSERT_TRUE(replay);
    ExpectMossBeaten(*replay);
}

// While it bounces, a wall only turns Moss as its wall trigger enters the wall, by 180° plus up to
// 90° either way: after a glancing hit that can point it on into the wall it is still inside, and
// it leaves the room through the wall with nothing to turn it back. That cannot lock the room: the
// first heart stays where the room put it, and once it is taken Moss heads back for the avatar
// through the walls (here it comes back and catches an avatar that just stands by the heart).
TEST(RuinsReplays, Room32MossGlancingOffAWallCanLeaveTheRoomWhileItBouncesButItsFirstHeartBringsItBack) {
    Recording recording(Room32Index);
    ASSERT_TRUE(recording.started);
    engine::Engine& engine = recording.GetEngine();
    recording.WalkTo({{{0, -5.5f}}}, [] { return false; });  // the first move sets Moss off
    Room* room = replay_testing::CurrentRoom(engine);
    ASSERT_TRUE(room);
    Saw::MossTheTriangulated* moss = room->Object().FindBelow<Saw::MossTheTriangulated>();
    ASSERT_TRUE(moss);
    // Up the east side, 8° off north, so that its trigger meets the east wall at a glance.
    const glm::vec3 glancing = glm::normalize(glm::vec3(std::sin(glm::radians(8.0f)), 0.0f, std::cos(glm::radians(8.0f))));
    auto at = [&] { return moss->GetTransform().Position(); };
    int tries = 0;
    bool left = false;
    while (!left && tries < 40) {
        ++tries;
        moss->GetTransform().SetPosition({4.9f, 0.0f, -3.0f});
        moss->currentDirection = glancing;
        recording.WaitUntil([&] { return at().x > 8.6f || moss->currentDirection.x < 0.0f || at().z > 5.0f; }, 360);
        left = at().x > 8.6f;  // its trigger wholly past the wall's outer face (x = 7.5)
    }
    ASSERT_TRUE(left) << "no glancing hit in " << tries << " sent Moss through the wall";
    const float out = at().x;
    recording.WaitUntil([] { return false; }, 120);
    EXPECT_GT(at().x, out + 2.0f) << "nothing turns it back while it bounces";
    EXPECT_EQ(moss->heartsLeft, 6);

    // The first heart, at (-5, 4); then the avatar stays by it, pressed into the west wall.
    EXPECT_TRUE(recording.WalkOn({{{-5, 4}}, {{-7, 4}}}, 1)) << "Moss never came back";
    const app::Replay played = recording.Finish();
    EXPECT_EQ(played.expected, std::vector<std::string>{"lost Level 33"}) << "caught by Moss, back in the room";
}

}  // namespace
}  // namespace ruins_replays
