/*
 * Checks the fade panel between levels: how Show moves the group's alpha, when it calls back, and
 * when a finished fade-out leads to a question for an advert. The callbacks and the advertising
 * double write to one journal, so the tests can compare their order as well as their number. The
 * fixture installs the double, puts group and screen on one panel and sets a fade of one second,
 * which the tests step through with the headless runner.
 */
#include "Scripts/InterLevelLoadScreen.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"
#include "engine/services/Advertising.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Group.h"

namespace {

// Lives outside the fixture so that the const IsInterstitialReady can write to it too. It outlasts
// a single test, which is why the fixture's constructor clears it.
std::vector<std::string> journal;

// An advertising network whose readiness the test sets; notes every question and every advert.
class ScriptedAdvertising : public engine::Advertising {
public:
    void Initialize() override {}
    bool IsInterstitialReady() const override {
        journal.push_back("ready?");
        return ready;
    }
    void ShowInterstitial() override { journal.push_back("advert"); }

    bool ready = false;
};

class InterLevelLoadScreenTest : public ::testing::Test {
protected:
    InterLevelLoadScreenTest() {
        journal.clear();
        engine::Advertising::Install(advertising);
        engine::SceneObject& panel = scene.CreateObject("Fade");
        group = &panel.Add<engine::Group>();
        screen = &panel.Add<InterLevelLoadScreen>();
        screen->canvasGroup = group;
        screen->fadeTime = 1.0f;
    }
    // Takes the double out again, so that it does not stay installed for tests that follow in the
    // same process.
    ~InterLevelLoadScreenTest() override { engine::Advertising::Install(nullptr); }

    std::function<void()> Note(std::string text) {
        return [text] { journal.push_back(text); };
    }
    // Fades the (active) panel out completely, noting "out" from its callback.
    void FadeOut() {
        // A completed fade-out leaves the panel inactive, and fading out an inactive panel does
        // nothing, so repeated calls need this activation first.
        screen->Object().Activate(true);
        screen->Show(false, Note("out"));
        // The extra 0.05 s carries the run past the end of the fade, where the callback comes.
        runner.RunSeconds(screen->fadeTime + 0.05f);
    }

    std::shared_ptr<ScriptedAdvertising> advertising = std::make_shared<ScriptedAdvertising>();
    engine::HeadlessRunner runner;
    engine::TweenSystem tweens{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    engine::Group* group = nullptr;
    InterLevelLoadScreen* screen = nullptr;
};

TEST_F(InterLevelLoadScreenTest, FadingInShowsThePanelFromTransparentAndCallsBackWhenOpaque) {
    screen->Object().Activate(false);
    // Neither end of the fade: reading 0 straight after Show proves that a fade-in restarts from
    // transparent instead of going on from 0.7.
    group->SetAlpha(0.7f);
    screen->Show(true, Note("in"));
    EXPECT_TRUE(screen->Object().IsActivated());
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    runner.RunSeconds(0.5f);
    EXPECT_GT(group->Alpha(), 0.0f);
    EXPECT_LT(group->Alpha(), 1.0f);
    EXPECT_TRUE(journal.empty());
    runner.RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    EXPECT_EQ(journal, std::vector<std::string>{"in"});
    EXPECT_EQ(screen->fadeOutCount, 0);
}

TEST_F(InterLevelLoadScreenTest, FadingOutEndsWithThePanelInactiveAndCounted) {
    group->SetAlpha(0.2f);
    screen->Show(false, Note("out"));
    EXPECT_FLOAT_EQ(group->Alpha(), 1.0f);
    runner.RunSeconds(0.5f);
    EXPECT_TRUE(screen->Object().IsActivated());
    EXPECT_TRUE(journal.empty());
    // 0.5 + 0.55 = 1.05 s, just past the one-second fade.
    runner.RunSeconds(0.55f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.0f);
    EXPECT_FALSE(screen->Object().IsActivated());
    EXPECT_EQ(screen->fadeOutCount, 1);
    EXPECT_EQ(journal, std::vector<std::string>{"out"});  // one fade-out asks for no advert
}

TEST_F(InterLevelLoadScreenTest, AFadeOutOfAnInactivePanelDoesNothingAndNeverCallsBack) {
    screen->Object().Activate(false);
    group->SetAlpha(0.4f);
    screen->Show(false, Note("out"));
    runner.RunSeconds(2.0f);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.4f);
    EXPECT_FALSE(screen->Object().IsActivated());
    EXPECT_EQ(screen->fadeOutCount, 0);
    EXPECT_TRUE(journal.empty());
}

TEST_F(InterLevelLoadScreenTest, EverySecondCompletedFadeOutAsksForAnInterstitialAfterTheCallback) {
    struct Case {
        bool ready;
        std::vector<std::string> afterFour;
    };
    // The second fade-out brings the count to two, which asks and starts it again from zero; the
    // fourth does the same. Each question follows that fade-out's own "out".
    const Case cases[] = {
        {true, {"out", "out", "ready?", "advert", "out", "out", "ready?", "advert"}},
        // None ready: the count still starts again, so the next question comes two fade-outs later.
        {false, {"out", "out", "ready?", "out", "out", "ready?"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ready);
        journal.clear();
        // Both cases run on the same screen, so a leftover count would shift the question to
        // another fade-out.
        screen->fadeOutCount = 0;
        advertising->ready = c.ready;
        for (int i = 0; i < 4; ++i) FadeOut();
        EXPECT_EQ(journal, c.afterFour);
        EXPECT_EQ(screen->fadeOutCount, 0);
    }
}

TEST_F(InterLevelLoadScreenTest, FadeInsDoNotCountTowardsTheAdvert) {
    advertising->ready = true;
    FadeOut();
    // Fades in between the two fade-outs: the count goes 1, 1, then 2, so the advert comes after
    // the second "out". A null callback is accepted.
    screen->Show(true, nullptr);
    runner.RunSeconds(1.1f);
    EXPECT_EQ(screen->fadeOutCount, 1);
    FadeOut();
    EXPECT_EQ(journal, (std::vector<std::string>{"out", "out", "ready?", "advert"}));
}

}  // namespace
