/*
 * Checks the loading scene's whole run: it shows alone for a frame, loads the game scene beside
 * itself and makes that active, dips the game's fade panel, then unloads itself, scrolling its
 * images meanwhile. The fixture registers both scenes as builder functions that run when a scene
 * is loaded and leave pointers to the parts the tests read. Options such as speed, withCanvas and
 * panelInactive are read inside those builders, so a test sets them before Open. A parameterised
 * fixture on top of it checks the scrolling alone.
 */
#include "Scripts/LoadscreenScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/InterLevelLoadScreen.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Advertising.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"

namespace {

// Never has an advert ready; what matters here is how often Initialize is called.
class CountingAdvertising : public engine::Advertising {
public:
    void Initialize() override { ++initialized; }
    bool IsInterstitialReady() const override { return false; }
    void ShowInterstitial() override {}
    int initialized = 0;
};

// What the game scene's objects saw when they had their first frame.
struct GameSceneProbe final : engine::Component {
    // Static because the tests hold no pointer to the probe that BuildGame makes. It outlives a
    // test, so the fixture's constructor clears it.
    static inline std::string activeSceneAtFirstFrame;
    void OnFirstFrame() override { activeSceneAtFirstFrame = GetEngine().scenes.ActiveScene()->Name(); }
};

// The two scenes of the game in code: the loading scene with its scrolling image, and a game scene
// whose canvas holds the fade panel (it may be left out, or start inactive).
class LoadscreenSceneTest : public ::testing::Test {
protected:
    LoadscreenSceneTest() {
        engine::Advertising::Install(advertising);
        GameSceneProbe::activeSceneAtFirstFrame.clear();
        // The position in this list is the scene's build index, so the order has to agree with
        // LoadingSceneIndex and GameSceneIndex.
        engine.scenes.SetBuildList({{"Loading", [this](engine::Scene& s) { BuildLoading(s); }},
                                    {"Game", [this](engine::Scene& s) { BuildGame(s); }}});
    }
    ~LoadscreenSceneTest() override { engine::Advertising::Install(nullptr); }

    void BuildLoading(engine::Scene& s) {
        engine::SceneObject& root = s.CreateObject("Startup");
        engine::TextureImage& image = s.CreateObject("Band", &root.GetTransform()).Add<engine::TextureImage>();
        // Four different values, so that a change to the wrong field shows; y starts at 0.5, the
        // base of the expected scroll results.
        image.SetUvRect({0.25f, 0.5f, 4.0f, 2.0f});
        loadscreen = &root.Add<LoadscreenScene>();
        loadscreen->images = {engine::Handle<engine::TextureImage>(&image)};
        loadscreen->speed = speed;
    }
    void BuildGame(engine::Scene& s) {
        s.CreateObject("Probe").Add<GameSceneProbe>();
        // The probe is made before this return, so the game scene has it even without a canvas.
        if (!withCanvas) return;
        engine::SceneObject& canvas = s.CreateObject("MainCanvas");
        engine::SceneObject& panel = s.CreateObject("FadePanel", &canvas.GetTransform());
        group = &panel.Add<engine::Group>();
        group->SetAlpha(0.0f);  // as the game's first reveal leaves it
        screen = &panel.Add<InterLevelLoadScreen>();
        screen->canvasGroup = group;
        screen->fadeTime = 0.4f;
        // Comes last, so the panel is switched off with its group and screen already in place.
        if (panelInactive) panel.Activate(false);
    }

    void Open() { engine.scenes.Load(LoadscreenScene::LoadingSceneIndex); }
    bool LoadingSceneLoaded() const { return engine.scenes.FindByBuildIndex(LoadscreenScene::LoadingSceneIndex); }
    engine::Scene* GameScene() const { return engine.scenes.FindByBuildIndex(LoadscreenScene::GameSceneIndex); }
    // Seconds of game time since the game scene was built (it is, at the end of the second frame).
    void RunUntilAfterLoad(float seconds) {
        runner.RunFrames(2);
        runner.RunSeconds(seconds);
    }

