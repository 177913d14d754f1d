// Every shipped room can be won: each content/rooms/*.replay.json replays headless to the win it
// expects. The replays are recorded from each room's scripted route (straight legs at full stick
// after the reveal); SAWROOMS_WRITE_REPLAYS=<folder> writes the fresh recordings there (how the
// checked-in files are made). A walk straight into a blade of room 1 loses the room, which is
// reloaded from a fresh copy and then won. Room 9's replay shops: it starts with the coins of the
// rooms before, takes the chest, buys Second Life from the merchant and wins; room 10's fight
// starts with that Second Life.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Frameworks/Leveling/Levels.h"
#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "Scripts/Missions/CollectMission.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/ResourcesHelpers/ResourcesLocator.h"
#include "Scripts/RewardChest/Chest.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/BigThrowerBoss.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "app/AllTypes.h"
#include "app/Replay.h"
#include "app/ReplayRunner.h"
#include "engine/content/Content.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/KeyValueStore.h"
#include "engine/ui/Group.h"
#include "engine/ui/Icon.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "tests/app/ReplayHarness.h"
#include "tests/app/RoomRecording.h"

#include <nlohmann/json.hpp>

namespace {

using replay_testing::ContentFolder;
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
        {"room-07.replay.json", 7, {{{-5, -5}}, {{-5, -2}}, {{-6, -2}}, {{-3.3f, -2.05f}}, {{-1.15f, -2.05f}, 3.52f},
                                    {{3.4f, -2.05f}}, {{5, 2}}, {{5.5f, 3.8f}}, {{6, 4}}, {{1, 6.3f}}, {{0, 7}}}},
        {"room-08.replay.json", 8, {{{-2.5f, -3}, 1.2f}, {{-6, -3}}, {{-5.5f, -3}, 3.1f}, {{-2.4f, -2.5f}},
                                    {{2.4f, -2.5f}, 4.9f}, {{6, -3}}, {{5.5f, -3}}, {{2.5f, -1}}, {{0, 0.3f}},
                                    {{0, 3.5f}, 7.7f}, {{0, 6}}, {{0, 7}}}},
    };
    return routes;
}

class RoomRouteTest : public ::testing::TestWithParam<RoomRoute> {};

TEST_P(RoomRouteTest, ScriptedRouteWinsTheRoomAndReplaysToTheSameResult) {
    replay_testing::ExpectRouteWinsAndReplays(GetParam());
}

INSTANTIATE_TEST_SUITE_P(RoomReplays, RoomRouteTest, ::testing::ValuesIn(Routes()),
                         [](const ::testing::TestParamInfo<RoomRoute>& info) {
                             return "Room" + std::to_string(info.param.levelIndex);
                         });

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
using replay_testing::BuyFirstRow;
using replay_testing::CloseShop;
using replay_testing::ShopWindow;
using Abilities::Effects::UI::SingleEffectView;
// The second row's BUY: rows of merchant/lot-row.json are 190 high, 16 apart in the window's range.
const glm::vec2 BuySecondRow = BuyFirstRow + glm::vec2(0.0f, 190.0f + 16.0f);

// What room 9's run shows: the HUD's balance and effect icons, and the last save written.
struct ShopSeen {
    std::string balance;
    int effectIcons = 0;
    bool lifeIconShown = false;  // the HUD's one effect icon is Second Life's
    bool shopOpened = false;
    nlohmann::json save;
};

