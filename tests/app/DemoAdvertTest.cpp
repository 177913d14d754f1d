// The local provider's demonstration advert in the shipped scenes, headless: it comes with the
// second completed fade-out (the hand-over from the loading scene), over everything, and only in
// demonstration mode.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "Scripts/CharacterMoveController.h"
#include "Scripts/InterLevelLoadScreen.h"
#include "Scripts/UI/AdvertPanel.h"
#include "Scripts/UI/Settings.h"
#include "app/GameSession.h"
#include "tests/app/ContentFolder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"
#include "engine/platform/Keys.h"
#include "engine/render/NullTextureStore.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"

namespace {

using app_testing::ContentFolder;

class DemoAdvertTest : public ::testing::Test {
protected:
    // Window pixels of the 540 × 960 screen (the canvases are drawn at half their 1080 × 1920).
    static constexpr glm::vec2 CloseControl{467, 182};
    static constexpr glm::vec2 SettingsButton{55, 55};
    static constexpr glm::vec2 StickArea{270, 800};

    DemoAdvertTest() : folder(std::filesystem::temp_directory_path() / ("sawrooms-advert-" + std::to_string(::getpid()))) {
        std::filesystem::remove_all(folder);
    }
    ~DemoAdvertTest() override {
        session.reset();
        store.reset();
        engine::Advertising::Install(nullptr);
        std::filesystem::remove_all(folder);
    }

    // The game as `sawrooms [--demo-adverts]` starts it: from the loading scene.
    void Start(bool demonstrationMode) {
        advertising = std::make_shared<engine::LocalAdvertising>(demonstrationMode);
        engine::Advertising::Install(advertising);
        store = std::make_unique<engine::KeyValueStore>(folder);
        session = std::make_unique<app::GameSession>(Running(), ContentFolder(), *store, &textures);
        ASSERT_TRUE(session->Start());
        runner.SetInputScript([this](uint64_t, engine::Input& input) {
            input.pointerEvents.insert(input.pointerEvents.end(), pointers.begin(), pointers.end());
            input.keysPressed.insert(input.keysPressed.end(), keys.begin(), keys.end());
            pointers.clear();
            keys.clear();
        });
        // The game scene comes in the second frame; its fade panel is there from then on.
        runner.RunFrames(2);
    }

    engine::Engine& Running() { return runner.GetEngine(); }
    engine::SceneObject& Find(const char* name) { return *Running().scenes.FindObject(name); }
    InterLevelLoadScreen& FadePanel() { return *Find("MainCanvas").FindBelow<InterLevelLoadScreen>(true); }
    UI::AdvertPanel& Advert() { return *Find("AdvertCanvas").Find<UI::AdvertPanel>(); }
    bool PanelShown() { return Running().scenes.FindObject("Advert") != nullptr; }
    bool CloseOffered() {
        const engine::Button* close = Advert().closeButton.Get();
        return PanelShown() && close && close->Responds();
    }
    float Scale() { return runner.GetClock().timeScale; }
    void Tap(glm::vec2 at, int finger = 0) {
        pointers.push_back({finger, engine::PointerPhase::Down, at});
        runner.RunFrames(1);
        pointers.push_back({finger, engine::PointerPhase::Up, at});
        runner.RunFrames(1);
    }
    // The first fade-out (the reveal of room 0) shows nothing; the second (the hand-over, 2.5 s
    // after the game scene came) asks for the advert, and the count starts over at 0.
    void RunPastTheSecondFadeOut() {
        ASSERT_TRUE(runner.RunUntil([&] { return FadePanel().fadeOutCount == 1; }, 240));
        EXPECT_FALSE(PanelShown());
        EXPECT_EQ(advertising->ShownCount(), 0);
        ASSERT_TRUE(runner.RunUntil([&] { return FadePanel().fadeOutCount == 0; }, 240));
        EXPECT_FALSE(FadePanel().Object().IsActivated()) << "the fade-out completed";
    }

    std::filesystem::path folder;
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    engine::NullTextureStore textures;
    std::shared_ptr<engine::LocalAdvertising> advertising;
    std::unique_ptr<engine::KeyValueStore> store;
    std::unique_ptr<app::GameSession> session;
    std::vector<engine::PointerEvent> pointers;
    std::vector<int> keys;
};

TEST_F(DemoAdvertTest, ItsCanvasSortsAboveEveryOtherCanvasOfTheGame) {
    Start(true);
    int highest = 0;
    const engine::Canvas* advertCanvas = Find("AdvertCanvas").Find<engine::Canvas>();
    ASSERT_NE(advertCanvas, nullptr);
    for (const engine::Canvas* canvas : session->Ui().Canvases())
        if (canvas != advertCanvas) highest = std::max(highest, canvas->SortOrder());
    EXPECT_GE(highest, 20) << "the settings window's canvas is among them";
    EXPECT_GT(advertCanvas->SortOrder(), highest);
}

TEST_F(DemoAdvertTest, TheSecondFadeOutShowsItAndItClosesAfterItsCountdown) {
    Start(true);
    RunPastTheSecondFadeOut();
    EXPECT_EQ(advertising->ShownCount(), 1);
    EXPECT_TRUE(PanelShown()) << "in the frame of the fade-out that asked for it";
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_TRUE(log.Contains("Showing a demonstration interstitial"));

    // Under it: neither the settings button nor the stick takes a touch, and Esc opens no window
    // that would be hidden under it (and resume the game on closing).
    Tap(SettingsButton);
    keys.push_back(engine::Key::Escape);
    runner.RunFrames(1);
    EXPECT_FALSE(Find("Settings").Find<UI::Settings>()->IsShown());
    pointers.push_back({1, engine::PointerPhase::Down, StickArea});
    runner.RunFrames(1);
    EXPECT_FALSE(Find("Joystick").Find<engine::Joystick>()->IsHeld());
    pointers.push_back({1, engine::PointerPhase::Up, StickArea});

    runner.RunSeconds(2.5f);
    EXPECT_FALSE(CloseOffered()) << "not during the countdown";
    Tap(CloseControl);
    EXPECT_TRUE(PanelShown());
    runner.RunSeconds(0.6f);
    ASSERT_TRUE(CloseOffered()) << "after 3 s";
    Tap(CloseControl);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_FALSE(advertising->IsInterstitialShowing());

    pointers.push_back({2, engine::PointerPhase::Down, StickArea});
    runner.RunFrames(1);
    EXPECT_TRUE(Find("Joystick").Find<engine::Joystick>()->IsHeld()) << "the room takes touches again";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(DemoAdvertTest, WithoutDemonstrationModeNothingShows) {
    Start(false);
    RunPastTheSecondFadeOut();
    runner.RunSeconds(1.0f);
    EXPECT_EQ(advertising->ShownCount(), 0);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1.0f);
    Tap(SettingsButton);
    EXPECT_TRUE(Find("Settings").Find<UI::Settings>()->IsShown()) << "the game takes touches as ever";
}

}  // namespace
