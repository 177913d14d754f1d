// The game through its shipped scene and rooms, headless: what a player sees from a fresh save to
// a won room, a death and a restart.
#include "app/GameSession.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <nlohmann/json.hpp>

#include "Scripts/CharacterDeathEffect.h"
#include "Scripts/GameplayMisc/ExitDoor.h"
#include "Scripts/GamePipelineHandler.h"
#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RewardChest/Chest.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Trigger/DisableTutorOnPlayerMove.h"
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Scripts/UI/CurrencyView.h"
#include "Scripts/UI/Settings.h"
#include "Scripts/UI/SoundSwitch.h"
#include "tests/app/ContentFolder.h"
#include "engine/audio/RecordingOutput.h"
#include "engine/audio/SoundSystem.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullTextureStore.h"
#include "engine/render/ParticleEffect.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/UiSystem.h"
#include "engine/platform/Keys.h"
#include "engine/ui/Button.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"

namespace {

using app_testing::ContentFolder;

// Owns a whole running game over a save folder of its own. Tests don't touch the engine's input
// directly: they set target and steering, or queue pointers and keys, and the script installed by
// Open feeds these into the next frames. Time passes only when a test runs the runner, so every
// check happens between two frames.
class GameSessionTest : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side out of each other's saves. The
    // folder is wiped before Open as well, because a save left behind by an earlier process with
    // the same id would start the game in a later room.
    GameSessionTest() : folder(std::filesystem::temp_directory_path() / ("sawrooms-game-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
        Open();
    }
    ~GameSessionTest() override {
        // Close comes before the wipe so that the store is gone by the time its folder is deleted.
        Close();
        std::filesystem::remove_all(folder);
    }

    // A fresh run of the game over the same save folder (a restart).
    void Open() {
        // The session is built last because it is handed the runner's engine and the store; Close
        // takes the three down in the opposite order.
        store = std::make_unique<engine::KeyValueStore>(folder);
        runner = std::make_unique<engine::HeadlessRunner>();
        session = std::make_unique<app::GameSession>(runner->GetEngine(), ContentFolder(), *store, &textures);
        // A failed assertion here returns from Open alone. Called from the constructor, it makes
        // gtest skip the test body; called from a test body, as after a restart, that body carries
        // on with the failure recorded.
        ASSERT_TRUE(session->Start(app::GameSession::Opening::GameScene));  // the rooms, without the start-up
        // Runs for each frame's input. Queued events are appended and the queues emptied, so an
        // event is seen in exactly one frame; a Down and an Up pushed together would arrive in the
        // same frame.
        runner->SetInputScript([this](uint64_t, engine::Input& input) {
            input.pointerEvents.insert(input.pointerEvents.end(), pointers.begin(), pointers.end());
            input.keysPressed.insert(input.keysPressed.end(), keys.begin(), keys.end());
            pointers.clear();
            keys.clear();
            if (!steering) return;
            const glm::vec3 p = Avatar().GetTransform().Position();
            glm::vec2 d(target.x - p.x, target.z - p.z);
            // At the full speed of 6 units a second, a frame of 1/60 s covers 0.1, so the avatar
            // can't step over a circle of radius 0.15 and circle back for ever. Leaving here also
            // keeps a zero vector away from the normalize below.
            if (glm::length(d) < 0.15f) {
                steering = false;
                return;
            }
            // Unit length means full stick, whatever the distance left. The vector's y holds the
            // difference in z, which is why it goes to the vertical axis.
            d = glm::normalize(d);
            input.horizontal = d.x;
            input.vertical = d.y;
        });
    }
    void Close() {
        // The session goes first, as it was built on the engine and the store. Resetting in
        // another order would leave it pointing at destroyed objects while it shuts down.
        session.reset();
        runner.reset();
        store.reset();
    }

    // Looked up by name on each call and not kept, because RESTART rebuilds the scene and replaces
    // the avatar. A reference taken before a restart must not be used after it.
    engine::SceneObject& Avatar() { return *runner->GetEngine().scenes.FindObject("Avatar"); }
    PlayerCharacter& Player() { return *Avatar().Find<PlayerCharacter>(); }
    Room* CurrentRoom() {
        engine::Scene* scene = runner->GetEngine().scenes.ActiveScene();
        // A room already marked for destruction doesn't count, so during a reload the result is
        // the new room or null, and callers waiting for a reload test for null.
        for (engine::SceneObject* root : scene->RootObjects())
            if (Room* room = root->Find<Room>(); room && !root->IsDestroying()) return room;
        return nullptr;
    }
    std::string Caption() {
        return runner->GetEngine().scenes.FindObject("Text")->Find<engine::Label>()->Text();
    }
    UI::CurrencyView& Wallet() {
        return *runner->GetEngine().scenes.FindObject("Currency")->Find<UI::CurrencyView>();
    }
    // An unset handle gives a text that no expected number equals, so a missing label shows up as
    // a readable mismatch instead of a null dereference.
    std::string Shown(const engine::Handle<engine::Label>& label) { return label ? label->Text() : "<no label>"; }
    // With nothing stored this parses an empty object, and value() with a default of -1 then tells
    // a missing field from a stored 0.
    nlohmann::json Saved() { return nlohmann::json::parse(store->ReadString("p", "{}")); }

    // Until the fade-out after a load has ended and the avatar may move.
    void WaitForReveal() { runner->RunSeconds(1.3f); }
    // Walks in straight legs at full stick; false if a leg took longer than it should.
    bool Walk(std::initializer_list<glm::vec3> waypoints) {
        // Each leg ends when the input script clears steering. The limit of 600 frames is 10 s at
        // 60 frames a second, while a leg such as (0, -6) to (3, -4) is 3.6 units long and takes
        // about 0.6 s. After a false return steering is still set, so the avatar goes on towards
        // the target it missed.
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
        // The last leg doesn't use Walk because it has to end on the win and not on arrival. The
        // flag takes the reported result, so a loss leaves it false and the run goes on to its
        // limit of 120 frames.
        bool won = false;
        const auto id = Pipeline().LevelEnd.Subscribe([&](bool win) { won = win; });
        target = {0, 0, 9};
        steering = true;
        runner->RunUntil([&] { return won; }, 120);
        // Without this the avatar would keep heading for (0, 9) in the next room once it may move
        // again.
        steering = false;
        // The handler writes to a local of this function, so it must be gone before the function
        // returns; the pipeline outlives the room and reports later rooms too.
        Pipeline().LevelEnd.Unsubscribe(id);
        return won;
    }

    std::filesystem::path folder;
    // Shared by successive sessions over a restart. It is declared before the session, so it is
    // also destroyed after it.
    engine::NullTextureStore textures;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<engine::HeadlessRunner> runner;
    std::unique_ptr<app::GameSession> session;
    // Members are built before the constructor's body runs, so the capture is already in place
    // when Open starts the first session.
    engine::LogCapture log;
    // Only x and z are read; the height in a waypoint has no effect.
    glm::vec3 target{0.0f};
    bool steering = false;
    std::vector<engine::PointerEvent> pointers;  // for the next frame, window pixels
    std::vector<int> keys;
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

TEST_F(GameSessionTest, WithoutAWindowTheInterfaceIsNeverPainted) {
    WaitForReveal();
    EXPECT_EQ(session->Ui().Repaints(), 0);
    EXPECT_TRUE(session->Ui().Quads().vertices.empty());
    // Asked for, it paints what a window would show.
    session->Ui().Paint();
    EXPECT_EQ(session->Ui().Repaints(), 1);
    EXPECT_FALSE(session->Ui().Quads().vertices.empty());
}

TEST_F(GameSessionTest, TheFirstMoveHidesTheHintAndWalkingOutWinsAndSaves) {
    WaitForReveal();
    engine::Transform* hintTransform = CurrentRoom()->Object().GetTransform().Find("TutorCanvas");
    ASSERT_NE(hintTransform, nullptr);
    // This plain pointer is good only while room 0 stands. It is last read straight after the win,
    // before any further frame runs and so before the next room replaces this one.
    engine::SceneObject* hint = &hintTransform->Object();
    EXPECT_TRUE(hint->IsActivated());
    ASSERT_TRUE(WinFirstRoom());
    EXPECT_FALSE(hint->IsActivated()) << "the first move ran the room's handlers";
    // The save is checked before the next room is up, which shows that the win itself wrote it.
    // Winning room 0 stores cl 1, the index of the room to play, and gl 2, one more, as the
    // caption shows it.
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
    // The handle turns false when its room is destroyed. The plain pointer can't tell that, so it
    // is compared only while the room is still expected to be there.
    engine::Handle<Room> old(before);
    Player().Kill();
    runner->RunSeconds(0.7f);
    EXPECT_EQ(CurrentRoom(), before) << "the room waits for the 0.8 s death delay";
    // Together with the 0.7 s above this makes 1.7 s since the death. The delay of 0.8 s and the
    // panel's fade of 0.6 s end at 1.4 s, so the old room must be gone by now.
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
    // The test asks only for a number strictly between the ends, so it doesn't depend on the exact
    // pace of the count. At 1.1 s in all, past the one second it takes, the full 10 must stand.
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
    // Half a second is shorter than the panel's 0.6 s fade, so the game closes before room 1 is
    // up. The second run can know of the win only from the save folder.
    runner->RunSeconds(0.5f);
    Close();
    Open();
    WaitForReveal();
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_EQ(CurrentRoom()->Object().GetTransform().Find("TutorCanvas"), nullptr);
}

// Won room 0, then killed: the win stands, room 1 is loaded once and never reports a loss, and the
// avatar plays it alive with no death mark left. Killed in the very physics step that reaches the
// exit, and 0.1 s and 0.5 s later (the panel takes 0.6 s to fade in).
class DeathAfterAWin : public GameSessionTest, public ::testing::WithParamInterface<float> {};

TEST_P(DeathAfterAWin, NeverCountsInTheNextRoom) {
    const float killAfter = GetParam();
    std::vector<bool> ends;
    Pipeline().LevelEnd.Subscribe([&](bool win) {
        ends.push_back(win);
        // Killing from inside the win's own report puts the death in the same step as the win. The
        // size test limits this to the first report, so a later one wouldn't kill the avatar
        // again.
        if (killAfter == 0.0f && ends.size() == 1) Player().Kill();
    });
    WaitForReveal();
    const engine::Handle<Room> first(CurrentRoom());
    ASSERT_TRUE(WinFirstRoom());
    if (killAfter > 0.0f) {
        runner->RunSeconds(killAfter);
        ASSERT_TRUE(first) << "killed while the won room is still there";
        Player().Kill();
    }
    // Both halves are needed: the old room has to be destroyed, and there may be a moment before a
    // new one exists.
    ASSERT_TRUE(runner->RunUntil([&] { return !first && CurrentRoom() != nullptr; }, 120));
    const engine::Handle<Room> next(CurrentRoom());
    WaitForReveal();
    // With the reveal this is 2.8 s in the new room against a death delay of 0.8 s, so a loss
    // still pending from room 0 would have been reported and would show in the list below.
    runner->RunSeconds(1.5f);  // well past any death delay

    // Exactly one entry, a win: a loss, a second win or no report at all each make the lists
    // differ.
    EXPECT_EQ(ends, std::vector<bool>{true});
    EXPECT_EQ(Saved().value("cl", -1), 1);
    EXPECT_TRUE(next) << "room 1 was loaded once";
    EXPECT_EQ(CurrentRoom(), next.Get());
    EXPECT_EQ(Caption(), "Level 2");
    EXPECT_FALSE(Pipeline().IsLoading());
    EXPECT_FALSE(Player().BlockInteractions());
    EXPECT_TRUE(Player().characterGeometryRoot->IsActivated());
    ASSERT_NE(Pipeline().loadScreen.Get(), nullptr);
    EXPECT_FALSE(Pipeline().loadScreen->Object().IsActivated()) << "the panel has faded out";
    EXPECT_EQ(Player().deathVFX->pool->ParticleCount(), 0) << "no death mark from room 0";
    EXPECT_EQ(log.Count("Error! Level is already loading."), 0);
}

INSTANTIATE_TEST_SUITE_P(GameSessionTest, DeathAfterAWin, ::testing::Values(0.0f, 0.1f, 0.5f),
                         [](const ::testing::TestParamInfo<float>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so the delay is written in whole milliseconds: 0.5 becomes
                             // KilledAfter500ms.
                             return "KilledAfter" + std::to_string(static_cast<int>(info.param * 1000)) + "ms";
                         });

// The death mark lies flat on the floor and is gone within the death delay, before the room reloads.
TEST_F(GameSessionTest, TheDeathMarkIsFlatAndFadesWithinTheDeathDelay) {
    WaitForReveal();
    ASSERT_TRUE(Walk({{3, 0, -4}}));
    engine::ParticleEffect& pool = *Player().deathVFX->pool;
    ASSERT_NE(pool.mesh, nullptr);
    const engine::Bounds bounds = pool.mesh->GetBounds();
    EXPECT_LT(bounds.max.y - bounds.min.y, 0.01f) << "flat";
    EXPECT_GT(bounds.max.x - bounds.min.x, 0.9f);
    Player().Kill();
    runner->RunSeconds(0.4f);
    ASSERT_EQ(pool.ParticleCount(), 1);
    // The size is a diameter: a radius of 1.2 gives 2.4. This is read 0.4 s after the death, while
    // the mark is at full size and not yet gone.
    EXPECT_NEAR(pool.SizeOf(pool.Particles()[0]), 2.4f, 0.1f) << "grown to r 1.2";
    EXPECT_LT(pool.Particles()[0].position.y, 0.05f) << "on the floor";
    runner->RunSeconds(0.3f);
    ASSERT_EQ(pool.ParticleCount(), 1);
    EXPECT_LT(pool.ColorOf(pool.Particles()[0]).a, 0.3f) << "fading out";
    // 0.4 s and 0.3 s have already run, so this brings the total to exactly the death delay, the
    // moment at which the death is reported.
    runner->RunSeconds(PlayerCharacter::DeathDelay - 0.7f);
    EXPECT_EQ(pool.ParticleCount(), 0) << "gone when the room reports the death";
}

// The whole wall ring, the exit niche included, stays on screen at every shape of phone and tablet.
class RoomFraming : public GameSessionTest, public ::testing::WithParamInterface<glm::ivec2> {
protected:
    // The screen size is global to the process. Left at a tablet's shape, it would shift the
    // window pixels that the settings tests tap, which are measured on a 540 by 960 screen.
    ~RoomFraming() override { engine::Screen::Reset(); }
};

TEST_P(RoomFraming, TheCameraKeepsTheWholeRoomInView) {
    const glm::ivec2 size = GetParam();
    engine::Screen::SetSize(size.x, size.y);
    // The size is changed under a running game, so frames must pass before the camera is asked to
    // project with it.
    runner->RunFrames(2);
    const engine::Camera* camera = engine::Camera::Primary();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 corners[] = {{-7.5f, 0, -7.5f}, {7.5f, 0, -7.5f}, {-7.5f, 1, -7.5f}, {7.5f, 1, -7.5f},
                                 {-7.5f, 1, 7.5f},  {7.5f, 1, 7.5f},  {-2.5f, 1, 9.5f},  {2.5f, 1, 9.5f}};
    for (const glm::vec3& corner : corners) {
        const glm::vec3 p = camera->Project(corner);
        EXPECT_GE(p.x, 0.0f) << corner.x << ", " << corner.y << ", " << corner.z;
        EXPECT_LE(p.x, static_cast<float>(size.x)) << corner.x << ", " << corner.y << ", " << corner.z;
        EXPECT_GE(p.y, 0.0f) << corner.x << ", " << corner.y << ", " << corner.z;
        EXPECT_LE(p.y, static_cast<float>(size.y)) << corner.x << ", " << corner.y << ", " << corner.z;
    }
}

// The shapes run from 1080 by 2520, the narrowest at a width of 0.43 of the height, to 1080 by
// 1350, the widest at 0.8.
INSTANTIATE_TEST_SUITE_P(GameSessionTest, RoomFraming,
                         ::testing::Values(glm::ivec2(540, 960), glm::ivec2(1080, 2340), glm::ivec2(1080, 2520),
                                           glm::ivec2(1536, 2048), glm::ivec2(1080, 1350)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

// What a room holds while it is played: every count a leak across reloads would grow.
struct Footprint {
    int objects = 0;
    std::size_t colliders = 0, tweens = 0, routines = 0, renderers = 0, particleEffects = 0;
    // The comparison covers all members, so a single leaked tween or collider is enough to fail. A
    // count added to the struct is compared without further work, but has to be added to Measure
    // and PrintTo by hand.
    bool operator==(const Footprint&) const = default;
};

// gtest calls this when two footprints differ, so the failure message shows which count grew.
void PrintTo(const Footprint& f, std::ostream* os) {
    *os << "{objects " << f.objects << ", colliders " << f.colliders << ", tweens " << f.tweens << ", routines "
        << f.routines << ", renderers " << f.renderers << ", particle effects " << f.particleEffects << "}";
}

// The transform itself is counted too: one with two childless children gives 3.
int CountBelow(const engine::Transform& t) {
    int count = 1;
    for (int i = 0; i < t.ChildCount(); ++i) count += CountBelow(*t.ChildAt(i));
    return count;
}

class Footprints : public GameSessionTest {
protected:
    // Counts the whole scene and the engine's global lists, not just the room. Two results can be
    // compared only when taken at the same point of play; the tests measure after the reveal and
    // before the first move, since moving starts hazards with tweens and routines of their own.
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
    // Starts over at `level` from a save holding only that progress.
    void OpenAt(int level) {
        // The running game is closed first, so that it neither holds the folder while the seed is
        // written nor saves its own progress over it.
        Close();
        {
            // The inner scope ends this store before Open makes its own on the same folder. The
            // whole "p" entry is replaced, so coins and anything else saved before are dropped.
            // OpenAt(8) writes cl 8 and gl 9 and comes up as Level 9.
            engine::KeyValueStore seed(folder);
            seed.WriteString("p", nlohmann::json{{"cl", level}, {"gl", level + 1}}.dump());
            seed.Flush();
        }
        Open();
    }
};

class RoomReloads : public Footprints, public ::testing::WithParamInterface<int> {};

// Dying reloads the room from a fresh copy; five deaths in a row, each a step into the room with its
// hazards playing, leave the game holding exactly what it held the first time the room was shown
// (objects, colliders, tweens, routines, drawables).
TEST_P(RoomReloads, RepeatedDeathsLeaveNothingBehind) {
    OpenAt(GetParam());
    WaitForReveal();
    ASSERT_NE(CurrentRoom(), nullptr);
    const Footprint first = Measure();
    // Guards against an empty measurement: if nothing had been counted, the comparisons after each
    // death would hold without proving anything.
    ASSERT_GT(first.colliders, 0u);
    ASSERT_GT(first.renderers, 0u);
    for (int death = 1; death <= 5; ++death) {
        SCOPED_TRACE("death " + std::to_string(death));
        // A step first, so that the room's hazards are playing when the avatar dies.
        ASSERT_TRUE(Walk({{0, 0, -5.5f}}));
        engine::Handle<Room> old(CurrentRoom());
        Player().Kill();
        // Waiting on the handle rather than for a fixed time ties each round to its own reload;
        // 300 frames is far more than the delay and the fade need.
        ASSERT_TRUE(runner->RunUntil([&] { return !old && CurrentRoom() != nullptr; }, 300));
        WaitForReveal();
        EXPECT_EQ(Measure(), first);
    }
}

INSTANTIATE_TEST_SUITE_P(GameSessionTest, RoomReloads, ::testing::Values(0, 5, 6, 7, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Room" + std::to_string(info.param); });

// ---- the settings window in the shipped scene ----

UI::Settings& SettingsOf(engine::Engine& engine) {
    return *engine.scenes.FindObject("Settings")->Find<UI::Settings>();
}

class SettingsWindow : public Footprints {
protected:
    // Window pixels of the 540 × 960 screen (the canvas is drawn at half its 1080 × 1920).
    static constexpr glm::vec2 SettingsButton{55, 55};
    static constexpr glm::vec2 CloseButton{467, 232};
    static constexpr glm::vec2 StickArea{270, 800};

    UI::Settings& Window() { return SettingsOf(runner->GetEngine()); }
    // The window counts as closed when the lookup by name finds nothing, so these tests rely on
    // FindObject passing over the hidden window.
    bool WindowOpen() const { return runner->GetEngine().scenes.FindObject("Window") != nullptr; }
    engine::Joystick& Stick() { return *runner->GetEngine().scenes.FindObject("Joystick")->Find<engine::Joystick>(); }
    float Scale() { return runner->GetClock().timeScale; }
    // The event is queued and one frame is run, so its effect can be checked as soon as this
    // returns. The finger stays down until a Lift with the same number.
    void Press(int finger, glm::vec2 at) {
        pointers.push_back({finger, engine::PointerPhase::Down, at});
        runner->RunFrames(1);
    }
    void Lift(int finger, glm::vec2 at) {
        pointers.push_back({finger, engine::PointerPhase::Up, at});
        runner->RunFrames(1);
    }
    void Tap(glm::vec2 at, int finger = 0) {
        Press(finger, at);
        Lift(finger, at);
    }
    // Every subscription the scene's shared objects hold, summed.
    std::size_t Subscriptions() {
        // Handlers left behind by an old scene or room would raise this sum, which the restart
        // test compares before and after.
        return Player().OnCounterChanged.SubscriberCount() + Player().OnKilled.SubscriberCount() +
               Pipeline().LevelEnd.SubscriberCount() + Pipeline().LevelStart.SubscriberCount();
    }
};

TEST_F(SettingsWindow, TheButtonOpensItOverAFrozenRoomAndOnlyTheWindowTakesTouches) {
    WaitForReveal();
    Tap(SettingsButton);
    ASSERT_TRUE(WindowOpen());
    EXPECT_EQ(Scale(), 0.0f);
    const glm::vec3 before = Avatar().GetTransform().Position();
    Press(1, StickArea);
    pointers.push_back({1, engine::PointerPhase::Move, StickArea + glm::vec2(80, -80)});
    runner->RunSeconds(0.5f);
    EXPECT_FALSE(Stick().IsHeld()) << "the backdrop takes the touch";
    Lift(1, StickArea);
    Tap(SettingsButton);  // under the backdrop
    // Covers the drag on the stick area as well as the tap: neither may have moved the avatar
    // while the window was open.
    EXPECT_EQ(Avatar().GetTransform().Position(), before);
    Tap(CloseButton);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Scale(), 1.0f);
    Press(1, StickArea);
    EXPECT_TRUE(Stick().IsHeld()) << "the stick is back";
}

TEST_F(SettingsWindow, WhileOneFingerSteersASecondCannotOpenIt) {
    WaitForReveal();
    Press(1, StickArea);
    ASSERT_TRUE(Stick().IsHeld());
    Tap(SettingsButton, 2);
    EXPECT_FALSE(WindowOpen());
    Lift(1, StickArea);
    // The same finger and spot that did nothing above now work, so it was the held first finger
    // that blocked the tap and not its position.
    Tap(SettingsButton, 2);
    EXPECT_TRUE(WindowOpen()) << "the next finger is followed once the first is up";
}

TEST_F(SettingsWindow, EscapeOpensAndClosesIt) {
    WaitForReveal();
    keys.push_back(engine::Key::Escape);
    runner->RunFrames(1);
    EXPECT_TRUE(WindowOpen());
    keys.push_back(engine::Key::Escape);
    runner->RunFrames(1);
    EXPECT_FALSE(WindowOpen());
}

// RESTART rebuilds the game scene: none of the old scene's objects lives on, and the new one holds
// what the first showing of the room held (objects, colliders, tweens, routines, drawables and the
// shared objects' subscriptions), unfrozen and with the window closed.
TEST_F(SettingsWindow, RestartRebuildsTheGameSceneWithNothingOfTheOldOneLeft) {
    OpenAt(8);
    WaitForReveal();
    const Footprint first = Measure();
    const std::size_t subscriptions = Subscriptions();
    const std::size_t liveObjects = engine::ObjectTable::LiveCount();
    ASSERT_TRUE(Walk({{0, 0, -5.5f}}));  // the room's hazards and mission are running
    // Handles and not references, because these objects are expected to die and the checks below
    // ask just that.
    const engine::Handle<engine::SceneObject> oldAvatar(&Avatar());
    const engine::Handle<UI::Settings> oldSettings(&Window());
    const engine::Handle<Room> oldRoom(CurrentRoom());

    Window().Show(true);
    ASSERT_EQ(Scale(), 0.0f);
    ASSERT_TRUE(runner->GetEngine().scenes.FindObject("Restart")->Find<engine::Button>()->Click());
    // No frame has run since the click, so the click itself must have set the scale back. The
    // clock belongs to the engine and outlives the scene, and a scale of 0 carried over would
    // freeze the rebuilt room.
    EXPECT_EQ(Scale(), 1.0f) << "restored before the reload";
    ASSERT_TRUE(runner->RunUntil([&] { return !oldAvatar && CurrentRoom() != nullptr; }, 120));
    WaitForReveal();

    EXPECT_FALSE(oldSettings);
    EXPECT_FALSE(oldRoom);
    EXPECT_EQ(Measure(), first);
    EXPECT_EQ(Subscriptions(), subscriptions);
    EXPECT_EQ(engine::ObjectTable::LiveCount(), liveObjects);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(WindowOpen());
    EXPECT_EQ(Caption(), "Level 9") << "the same room again";
    ASSERT_TRUE(Walk({{0, 0, -5.5f}})) << "the rebuilt room plays";
}

TEST_F(SettingsWindow, QuitRestoresTheTimeScaleAndEndsTheGame) {
    WaitForReveal();
    Tap(SettingsButton);
    ASSERT_TRUE(runner->GetEngine().scenes.FindObject("Quit")->Find<engine::Button>()->Click());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(runner->GetEngine().input.quitRequested);
}

// The composition root hands the stored mode to the avatar before the first room: a half stick
// runs at full speed normalized (nothing stored, or 0) and at half speed raw (1).
struct StartMode {
    // Becomes the end of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* what;
    int stored;  // -1: nothing
    float speed;
};

class StoredModeAtStart : public SettingsWindow, public ::testing::WithParamInterface<StartMode> {};

TEST_P(StoredModeAtStart, SteersTheFirstRoom) {
    // The constructor has already started a game with nothing stored. The mode is read as the game
    // starts, so the seed must be written between Close and Open.
    Close();
    if (GetParam().stored >= 0) {
        engine::KeyValueStore seed(folder);
        seed.WriteInt(UI::Settings::PREF_KEY, GetParam().stored);
        seed.Flush();
    }
    Open();
    WaitForReveal();
    // The axes hold because the input script leaves them alone while steering is false.
    runner->SetAxes(0.5f, 0.0f);
    // One frame with the stick held before the starting point is read, so that the measured
    // stretch is all running. Over 0.5 s the avatar should cover 3 units at speed 6 and 1.5 at
    // speed 3.
    runner->RunFrames(1);
    const float x = Avatar().GetTransform().Position().x;
    runner->RunSeconds(0.5f);
    runner->SetAxes(0.0f, 0.0f);
    EXPECT_NEAR((Avatar().GetTransform().Position().x - x) / 0.5f, GetParam().speed, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(GameSessionTest, StoredModeAtStart,
                         ::testing::Values(StartMode{"Absent", -1, 6.0f}, StartMode{"Normalized", 0, 6.0f},
                                           StartMode{"Raw", 1, 3.0f}),
                         [](const ::testing::TestParamInfo<StartMode>& info) { return std::string(info.param.what); });

// ---- room 8, Chest Hunt ----

// The collect mission counts the room's chests and its completion, wired in the room's content,
// opens the exit door: shut after two chests, open on the third.
TEST_F(Footprints, ChestHuntOpensItsExitDoorOnTheThirdChest) {
    OpenAt(8);
    WaitForReveal();
    Room* room = CurrentRoom();
    ASSERT_NE(room, nullptr);
    engine::Transform& root = room->Object().GetTransform();
    // These pointers stay good to the end of the test because nothing here dies or wins, so the
    // room is never replaced.
    auto* label = root.Find("MissionLabel/Canvas/Text")->Object().Find<engine::Label>();
    auto* door = root.Find("ExitDoor")->Object().Find<GameplayMisc::ExitDoor>();
    engine::SceneObject& exit = root.Find("EndTrigger")->Object();
    const auto labelFor = [](int left) {
        return "collect<color=white>\n" + std::to_string(left) + "</color>\n<size=28> chests";
    };
    EXPECT_EQ(label->Text(), labelFor(3)) << "the full count from the load";
    ASSERT_TRUE(Walk({{0, 0, -5.5f}}));  // the first move starts the mission

    const char* chests[] = {"ChestWest", "ChestEast", "ChestMiddle"};
    for (int taken = 1; taken <= 3; ++taken) {
        SCOPED_TRACE(chests[taken - 1]);
        // The chest is opened by a direct call, so the avatar needn't survive a walk past the
        // hazards. After the first the label reads 2 and the door is shut; after the third it
        // reads 0 and the door and its trigger are open.
        root.Find(chests[taken - 1])->Object().Find<RewardChest::Chest>()->Interact(Player());
        runner->RunFrames(1);
        EXPECT_EQ(label->Text(), labelFor(3 - taken));
        const bool open = taken == 3;
        EXPECT_EQ(door->CurrentState(), open ? GameplayMisc::DoorState::Open : GameplayMisc::DoorState::Closed);
        EXPECT_EQ(exit.IsActivated(), open);
    }
}

// ---- what the player hears (headless, the sounds go to a recording) ----

class GameSounds : public SettingsWindow {
protected:
    // The sound pair of the settings window, in window pixels.
    static constexpr glm::vec2 SoundOn{267, 575};
    static constexpr glm::vec2 SoundOff{382, 575};

    engine::SoundSystem& Sounds() { return *runner->GetEngine().Sounds(); }
    // Casting to a reference throws if the output is of another kind, so a wrong setup fails here
    // instead of passing with an empty recording.
    engine::RecordingOutput& Heard() { return dynamic_cast<engine::RecordingOutput&>(Sounds().Output()); }
    // Anything begun that a player would hear: a one-shot or a loop starting.
    int Audible() {
        // Counts from the last Clear, or from the session's start. Loop stops are left out, since
        // ending a sound isn't something heard.
        return static_cast<int>(std::count_if(Heard().Records().begin(), Heard().Records().end(), [](const auto& r) {
            return r.action == engine::SoundAction::Once || r.action == engine::SoundAction::LoopStart;
        }));
    }
};

TEST_F(GameSounds, AChestTouchedTwiceInAFramePaysOnceAndSoundsOnceThenTheCoinsTick) {
    WaitForReveal();
    RewardChest::Chest* chest = CurrentRoom()->Object().FindBelow<RewardChest::Chest>();
    ASSERT_NE(chest, nullptr);
    const int value = chest->value;
    // With a single coin the two ticks asked for below could never come.
    ASSERT_GT(value, 1);
    chest->Interact(Player());
    // No frame runs between the two calls, so the chest must remember at once that it has been
    // opened and can't rely on a later update.
    chest->Interact(Player());
    EXPECT_EQ(Heard().CountOnce("chest-open"), 1);
    runner->RunSeconds(3.0f);  // the icon's flight and the wallet's count-up
    const int ticks = Heard().CountOnce("coin");
    EXPECT_GE(ticks, 2) << "a tick per coin counted, spaced out";
    EXPECT_LE(ticks, value);
}

TEST_F(GameSounds, TheHazardsLoopStartsAtTheFirstMoveAndStopsAtTheDeath) {
    WaitForReveal();
    const engine::Engine& engine = runner->GetEngine();
    std::vector<uint64_t> moves;
    // The pipeline outlives the room's reload, so one subscription sees the first move of both
    // copies. The frame numbers are kept to compare with those in the sound records.
    const auto id = Pipeline().LevelStart.Subscribe([&] { moves.push_back(engine.clock.frameCount); });
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Room), "");
    ASSERT_TRUE(Walk({{3, 0, -4}}));
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Room), "saws");
    Player().Kill();
    // Read with no frame run since the kill, so it is the frame in which the death sound and the
    // loop's stop must be recorded.
    const uint64_t death = engine.clock.frameCount;
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Room), "") << "stopped at the death";
    runner->RunSeconds(0.9f + 0.8f);  // the death delay, the fade in and the reload
    WaitForReveal();
    ASSERT_TRUE(Walk({{3, 0, -4}}));
    Pipeline().LevelStart.Unsubscribe(id);

    std::vector<uint64_t> starts, stops, deaths;
    for (const engine::SoundRecord& r : Heard().Records()) {
        if (r.action == engine::SoundAction::LoopStart && r.sound == "saws") starts.push_back(r.frame);
        if (r.action == engine::SoundAction::LoopStop && r.channel == engine::LoopChannel::Room) stops.push_back(r.frame);
        if (r.action == engine::SoundAction::Once && r.sound == "death") deaths.push_back(r.frame);
    }
    // Checked first, because two empty lists would also compare equal in the next line.
    ASSERT_EQ(moves.size(), 2u);
    EXPECT_EQ(starts, moves) << "at the first move of each copy of the room";
    EXPECT_EQ(deaths, std::vector<uint64_t>{death});
    // A single stop means that the reload adds none of its own and that the loop of the second
    // copy is still running.
    EXPECT_EQ(stops, std::vector<uint64_t>{death});
    EXPECT_EQ(Heard().CountOnce("music-sawmill"), 0);
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Music), "music-sawmill") << "the music plays on";
}