    float speed = 0.0f;
    bool withCanvas = true;
    bool panelInactive = false;
    std::shared_ptr<CountingAdvertising> advertising = std::make_shared<CountingAdvertising>();
    // Declared ahead of the runner, so messages are captured from before the engine exists. The
    // runner in turn precedes the engine reference and the tween system, which are initialised
    // from it.
    engine::LogCapture log;
    engine::HeadlessRunner runner;
    // Shares its name with the namespace. In front of :: the language looks up only namespaces,
    // types and templates, so engine::TweenSystem below still means the namespace.
    engine::Engine& engine = runner.GetEngine();
    engine::TweenSystem tweens{engine};
    LoadscreenScene* loadscreen = nullptr;
    InterLevelLoadScreen* screen = nullptr;
    engine::Group* group = nullptr;
};

TEST_F(LoadscreenSceneTest, LoadsTheGameSceneBesideItselfAfterItsFirstFrameAndMakesItActiveAtOnce) {
    Open();
    // The game scene is requested after this frame and is there by the end of the next one.
    runner.RunFrames(1);
    EXPECT_EQ(engine.scenes.SceneCount(), 1) << "the first frame shows the loading picture alone";
    EXPECT_EQ(advertising->initialized, 0);
    runner.RunFrames(1);
    ASSERT_NE(GameScene(), nullptr);
    EXPECT_TRUE(LoadingSceneLoaded());
    EXPECT_EQ(engine.scenes.ActiveScene(), GameScene());
    EXPECT_EQ(advertising->initialized, 1) << "initialised, nothing waits for it";
    runner.RunFrames(1);
    EXPECT_EQ(GameSceneProbe::activeSceneAtFirstFrame, "Game") << "what the game makes on its first frame is its own";
}

TEST_F(LoadscreenSceneTest, DipsTheFadePanelAtTwoSecondsAndUnloadsItselfOnlyAtTwoAndAHalf) {
    Open();
    // With a fade time of 0.4 s, the fade-in runs from 2.0 to 2.4 s and the fade-out from 2.5 to
    // 2.9 s. The checks sit 0.05 s to either side of 2.0 and 2.5.
    RunUntilAfterLoad(1.95f);
    EXPECT_TRUE(LoadingSceneLoaded());
    EXPECT_EQ(group->Alpha(), 0.0f) << "not faded in yet";
    runner.RunSeconds(0.1f);  // 2.05 s
    EXPECT_TRUE(screen->Object().IsActivated());
    EXPECT_GT(group->Alpha(), 0.0f) << "fading in";
    runner.RunSeconds(0.4f);  // 2.45 s
    EXPECT_TRUE(LoadingSceneLoaded());
    EXPECT_EQ(screen->fadeOutCount, 0);
    runner.RunSeconds(0.1f);  // 2.55 s
    EXPECT_FALSE(LoadingSceneLoaded()) << "unloaded once the fade-out has begun";
    EXPECT_EQ(engine.scenes.SceneCount(), 1);
    EXPECT_EQ(engine.scenes.ActiveScene(), GameScene());
    // The panel belongs to the game scene, so unloading the loading scene does not cut its fade
    // short.
    EXPECT_TRUE(screen->Object().IsActivated()) << "the fade-out runs on";
    runner.RunSeconds(0.5f);
    EXPECT_FALSE(screen->Object().IsActivated());
    EXPECT_EQ(screen->fadeOutCount, 1) << "it counts toward the next advert like any fade-out";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(LoadscreenSceneTest, FindsAnInactiveFadePanelAndShowsIt) {
    panelInactive = true;
    Open();
    RunUntilAfterLoad(2.05f);
    EXPECT_TRUE(screen->Object().IsActivated());
    EXPECT_GT(group->Alpha(), 0.0f);
    // Reaches 3.05 s, past the end of the fade-out at 2.9 s, where it is counted.
    runner.RunSeconds(1.0f);
    EXPECT_EQ(screen->fadeOutCount, 1);
    EXPECT_FALSE(LoadingSceneLoaded());
}

TEST_F(LoadscreenSceneTest, WithoutAMainCanvasItStillWaitsAndUnloadsItself) {
    withCanvas = false;
    Open();
    // The unload keeps to the same 2.5 s with no panel to fade: still loaded at 2.45 s, gone at
    // 2.55 s.
    RunUntilAfterLoad(2.45f);
    EXPECT_TRUE(LoadingSceneLoaded());
    runner.RunSeconds(0.1f);
    EXPECT_FALSE(LoadingSceneLoaded());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// One scroll case: expectedY is 0.5 + speed × timeScale × seconds, so 0.5 at half time scale for 2
// s gives 0.5 + 0.5 = 1.0.
struct Scroll {
    float speed;
    float timeScale;
    float seconds;   // of real time
    float expectedY;  // from 0.5
};

// Takes the scenes from the first base and the case from the second.
class LoadscreenScrollTest : public LoadscreenSceneTest, public ::testing::WithParamInterface<Scroll> {};

// The rectangle moves by speed × scaled time, is never wrapped back, and only its y changes.
TEST_P(LoadscreenScrollTest, MovesTheImagesTextureRectanglesUpBySpeed) {
    const Scroll& c = GetParam();
    speed = c.speed;
    withCanvas = false;
    Open();
    // Set before the first frame runs, so the whole run is scaled alike.
    runner.GetClock().timeScale = c.timeScale;
    // Open has built the loading scene by the time it returns, so loadscreen is already set
    // although no frame has run.
    engine::TextureImage& image = *loadscreen->images[0];
    // The cases run for 2 s at most, which ends before the loading scene unloads and takes the
    // image with it.
    runner.RunSeconds(c.seconds);
    // The offset is summed over many frames, hence the tolerance; the other three fields are never
    // written and have to match exactly.
    EXPECT_NEAR(image.UvRect().y, c.expectedY, 1e-3f);
    EXPECT_EQ(image.UvRect().x, 0.25f);
    EXPECT_EQ(image.UvRect().width, 4.0f);
    EXPECT_EQ(image.UvRect().height, 2.0f);
}

INSTANTIATE_TEST_SUITE_P(LoadscreenScene, LoadscreenScrollTest,
                         ::testing::Values(Scroll{0.0f, 1.0f, 2.0f, 0.5f},    // still
                                           Scroll{0.5f, 1.0f, 2.0f, 1.5f},    // past 1: not wrapped
                                           Scroll{0.5f, 0.5f, 2.0f, 1.0f},    // scaled time
                                           Scroll{-0.25f, 1.0f, 1.0f, 0.25f}  // down
                                           ));

}  // namespace
