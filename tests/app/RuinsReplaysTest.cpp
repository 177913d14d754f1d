// The second half of the Mossy Ruins, rooms 27 to 32, can each be won by its checked-in replay.
// Rooms with a scripted route record it and replay it; every replay starts from the save the
// purchase plan gives it (four Second Lives in rooms 27 to 31, five in room 32), takes every chest
// of its room and loses no life on the way.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"
#include "Scripts/Missions/CollectMission.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RewardChest/Chest.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/ASaw.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "Scripts/Saw/MossTheTriangulated.h"
#include "app/Replay.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/KeyValueStore.h"
#include "engine/physics/SphereCollider.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"

namespace ruins_replays {
namespace {

using replay_testing::ContentFolder;
using replay_testing::Recording;
using replay_testing::ShopWindow;
using replay_testing::RoomRoute;
using replay_testing::WonLine;

bool ShopIsOpen(engine::Engine& engine) {
    engine::Group* window = replay_testing::ShopWindow(engine);
    return window && window->Object().IsActivated() && window->alpha == 1.0f;
}

// The player document a room's replay starts from: `lives` Second Lives and the coins carried.
nlohmann::json StartSave(int lives, int coins = -1) {
    nlohmann::json save = {{"CAAB", std::vector<std::string>(static_cast<std::size_t>(lives), "reincarnation")}};
    if (coins >= 0) save["c"] = coins;
    return save;
}
constexpr int LivesBeforeTheBoss = 4;  // rooms 27 to 31: bought at rooms 9, 16, 20 and 26
constexpr int ChestCoins = 20;         // the Ruins' chest
// The least gap, edge to edge, a replay leaves between the avatar and a kill volume: what a player
// can be asked to match (a swelling hunter's volume counts at its swollen size).
constexpr float MinimumClearance = 0.3f;

// The rooms' scripted routes, waypoint by waypoint (a wait holds the stick still after arriving).
const std::vector<RoomRoute>& Routes() {
    static const std::vector<RoomRoute> routes = {
        {"room-27.replay.json", 27,
         {{{5, -5}, 1.35f}, {{5, 5}}, {{-5, 5}}, {{-5.5f, -4.5f}}, {{-6, -5}}, {{-5, -5}, 6.9f}, {{5, -5}}, {{5, 4}},
          {{2, 5.5f}, 12.05f}, {{0, 6}}, {{0, 7}}},
         StartSave(LivesBeforeTheBoss)},
        {"room-28.replay.json", 28,
         {{{2, -5.6f}}, {{6, -5}}, {{5.5f, 0}}, {{2.5f, 2}}, {{2.5f, 5}, 3.9f}, {{2.5f, 2.6f}}, {{1, 1}},
          {{-2.5f, -3}}, {{-5.5f, -4.6f}}, {{-6, -5}}, {{-3.2f, -3.2f}}, {{-3, -2.2f}, 8.25f}, {{-3, 0}},
          {{-5.5f, 0}}, {{-5.5f, -0.5f}}, {{-5.5f, 0}}, {{-3, 0}}, {{-2.5f, 0.5f}}, {{1.5f, 0.5f}}, {{2.5f, 2.4f}},
          {{3.2f, 5}}, {{6, 5}}, {{3, 5.6f}}, {{0, 6}}, {{0, 7}}},
         StartSave(LivesBeforeTheBoss)},
        {"room-29.replay.json", 29,
         {{{-3, -5.2f}}, {{-6, -5}}, {{-5.5f, -1.5f}, 6.1f}, {{-3.5f, 2.5f}, 7.68f}, {{-0.5f, 3.8f}}, {{5.5f, 4.2f}},
          {{6, 6}}, {{6, 1.5f}, 12.22f}, {{3.5f, -1.5f}, 13.13f}, {{6, -2}, 14.3f}, {{6, -6}}, {{2, -5.8f}}, {{0, -2}},
          {{0, 4}}, {{0, 6}}, {{0, 7}}},
         StartSave(LivesBeforeTheBoss)},
        {"room-30.replay.json", 30,
         {{{-1.5f, -6}}, {{-0.8f, -1.5f}}, {{-4, 2.5f}, 3.7f}, {{-1, -1}, 5.5f}, {{4, -2.5f}, 6.8f}, {{0.5f, 1}},
          {{0, 4}}, {{0, 6}}, {{0, 7}}},
         StartSave(LivesBeforeTheBoss)},
    };
    return routes;
}

class RuinsRouteTest : public ::testing::TestWithParam<RoomRoute> {};

TEST_P(RuinsRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RuinsReplays, RuinsRouteTest, ::testing::ValuesIn(Routes()),
                         [](const ::testing::TestParamInfo<RoomRoute>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

// What a run shows at its end: the player document as it was last written, the HUD's balance and
// effect icons, and whether a shop window ever stood open.
struct RunSeen {
    nlohmann::json save;
    std::string balance;
    int effectIcons = 0;
    bool iconLost = false;  // an effect icon went at some frame (a Second Life used up, say)
    bool shopOpened = false;
    float closest = 1e9f;  // the least edge-to-edge gap between the avatar and a kill volume
    std::string closestSaw;
};

// The least gap this frame, edge to edge, between the avatar (radius 0.35) and any saw's kill
// volume (its trigger sphere), measured across the floor; while the avatar can be touched.
void MeasureClearance(engine::Engine& engine, RunSeen& seen) {
    constexpr float AvatarRadius = 0.35f;
    Room* room = replay_testing::CurrentRoom(engine);
    engine::SceneObject* avatarObject = replay_testing::Avatar(engine);
    const PlayerCharacter* avatar = avatarObject ? avatarObject->Find<PlayerCharacter>() : nullptr;
    if (!room || !avatar || avatar->BlockInteractions()) return;
    const glm::vec3 a = avatarObject->GetTransform().Position();
    for (const Saw::ASaw* saw : room->Object().FindAllBelow<Saw::ASaw>()) {
        if (!saw->Object().IsActivated()) continue;
        for (const engine::SphereCollider* volume : saw->Object().FindAll<engine::SphereCollider>()) {
            if (!volume->isTrigger) continue;
            const glm::vec3 q = saw->GetTransform().Position();
            const float gap = glm::length(glm::vec2(q.x - a.x, q.z - a.z)) - AvatarRadius -
                              volume->radius * saw->GetTransform().WorldScale().x;
            if (gap < seen.closest) {
                seen.closest = gap;
                seen.closestSaw = saw->Object().Name() + " at frame " + std::to_string(engine.clock.frameCount);
            }
        }
    }
}

class RunProbe final : public engine::FrameSystem {
public:
    RunProbe(engine::Engine& engine, RunSeen& seen)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) { engine.AddSystem(*this); }
    ~RunProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        if (engine::KeyValueStore* store = engine.Storage())
            seen.save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
        if (engine::SceneObject* amount = engine.scenes.FindObject("Amount"))
            seen.balance = amount->Find<engine::Label>()->Text();
        if (engine::SceneObject* effects = engine.scenes.FindObject("Effects")) {
            const int icons = static_cast<int>(effects->GetTransform().ChildCount());
            seen.iconLost = seen.iconLost || icons < seen.effectIcons;
            seen.effectIcons = icons;
        }
        if (ShopIsOpen(engine)) seen.shopOpened = true;
        MeasureClearance(engine, seen);
    }

private:
    engine::Engine& engine;
    RunSeen& seen;
};

RunSeen Play(const app::Replay& replay, app::ReplayOutcome& outcome) {
    RunSeen seen;
    outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<RunProbe>(engine, seen); });
    return seen;
}