class ShopProbe final : public engine::FrameSystem {
public:
    ShopProbe(engine::Engine& engine, ShopSeen& seen)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) {
        engine.AddSystem(*this);
        if (engine::Scene* scene = engine.scenes.ActiveScene())
            for (engine::SceneObject* root : scene->RootObjects())
                if (const ResourcesLocator* locator = root->FindBelow<ResourcesLocator>(true))
                    if (const engine::Icon* icon = locator->EffectSprites().ReincarnationIcon.Get())
                        lifeIcon = icon->GetSprite().texture;
    }
    ~ShopProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        if (engine::SceneObject* amount = engine.scenes.FindObject("Amount"))
            seen.balance = amount->Find<engine::Label>()->Text();
        if (engine::SceneObject* effects = engine.scenes.FindObject("Effects")) {
            seen.effectIcons = effects->GetTransform().ChildCount();
            const engine::Transform& row = effects->GetTransform();
            const auto* view = seen.effectIcons == 1 ? row.ChildAt(0)->Object().FindBelow<SingleEffectView>() : nullptr;
            const engine::Image* image = view ? view->effectIcon.Get() : nullptr;
            seen.lifeIconShown = image && lifeIcon != 0 && image->sprite.texture == lifeIcon;
        }
        if (engine::Group* window = ShopWindow(engine); window && window->Object().IsActivated() && window->alpha == 1.0f)
            seen.shopOpened = true;
        if (engine::KeyValueStore* store = engine.Storage())
            seen.save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
    }

private:
    engine::Engine& engine;
    ShopSeen& seen;
    engine::TextureId lifeIcon = 0;
};

void ExpectSecondLifeBought(const app::Replay& replay) {
    ShopSeen seen;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<ShopProbe>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(Room9Index)});
    EXPECT_TRUE(seen.shopOpened);
    const int left = Room9CarriedCoins + Room9ChestValue - SecondLifePrice;
    EXPECT_EQ(seen.balance, std::to_string(left)) << "140 carried + 10 from the chest - 110 for Second Life";
    EXPECT_EQ(seen.effectIcons, 1);
    EXPECT_TRUE(seen.lifeIconShown) << "Second Life's icon in the HUD";
    EXPECT_EQ(seen.save.value("c", -1), left) << seen.save.dump();
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), nlohmann::json::array({"reincarnation"}))
        << seen.save.dump();
    EXPECT_EQ(seen.save.value("cl", -1), Room9Index + 1) << "saved at the win";
}

TEST(RoomReplays, Room9ScriptedRouteBuysSecondLifeFromTheMerchantAndWins) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        // The coins that the rooms before pay, carried in the save.
        Recording recording(Room9Index, {{"c", Room9CarriedCoins}});
        ASSERT_TRUE(recording.started);
        engine::Engine& engine = recording.GetEngine();
        auto shopOpen = [&] {
            engine::Group* window = ShopWindow(engine);
            return window && window->Object().IsActivated() && window->alpha == 1.0f;
        };
        // Wait for the ring to pass, the chest in its eye, past R1 to the stall.
        EXPECT_TRUE(recording.WalkTo({{{0, -5.7f}, 1.7f}, {{0, -1}}, {{-1.5f, 0.8f}}, {{-3, 1.5f}}, {{-3, 3.7f}}},
                                     shopOpen));
        ASSERT_TRUE(recording.WaitUntil(shopOpen, 300)) << "the merchant never opened his shop";
        recording.WaitUntil([] { return false; }, 30);
        recording.Tap(BuySecondRow);
        recording.WaitUntil([] { return false; }, 40);
        recording.Tap(CloseShop);
        ASSERT_TRUE(recording.WaitUntil([&] { return !ShopWindow(engine)->Object().IsActivated(); }, 120))
            << "the shop never closed";
        recording.WaitUntil([] { return false; }, 30);
        EXPECT_TRUE(recording.WalkOn({{{-1.5f, 3.8f}}, {{-1.2f, 5.6f}}, {{0, 6.2f}}, {{0, 7}}}, 1));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room9Index)}) << "the avatar went:\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / "room-09.replay.json", recorded, error)) << error;
    }
    ExpectSecondLifeBought(recorded);
}

TEST(RoomReplays, Room9CheckedInReplayBuysSecondLifeAndWins) {
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-09.replay.json", error);
    ASSERT_TRUE(replay) << error;
    ASSERT_TRUE(replay->save);
    EXPECT_EQ(replay->save->value("c", -1), Room9CarriedCoins);
    ExpectSecondLifeBought(*replay);
}

