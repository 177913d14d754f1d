// The game through its shipped scene and rooms, headless: what a player sees from a fresh save to
// a won room, a death and a restart.
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/GamePipelineHandler.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Scripts/UI/CurrencyView.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullTextureStore.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"

namespace {

std::filesystem::path ContentFolder() {
    const char* source = std::getenv("SAWROOMS_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

class GameSessionTest : public ::testing::Test {
protected:
    GameSessionTest() : folder(std::filesystem::temp_directory_path() / ("sawrooms-game-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        Open();
    }
    ~GameSessionTest() override {
        Close();
        std::filesystem::remove_all(folder);
    }

    // A fresh run of the game over the same save folder (a restart).
    void Open() {
        store = std::make_unique<engine::KeyValueStore>(folder);
        runner = std::make_unique<engine::HeadlessRunner>();
        session = std::make_unique<app::GameSession>(runner->GetEngine(), ContentFolder(), *store, &textures);
        ASSERT_TRUE(session->Start(app::GameSession::Opening::GameScene));  // the rooms, without the start-up
        runner->SetInputScript([this](uint64_t, engine::Input& input) {
            if (!steering) return;
            const glm::vec3 p = Avatar().GetTransform().Position();
            glm::vec2 d(target.x - p.x, target.z - p.z);
            if (glm::length(d) < 0.15f) {
                steering = false;
                return;
            }
            d = glm::normalize(d);
            input.horizontal = d.x;
            input.vertical = d.y;
        });
    }
    void Close() {
        session.reset();
        runner.reset();
        store.reset();
    }

    engine::SceneObject& Avatar() { return *runner->GetEngine().scenes.FindObject("Avatar"); }
    PlayerCharacter& Player() { return *Avatar().Find<PlayerCharacter>(); }
    Room* CurrentRoom() {
        engine::Scene* scene = runner->GetEngine().scenes.ActiveScene();
        for (engine::SceneObject* root : scene->RootObjects())
            if (Room* room = root->Find<Room>(); room && !root->IsDestroying()) return room;
        return nullptr;
    }
    std::string Caption() {
        return runner->GetEngine().scenes.FindObject("Text")->Find<engine::Label>()->text;
    }
    UI::CurrencyView& Wallet() {
        return *runner->GetEngine().scenes.FindObject("Currency")->Find<UI::CurrencyView>();
    }
    std::string Shown(const engine::Handle<engine::Label>& label) { return label ? label->text : "<no label>"; }
    nlohmann::json Saved() { return nlohmann::json::parse(store->ReadString("p", "{}")); }

    // Until the fade-out after a load has ended and the avatar may move.
    void WaitForReveal() { runner->RunSeconds(1.3f); }
    // Walks in straight legs at full stick; false if a leg took longer than it should.
    bool Walk(std::initializer_list<glm::vec3> waypoints) {
        for (const glm::vec3& w : waypoints) {
            target = w;
            steering = true;
            if (!runner->RunUntil([this] { return !steering; }, 600)) return false;
        }
        return true;
    }
    GamePipelineHandler& Pipeline() {
        return *runner->GetEngine().scenes.FindObject("Pipeline")->Find<GamePipelineHandler>();
    }
    // Room 0's route: up the open east side, west along the north wall, then north into the exit
    // until the room is won.
    bool WinFirstRoom() {
        if (!Walk({{4, 0, -1}, {4, 0, 5}, {0, 0, 5}})) return false;
        bool won = false;
        const auto id = Pipeline().LevelEnd.Subscribe([&](bool win) { won = win; });
        target = {0, 0, 9};
        steering = true;
        runner->RunUntil([&] { return won; }, 120);
        steering = false;
        Pipeline().LevelEnd.Unsubscribe(id);
        return won;
    }

    std::filesystem::path folder;
    engine::NullTextureStore textures;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<app::GameSession> session;
    engine::LogCapture log;
    glm::vec3 target{0.0f};
    bool steering = false;
};

TEST_F(GameSessionTest, AFreshSaveStartsInTheFirstRoomWithItsCaption) {
    WaitForReveal();
    Room* room = CurrentRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_NE(room->Object().GetTransform().Find("TutorCanvas"), nullptr) << "room 0 carries the hint";
    EXPECT_EQ(Caption(), "Level 1");
    const glm::vec3 p = Avatar().GetTransform().Position();
    EXPECT_NEAR(p.x, 0.0f, 1e-4f);
    EXPECT_NEAR(p.z, -6.0f, 1e-4f);
}

TEST_F(GameSessionTest, TheFirstMoveHidesTheHintAndWalkingOutWinsAndSaves) {
    WaitForReveal();
    engine::Transform* hintTransform = CurrentRoom()->Object().GetTransform().Find("TutorCanvas");
    ASSERT_NE(hintTransform, nullptr);
    engine::SceneObject* hint = &hintTransform->Object();
    EXPECT_TRUE(hint->IsActivated());
    ASSERT_TRUE(WinFirstRoom());
    EXPECT_FALSE(hint->IsActivated()) << "the first move ran the room's handlers";
    runner->RunSeconds(0.2f);
    const nlohmann::json saved = Saved();
    EXPECT_EQ(saved.value("cl", -1), 1);
    EXPECT_EQ(saved.value("gl", -1), 2) << "the shown number starts at 1";

    runner->RunSeconds(0.7f + 1.3f);  // the fade in, the next load and its reveal
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_EQ(CurrentRoom()->Object().GetTransform().Find("TutorCanvas"), nullptr) << "room 1 now";
}

TEST_F(GameSessionTest, ADeathReloadsTheSameRoomFromAFreshCopy) {
    WaitForReveal();
    ASSERT_TRUE(Walk({{3, 0, -4}}));
    Room* before = CurrentRoom();
    engine::Handle<Room> old(before);
    Player().Kill();
    runner->RunSeconds(0.7f);
    EXPECT_EQ(CurrentRoom(), before) << "the room waits for the 0.8 s death delay";
    runner->RunSeconds(0.2f + 0.7f + 0.1f);
    EXPECT_FALSE(old) << "replaced after the fade in";
    WaitForReveal();
    ASSERT_NE(CurrentRoom(), nullptr);
    EXPECT_EQ(Caption(), "Level 1");
    EXPECT_TRUE(CurrentRoom()->Object().GetTransform().Find("TutorCanvas")->Object().IsActivated())
        << "a fresh copy shows the hint again";
    const glm::vec3 p = Avatar().GetTransform().Position();
    EXPECT_NEAR(p.z, -6.0f, 1e-4f) << "back at the start";
    EXPECT_EQ(Saved()["CAAB"], nlohmann::json::array());
}

TEST_F(GameSessionTest, TheWalletShowsZeroOnAFreshSaveAndCountsUpToAPayment) {
    WaitForReveal();
    UI::CurrencyView& view = Wallet();
    ASSERT_NE(view.currencyHolder, nullptr) << "the game's wallet was injected";
    EXPECT_EQ(Shown(view.amount), "0");
    EXPECT_EQ(Shown(view.a2), "0") << "the shadow shows the same number";

    view.currencyHolder->AddCurrencyNoSave(10);  // what an opened chest pays
    runner->RunSeconds(0.5f);
    const int halfway = std::stoi(Shown(view.amount));
    EXPECT_GT(halfway, 0);
    EXPECT_LT(halfway, 10) << "the balance counts up over a second";
    runner->RunSeconds(0.6f);
    EXPECT_EQ(Shown(view.amount), "10");
    EXPECT_EQ(Shown(view.a2), "10");
}

TEST_F(GameSessionTest, ProgressSurvivesARestart) {
    WaitForReveal();
    ASSERT_TRUE(WinFirstRoom());
    runner->RunSeconds(0.5f);
    Close();
    Open();
    WaitForReveal();
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_EQ(CurrentRoom()->Object().GetTransform().Find("TutorCanvas"), nullptr);
}

// What a room holds while it is played: every count a leak across reloads would grow.
struct Footprint {
    int objects = 0;
    std::size_t colliders = 0, tweens = 0, routines = 0, renderers = 0, particleEffects = 0;
    bool operator==(const Footprint&) const = default;
};

void PrintTo(const Footprint& f, std::ostream* os) {
    *os << "{objects " << f.objects << ", colliders " << f.colliders << ", tweens " << f.tweens << ", routines "
        << f.routines << ", renderers " << f.renderers << ", particle effects " << f.particleEffects << "}";
}

int CountBelow(const engine::Transform& t) {
    int count = 1;
    for (int i = 0; i < t.ChildCount(); ++i) count += CountBelow(*t.ChildAt(i));
    return count;
}

class RoomReloads : public GameSessionTest, public ::testing::WithParamInterface<int> {
protected:
    Footprint Measure() {
        engine::Engine& engine = runner->GetEngine();
        Footprint f;
        for (engine::SceneObject* root : engine.scenes.ActiveScene()->RootObjects()) f.objects += CountBelow(root->GetTransform());
        f.colliders = engine::PhysicsWorld::Of(engine)->ColliderCount();
        f.tweens = engine::TweenSystem::Current()->ActiveCount();
        f.routines = engine.routines.Count();
        f.renderers = engine::MeshRenderer::All().size();
        f.particleEffects = engine::ParticleEffect::All().size();
        return f;
    }
};

// Dying reloads the room from a fresh copy; five deaths in a row, each a step into the room with its
// hazards playing, leave the game holding exactly what it held the first time the room was shown
// (objects, colliders, tweens, routines, drawables).
TEST_P(RoomReloads, RepeatedDeathsLeaveNothingBehind) {
    const int level = GetParam();
    Close();
    {
        engine::KeyValueStore seed(folder);
        seed.WriteString("p", nlohmann::json{{"cl", level}, {"gl", level + 1}}.dump());
        seed.Flush();
    }
    Open();
    WaitForReveal();
    ASSERT_NE(CurrentRoom(), nullptr);
    const Footprint first = Measure();
    ASSERT_GT(first.colliders, 0u);
    ASSERT_GT(first.renderers, 0u);
    for (int death = 1; death <= 5; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        // A step first, so that the room's hazards are playing when the avatar dies.
        ASSERT_TRUE(Walk({{0, 0, -5.5f}}));
        engine::Handle<Room> old(CurrentRoom());
        Player().Kill();
        ASSERT_TRUE(runner->RunUntil([&] { return !old && CurrentRoom() != nullptr; }, 300));
        WaitForReveal();
        EXPECT_EQ(Measure(), first);
    }
}

INSTANTIATE_TEST_SUITE_P(GameSessionTest, RoomReloads, ::testing::Values(0, 5, 6, 7),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

}  // namespace