struct CheckedIn {
    const char* file;
    int levelIndex;
    int lives;        // Second Lives it starts with
    int coins;        // carried in
    int chests;       // of its room, all taken
    int bought;       // Second Lives bought from the merchant
    int spent;        // on them
};

void PrintTo(const CheckedIn& room, std::ostream* out) { *out << room.file; }

class RuinsCheckedInTest : public ::testing::TestWithParam<CheckedIn> {};

// Started from the plan's save, the replay wins, takes every chest and keeps every life (a death
// would cost one Second Life): the save it leaves has the coins and the abilities the chain needs.
TEST_P(RuinsCheckedInTest, WinsFromThePlansSaveTakingEveryChestAndLosingNoLife) {
    const CheckedIn& room = GetParam();
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / room.file, error);
    ASSERT_TRUE(replay) << error;
    ASSERT_TRUE(replay->save) << room.file << " carries no start save";
    EXPECT_EQ(*replay->save, StartSave(room.lives, room.coins)) << room.file;
    app::ReplayOutcome outcome;
    const RunSeen seen = Play(*replay, outcome);
    const nlohmann::json& save = seen.save;
    EXPECT_GE(seen.closest, MinimumClearance) << room.file << ": closest to " << seen.closestSaw;
    EXPECT_FALSE(seen.iconLost) << room.file << ": a Second Life was used up on the way (or after the win)";
    EXPECT_EQ(outcome.failure, "") << room.file;
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(room.levelIndex)}) << room.file;
    EXPECT_EQ(save.value("c", -1), std::max(room.coins, 0) + room.chests * ChestCoins - room.spent)
        << room.file << ": " << save.dump();
    EXPECT_EQ(save.value("CAAB", nlohmann::json()), StartSave(room.lives + room.bought)["CAAB"])
        << room.file << ": " << save.dump();
}

