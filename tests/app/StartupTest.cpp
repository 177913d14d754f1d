// The game's start through its shipped scenes, headless: the loading scene first, the game scene
// beside it, the first room revealed behind the loading picture, and the hand-over at 2 and 2.5 s.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>

#include "Scripts/CharacterMoveController.h"
#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/RoomsCore/Room.h"
#include "app/GameSession.h"
#include "tests/app/ContentFolder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/render/NullTextureStore.h"
#include "engine/services/Advertising.h"

namespace {

using app_testing::ContentFolder;

class ReadyAdvertising final : public engine::Advertising {
public:
    void Initialize() override { ++initialized; }
    // Ready only after Initialize, so code that asks first cannot show an advert before the
    // service has been set up.
    bool IsInterstitialReady() const override { return initialized > 0; }
    void ShowInterstitial() override { ++shown; }
    int initialized = 0;
    int shown = 0;
};

class StartupTest : public ::testing::Test {
protected:
    StartupTest() : folder(std::filesystem::temp_directory_path() / ("sawrooms-startup-" + std::to_string(::getpid()))) {
        // A folder left by an earlier process with the same id could hold a save, and the game
        // might then start in a later room than room 0.
        std::filesystem::remove_all(folder);
        // Installed before the session is built, so the game finds this service from its first
        // frame.
        engine::Advertising::Install(advertising);
        store = std::make_unique<engine::KeyValueStore>(folder);
        session = std::make_unique<app::GameSession>(Running(), ContentFolder(), *store, &textures);
    }
    ~StartupTest() override {
        // The session goes first because it holds references to the store, the engine and the
        // textures.
        session.reset();
        store.reset();
        // The installed service is global, so it is taken out again lest the next test in this
        // process finds it.
        engine::Advertising::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    engine::Engine& Running() { return runner.GetEngine(); }
    bool LoadingSceneLoaded() { return Running().scenes.FindByBuildIndex(app::GameSession::LoadingSceneIndex); }
    engine::Scene* GameScene() { return Running().scenes.FindByBuildIndex(app::GameSession::GameSceneIndex); }
    // Rooms are roots of the game scene. One that is being destroyed can still be among them, so
    // it is passed over; the result is null before the game scene exists.
    Room* CurrentRoom() {
        engine::Scene* scene = GameScene();
        if (!scene) return nullptr;
        for (engine::SceneObject* root : scene->RootObjects())
            if (Room* room = root->Find<Room>(); room && !root->IsDestroying()) return room;
        return nullptr;
    }
    InterLevelLoadScreen& FadePanel() {
        // The argument has to be true because the panel is also looked up while it is switched
        // off, as after the reveal. MainCanvas is not checked for null, so call this only once the
        // game scene is loaded.
        return *Running().scenes.FindObject("MainCanvas")->FindBelow<InterLevelLoadScreen>(true);
    }
    // Gives false while there is no avatar yet, so a test can poll it from the very start.
    bool AvatarMayMove() {
        const engine::SceneObject* avatar = Running().scenes.FindObject("Avatar");
        const auto* move = avatar ? avatar->Find<CharacterMoveController>() : nullptr;
        return move && move->IsLive();
    }
    // Game time since the game scene was built.
    double SinceGameLoaded() { return runner.GetEngine().clock.time - gameLoadedAt; }

    std::filesystem::path folder;
    std::shared_ptr<ReadyAdvertising> advertising = std::make_shared<ReadyAdvertising>();
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::NullTextureStore textures;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<app::GameSession> session;
    // Stays 0 until a test sets it on the frame that builds the game scene; before that,
    // SinceGameLoaded counts from the clock's own zero.
    double gameLoadedAt = 0.0;
};

TEST_F(StartupTest, OpensOnTheLoadingSceneRevealsRoom0BehindItAndHandsOverAtTwoAndAHalfSeconds) {
    ASSERT_TRUE(session->Start());
    EXPECT_EQ(Running().scenes.ActiveScene()->Name(), "Loading");
    runner.RunFrames(1);
    EXPECT_EQ(GameScene(), nullptr) << "the first frame is the loading picture's alone";
    runner.RunFrames(1);
    ASSERT_NE(GameScene(), nullptr);
    gameLoadedAt = Running().clock.time;
    EXPECT_EQ(Running().scenes.ActiveScene(), GameScene());
    EXPECT_EQ(advertising->initialized, 1);

    runner.RunFrames(1);
    ASSERT_NE(CurrentRoom(), nullptr) << "the pipeline's first frame made room 0 in the game scene";
    EXPECT_TRUE(LoadingSceneLoaded());

    // The reveal's fade-out ends with the avatar's movement switched on.
    ASSERT_TRUE(runner.RunUntil([&] { return FadePanel().fadeOutCount == 1; }, 120));
    EXPECT_LT(SinceGameLoaded(), 1.3);
    EXPECT_TRUE(LoadingSceneLoaded()) << "room 0 is revealed while the loading scene is still there";
    EXPECT_TRUE(AvatarMayMove());
    EXPECT_FALSE(FadePanel().Object().IsActivated());

    ASSERT_TRUE(runner.RunUntil([&] { return FadePanel().Object().IsActivated(); }, 120));
    // The tolerance of 0.02 s is a little more than one frame at 60 per second (0.0167 s), so the
    // fade may land one frame off but not two.
    EXPECT_NEAR(SinceGameLoaded(), 2.0, 0.02) << "the panel fades in at 2 s";
    ASSERT_TRUE(runner.RunUntil([&] { return !LoadingSceneLoaded(); }, 60));
    EXPECT_NEAR(SinceGameLoaded(), 2.5, 0.02) << "and the loading scene goes once it fades out, at 2.5 s";
    EXPECT_EQ(Running().scenes.SceneCount(), 1);
    EXPECT_NE(CurrentRoom(), nullptr) << "the room lives on in the game scene";

    // The hand-over's fade-out is the second one: the first advert comes with it.
    EXPECT_EQ(advertising->shown, 0);
    ASSERT_TRUE(runner.RunUntil([&] { return !FadePanel().Object().IsActivated(); }, 60));
    EXPECT_EQ(advertising->shown, 1);
    // The count stood at 1 after the reveal. The fade-out that shows the advert leaves it at 0 and
    // not 2, so the counting towards the next advert starts over.
    EXPECT_EQ(FadePanel().fadeOutCount, 0);
    EXPECT_TRUE(AvatarMayMove());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
    EXPECT_FALSE(log.Contains("Setting Quality Preset")) << "a steady 60 frames per second keeps tier 1";
}

// Keys held from the start move nothing the player cannot see: the avatar stays put under the
// loading picture, which no finger gets through either, and walks as the picture goes (the fade
// panel over the hand-over lets fingers through, and so the keys).
TEST_F(StartupTest, KeysHeldUnderTheLoadingPictureMoveTheAvatarOnlyOnceItIsGone) {
    ASSERT_TRUE(session->Start());
    // Set before the game scene exists and never released, so the same held key is tested both
    // under the picture and after it.
    runner.SetAxes(1, 0);
    // Waits until movement is switched on. Otherwise the avatar would stand still merely because
    // it is disabled, and the check below would prove nothing about the picture.
    ASSERT_TRUE(runner.RunUntil([&] { return AvatarMayMove(); }, 240));
    const engine::SceneObject* avatar = Running().scenes.FindObject("Avatar");
    ASSERT_NE(avatar, nullptr);
    // A copy, not a reference, so it keeps the starting place while the avatar moves.
    const glm::vec3 start = avatar->GetTransform().Position();
    ASSERT_TRUE(runner.RunUntil([&] { return !LoadingSceneLoaded(); }, 240));
    // Compared exactly, with no tolerance: even one frame of steering under the picture fails the
    // test.
    EXPECT_EQ(avatar->GetTransform().Position(), start) << "moved under the loading picture";
    // Thirty frames are half a second. At the 6 units a second that the Moss steering assumes for
    // the avatar, that is about 3 units, well beyond the 0.5 asked for.
    runner.RunFrames(30);
    EXPECT_GT(avatar->GetTransform().Position().x - start.x, 0.5f) << "the keys steer once the room is shown";
}

}  // namespace