// ---- room 10, the Thrower ----

constexpr int Room10Index = 10;

nlohmann::json Room10StartSave() {
    return {{"CAAB", nlohmann::json::array({"reincarnation"})}};
}

// The fight's steering: for the nearest heart (once the boss is beaten the chest, then the exit),
// away from the boss and the mini saws, judged where each will be a moment ahead.
class FightSteering {
public:
    explicit FightSteering(engine::Engine& engine) : engine(engine) {}
    glm::vec2 Stick(glm::vec2 p) {
        Room* room = CurrentRoom(engine);
        if (!room) return {0.0f, 0.0f};
        glm::vec2 goal = p.y < 5.5f ? glm::vec2(0.0f, 5.8f) : glm::vec2(0.0f, 8.0f);
        // Once the boss is beaten, the chest in the south-east corner before the exit.
        if (!room->Object().FindBelow<Saw::BigThrowerBoss>())
            if (const RewardChest::Chest* chest = room->Object().FindBelow<RewardChest::Chest>()) {
                const glm::vec3 c = chest->GetTransform().Position();
                goal = {c.x, c.z};
            }
        float nearest = 1e9f;
        for (const Saw::BossHeartSphere* heart : room->Object().FindAllBelow<Saw::BossHeartSphere>()) {
            if (heart->Object().IsDestroying()) continue;
            const glm::vec3 h = heart->GetTransform().Position();
            if (const float d = glm::length(glm::vec2(h.x, h.z) - p); d < nearest) {
                nearest = d;
                goal = {h.x, h.z};
            }
        }
        glm::vec2 want = goal - p;
        if (glm::length(want) > 1e-4f) want = glm::normalize(want);
        glm::vec2 push(0.0f);
        for (const Saw::PingPongSaw* saw : room->Object().FindAllBelow<Saw::PingPongSaw>()) {
            const bool boss = dynamic_cast<const Saw::BigThrowerBoss*>(saw) != nullptr;
            const float reach = (boss ? 1.35f : 0.7f) + Margin;
            const glm::vec3 at = saw->GetTransform().Position();
            const glm::vec3 v = saw->currentDirection * saw->currSpeedInternal;
            for (float ahead : {0.0f, 0.15f, 0.3f, 0.45f}) {
                const glm::vec2 q(at.x + v.x * ahead, at.z + v.z * ahead);
                const glm::vec2 away = p - q;
                const float d = glm::length(away);
                if (d < reach && d > 1e-4f) push += away / d * (reach - d) / reach * 3.0f;
            }
        }
        glm::vec2 s = want + push;
        const float length = glm::length(s);
        return length > 1e-4f ? s / length : glm::vec2(0.0f);
    }

private:
    static constexpr float Margin = 1.2f;
    engine::Engine& engine;
};

// What room 10's run shows: the pickups, the hearts that came, the boss's end, the mission, the exit.
struct FightSeen {
    int pickups = 0;
    int heartsSeen = 0;
    bool bossSeen = false, bossGone = false, bossDeathEffect = false, exitOpen = false;
    int missionLeft = -1;
    nlohmann::json save;  // the last one written
};