INSTANTIATE_TEST_SUITE_P(RuinsReplays, RuinsCheckedInTest,
                         ::testing::Values(CheckedIn{"room-27.replay.json", 27, LivesBeforeTheBoss, -1, 1, 0, 0},
                                           CheckedIn{"room-28.replay.json", 28, LivesBeforeTheBoss, -1, 2, 0, 0},
                                           CheckedIn{"room-29.replay.json", 29, LivesBeforeTheBoss, -1, 5, 0, 0},
                                           CheckedIn{"room-30.replay.json", 30, LivesBeforeTheBoss, -1, 0, 0, 0},
                                           CheckedIn{"room-31.replay.json", 31, LivesBeforeTheBoss, 160, 2, 1, 140},
                                           CheckedIn{"room-32.replay.json", 32, LivesBeforeTheBoss + 1, -1, 1, 0, 0}),
                         [](const ::testing::TestParamInfo<CheckedIn>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

// ---- room 31, the last merchant ----

constexpr int Room31Index = 31;
// The chests of rooms 27 to 30 (1 + 2 + 5 + 0), all taken, nothing left over from room 26.
constexpr int CoinsIntoRoom31 = 8 * ChestCoins;
constexpr int SecondLifePrice = 140;  // shops/ruins-b.json, first row

void ExpectSecondLifeBought(const app::Replay& replay) {
    app::ReplayOutcome outcome;
    const RunSeen seen = Play(replay, outcome);
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(Room31Index)});
    EXPECT_TRUE(seen.shopOpened);
    const int left = CoinsIntoRoom31 + 2 * ChestCoins - SecondLifePrice;
    EXPECT_EQ(seen.balance, std::to_string(left)) << "160 carried + 40 from the chests - 140 for a Second Life";
    EXPECT_EQ(seen.effectIcons, LivesBeforeTheBoss + 1) << "one life icon per Second Life held";
    EXPECT_EQ(seen.save.value("c", -1), left) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), StartSave(LivesBeforeTheBoss + 1)["CAAB"]) << seen.save.dump();
    EXPECT_EQ(seen.save.value("cl", -1), Room31Index + 1) << "saved at the win";
}

TEST(RuinsReplays, Room31ScriptedRouteBuysASecondLifeFromTheMerchantAndWins) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room31Index, StartSave(LivesBeforeTheBoss, CoinsIntoRoom31));
        ASSERT_TRUE(recording.started);
        engine::Engine& engine = recording.GetEngine();
        auto shopOpen = [&] { return ShopIsOpen(engine); };
        // Each ring's eye as it opens, across the lane behind the shuttle, to the stall.
        EXPECT_TRUE(recording.WalkTo({{{0, -5}, 0.8f}, {{-3.5f, -2.5f}, 2.17f}, {{0, -1.5f}, 3.93f},
                                      {{3.5f, -2.5f}, 5.68f}, {{1, -0.3f}}, {{3.5f, 3.5f}}, {{5, 3.7f}}},
                                     shopOpen));
        ASSERT_TRUE(recording.WaitUntil(shopOpen, 300)) << "the merchant never opened his shop";
        recording.WaitUntil([] { return false; }, 30);
        recording.Tap(replay_testing::BuyFirstRow);
        recording.WaitUntil([] { return false; }, 40);
        recording.Tap(replay_testing::CloseShop);
        ASSERT_TRUE(recording.WaitUntil([&] { return !ShopWindow(engine)->Object().IsActivated(); }, 120))
            << "the shop never closed";
        recording.WaitUntil([] { return false; }, 30);
        EXPECT_TRUE(recording.WalkOn({{{3.5f, 3.8f}}, {{2, 5.5f}}, {{0, 6.2f}}, {{0, 7}}}, 1));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room31Index)}) << "the avatar went:\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / "room-31.replay.json", recorded, error)) << error;
    }
    ExpectSecondLifeBought(recorded);
}

TEST(RuinsReplays, Room31CheckedInReplayBuysASecondLifeAndWins) {
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-31.replay.json", error);
    ASSERT_TRUE(replay) << error;
    ExpectSecondLifeBought(*replay);
}