TEST_F(GameSounds, NothingSoundsWhileTheSettingsWindowPausesTheGame) {
    WaitForReveal();
    Tap(SettingsButton);
    ASSERT_EQ(Scale(), 0.0f);
    // Cleared after the window has opened, so that sounds made by opening it don't count.
    Heard().Clear();
    Player().Kill();
    runner->RunSeconds(0.5f);
    EXPECT_EQ(Heard().CountOnce("death"), 0);
    EXPECT_EQ(Audible(), 0);
}

TEST_F(GameSounds, TheSwitchOffSilencesEverythingAndSurvivesARestart) {
    WaitForReveal();
    EXPECT_TRUE(Sounds().Enabled()) << "no stored choice means on";
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Music), "music-sawmill");
    Tap(SettingsButton);
    Tap(SoundOff);
    EXPECT_FALSE(Sounds().Enabled());
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Music), "");
    // A second store on the same folder sees what has reached the disk, not what the game's own
    // store holds in memory. The default of -1 tells a missing entry from the stored 0.
    EXPECT_EQ(engine::KeyValueStore(folder).ReadInt(UI::SoundSwitch::PREF_KEY, -1), 0) << "flushed at once";
    Tap(CloseButton);
    Heard().Clear();
    ASSERT_TRUE(WinFirstRoom());  // crates, the hazards' first move and the win
    EXPECT_EQ(Audible(), 0);

    // The restarted game has a new recording, so the count below reaches back to its very start
    // without a Clear.
    Close();
    Open();
    EXPECT_FALSE(Sounds().Enabled());
    WaitForReveal();
    ASSERT_TRUE(Walk({{0, 0, -5}}));
    EXPECT_EQ(Audible(), 0) << "nothing from the start on";

    Tap(SettingsButton);
    Tap(SoundOn);
    Tap(CloseButton);
    EXPECT_TRUE(Sounds().Enabled());
    EXPECT_EQ(store->ReadInt(UI::SoundSwitch::PREF_KEY, -1), 1);
    EXPECT_EQ(Heard().LoopPlaying(engine::LoopChannel::Music), "music-sawmill") << "the music comes back";
}

}  // namespace