class FightProbe final : public engine::FrameSystem {
public:
    FightProbe(engine::Engine& engine, FightSeen& seen)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), seen(seen) { engine.AddSystem(*this); }
    ~FightProbe() override { engine.RemoveSystem(*this); }
    void Draw(engine::Engine&) override {
        Room* room = CurrentRoom(engine);
        if (!room) return;
        for (Saw::BossHeartSphere* heart : room->Object().FindAllBelow<Saw::BossHeartSphere>()) {
            bool known = false;
            for (const auto& h : hearts) known = known || h.Get() == heart;
            if (!known) hearts.emplace_back(heart);
        }
        seen.heartsSeen = static_cast<int>(hearts.size());
        const bool boss = room->Object().FindBelow<Saw::BigThrowerBoss>() != nullptr;
        seen.bossSeen = seen.bossSeen || boss;
        seen.bossGone = seen.bossSeen && !boss;
        seen.bossDeathEffect = seen.bossDeathEffect || engine.scenes.FindObject("BossDeath") != nullptr;
        if (engine::SceneObject* avatar = replay_testing::Avatar(engine))
            if (auto* character = avatar->Find<PlayerCharacter>()) seen.pickups = std::max(seen.pickups, character->GetCount("boss_heart"));
        if (engine::Transform* mission = room->Object().GetTransform().Find("Mission"))
            seen.missionLeft = mission->Object().Find<Missions::CollectMission>()->itemsLeft;
        if (engine::Transform* end = room->Object().GetTransform().Find("EndTrigger"))
            seen.exitOpen = seen.exitOpen || end->Object().IsActivated();
        if (engine::KeyValueStore* store = engine.Storage())
            seen.save = nlohmann::json::parse(store->ReadString("p", "{}"), nullptr, false);
    }

private:
    engine::Engine& engine;
    FightSeen& seen;
    std::vector<engine::Handle<Saw::BossHeartSphere>> hearts;
};

void ExpectThrowerBeaten(const app::Replay& replay) {
    FightSeen seen;
    const app::ReplayOutcome outcome = replay_testing::PlayHeadless(
        replay, [&](engine::Engine& engine) { return std::make_unique<FightProbe>(engine, seen); });
    EXPECT_EQ(outcome.failure, "");
    EXPECT_EQ(outcome.results, std::vector<std::string>{WonLine(Room10Index)});
    EXPECT_EQ(seen.pickups, 6);
    EXPECT_EQ(seen.heartsSeen, 6) << "the room's first heart and five spawned";
    EXPECT_TRUE(seen.bossGone);
    EXPECT_TRUE(seen.bossDeathEffect);
    EXPECT_EQ(seen.missionLeft, 0);
    EXPECT_TRUE(seen.exitOpen);
    // Saved at the win: the Second Life never had to take a death, and the chest at (6, -6) paid.
    EXPECT_EQ(seen.save.value("CAAB", nlohmann::json()), nlohmann::json::array({"reincarnation"}))
        << seen.save.dump();
    EXPECT_EQ(seen.save.value("c", -1), 10) << seen.save.dump();
}

TEST(RoomReplays, Room10FightBeatsTheThrowerWithSixHeartsAndWins) {
    const char* out = std::getenv("SAWROOMS_WRITE_REPLAYS");
    app::Replay recorded;
    std::string trace;
    {
        // With the Second Life bought in room 9, as the whole run brings it.
        Recording recording(Room10Index, Room10StartSave());
        ASSERT_TRUE(recording.started);
        FightSteering steering(recording.GetEngine());
        EXPECT_TRUE(recording.Steer([&](glm::vec2 p) { return steering.Stick(p); }, 1, 60 * 120));
        recorded = recording.Finish();
        trace = recording.Trace();
    }
    ASSERT_EQ(recorded.expected, std::vector<std::string>{WonLine(Room10Index)}) << "the avatar went:\n" << trace;
    if (out) {
        std::string error;
        EXPECT_TRUE(app::SaveReplay(std::filesystem::path(out) / "room-10.replay.json", recorded, error)) << error;
    }
    ExpectThrowerBeaten(recorded);
}

TEST(RoomReplays, Room10CheckedInReplayBeatsTheThrowerAndWins) {
    std::string error;
    const auto replay = app::LoadReplay(ContentFolder() / "rooms" / "room-10.replay.json", error);
    ASSERT_TRUE(replay) << error;
    EXPECT_EQ(replay->save, std::optional<nlohmann::json>(Room10StartSave()));
    ExpectThrowerBeaten(*replay);
}

}  // namespace