// ---- room 32, Moss the Triangulated ----

constexpr int Room32Index = 32;
constexpr int LivesAtTheBoss = LivesBeforeTheBoss + 1;  // the fifth from room 31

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
    glm::vec2 Goal(Room& room, glm::vec2 p) {
        for (const RewardChest::Chest* chest : room.Object().FindAllBelow<RewardChest::Chest>())
            if (!chest->Object().IsDestroying()) {
                const glm::vec3 c = chest->GetTransform().Position();
                return {c.x, c.z};
            }
        glm::vec2 goal = p.y < 5.5f ? glm::vec2(0.0f, 5.8f) : glm::vec2(0.0f, 8.0f);
        float nearest = 1e9f;
        for (const Saw::BossHeartSphere* heart : room.Object().FindAllBelow<Saw::BossHeartSphere>()) {
            if (heart->Object().IsDestroying()) continue;
            const glm::vec3 h = heart->GetTransform().Position();
            if (const float d = glm::length(glm::vec2(h.x, h.z) - p); d < nearest) {
                nearest = d;
                goal = {h.x, h.z};
            }
        }
        return goal;
    }
    engine::Engine& engine;
    float circling = 0.0f;  // +1 counter-clockwise, -1 clockwise, 0 while dashing
};

// What room 32's run shows: the hearts that came and were taken, Moss's end, the mission, the exit.
struct FightSeen {
    int heartsTaken = 0;
    int heartsSeen = 0;
    bool mossSeen = false, mossGone = false, mossDeathEffect = false, exitOpen = false;
    int missionLeft = -1;
};

class FightProbe final : public engine::FrameSystem {
public:
    FightProbe(engine::Engine& engine, FightSeen& seen)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) { engine.AddSystem(*this); }
    ~FightProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        Room* room = replay_testing::CurrentRoom(engine);
        if (!room) return;
        for (Saw::BossHeartSphere* heart : room->Object().FindAllBelow<Saw::BossHeartSphere>())
            if (std::none_of(hearts.begin(), hearts.end(), [&](const auto& h) { return h.Get() == heart; }))
                hearts.emplace_back(heart);
        seen.heartsSeen = static_cast<int>(hearts.size());
        const bool moss = room->Object().FindBelow<Saw::MossTheTriangulated>() != nullptr;
        seen.mossSeen = seen.mossSeen || moss;
        seen.mossGone = seen.mossSeen && !moss;
        seen.mossDeathEffect = seen.mossDeathEffect || engine.scenes.FindObject("BossDeath") != nullptr;
        if (engine::SceneObject* avatar = replay_testing::Avatar(engine))
            if (auto* character = avatar->Find<PlayerCharacter>())
                seen.heartsTaken = std::max(seen.heartsTaken, character->GetCount("boss_heart"));
        if (engine::Transform* mission = room->Object().GetTransform().Find("Mission"))
            seen.missionLeft = mission->Object().Find<Missions::CollectMission>()->itemsLeft;
        if (engine::Transform* end = room->Object().GetTransform().Find("EndTrigger"))
            seen.exitOpen = seen.exitOpen || end->Object().IsActivated();
    }

private:
    engine::Engine& engine;
    FightSeen& seen;
    std::vector<engine::Handle<Saw::BossHeartSphere>> hearts;
};

void ExpectMossBeaten(const app::Replay& replay) {
    FightSeen seen;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<FightProbe>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(Room32Index)});
    EXPECT_EQ(seen.heartsTaken, 6);
    EXPECT_EQ(seen.heartsSeen, 6) << "the room's first heart and five spawned";
    EXPECT_TRUE(seen.mossGone);
    EXPECT_TRUE(seen.mossDeathEffect);
    EXPECT_EQ(seen.missionLeft, 0);
    EXPECT_TRUE(seen.exitOpen);
}

TEST(RuinsReplays, Room32FightBeatsMossWithSixHeartsAndWins) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        Recording recording(Room32Index, StartSave(LivesAtTheBoss));
        ASSERT_TRUE(recording.started);
        MossSteering steering(recording.GetEngine());
        EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return steering.Stick(p); }, 1, 60 * 120));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room32Index)}) << "the avatar went:\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / "room-32.replay.json", recorded, error)) << error;
    }
    ExpectMossBeaten(recorded);
}

TEST(RuinsReplays, Room32CheckedInReplayBeatsMossAndOpensTheExit) {
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-32.replay.json", error);
    ASSERT_TRUE(replay) << error;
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
