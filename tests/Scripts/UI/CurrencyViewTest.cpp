#include "Scripts/UI/CurrencyView.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/tween/TweenComponent.h"
#include "engine/tween/Tweens.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Label.h"

namespace {

using UI::CurrencyView;

// Stands for the scene-configured punch of the pill.
class AttentionTween : public engine::TweenComponent {
protected:
    engine::Tween Build() override {
        return engine::Tweens::CallLater(0.25f, [] {});
    }
};

class CurrencyViewTest : public ::testing::Test {
protected:
    static constexpr float Frame = 1.0f / 60.0f;

    CurrencyViewTest() {
        wallet.AddCurrencyNoSave(100);
        engine::SceneObject& object = scene.CreateObject("Currency");
        object.Activate(false);  // fields and injection first, as a scene load does
        view = &object.Add<CurrencyView>();
        amount = &scene.CreateObject("Amount", &object.GetTransform()).Add<engine::Label>();
        shadow = &scene.CreateObject("Shadow", &object.GetTransform()).Add<engine::Label>();
        attention = &object.Add<AttentionTween>();
        attention->autoPlay = false;
        view->amount = amount;
        view->a2 = shadow;
        view->tween = attention;
        view->Inject(&wallet);
        object.Activate(true);
    }

    // What the labels show each frame for a while; fails when they ever disagree.
    std::vector<int> Watch(float seconds) {
        std::vector<int> shown;
        for (int i = 0; i < static_cast<int>(seconds / Frame + 0.5f); ++i) {
            runner.RunFrames(1);
            EXPECT_EQ(amount->Text(), shadow->Text());
            shown.push_back(std::atoi(amount->Text().c_str()));
        }
        return shown;
    }

    // Outlives the scene, as the composition root's bound wallet does.
    Quarnel::CurrencyHolder::CurrencyHolder wallet;
    engine::LogCapture log;
    engine::HeadlessRunner runner{Frame};
    engine::TweenSystem tweens{runner.GetEngine()};
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    CurrencyView* view = nullptr;
    engine::Label* amount = nullptr;
    engine::Label* shadow = nullptr;
    AttentionTween* attention = nullptr;
};

TEST_F(CurrencyViewTest, ShowsTheBalanceAtCreation) {
    EXPECT_EQ(amount->Text(), "100");
    EXPECT_EQ(shadow->Text(), "100");
    EXPECT_FLOAT_EQ(view->curValue, 100.0f);
}

TEST_F(CurrencyViewTest, CountsUpAndDownOverOneSecondWithTheAttentionTween) {
    struct Case {
        int change;
        int end;
    } cases[] = {{30, 130}, {-50, 80}};
    int start = 100;
    for (const Case& c : cases) {
        wallet.AddCurrencyNoSave(c.change);  // the event passes the new total
        EXPECT_TRUE(attention->IsPlaying());
        std::vector<int> shown = Watch(1.0f);
        EXPECT_EQ(shown.back(), c.end);
        // Whole numbers are cut towards zero, so only a rise is still short of its total a frame
        // before the second is out.
        if (c.change > 0) {
            EXPECT_LT(shown[shown.size() - 2], c.end);
        }
        int intermediate = 0;
        for (int v : shown) {
            EXPECT_GE(v, std::min(start, c.end));
            EXPECT_LE(v, std::max(start, c.end));
            intermediate += (v != start && v != c.end) ? 1 : 0;
        }
        EXPECT_GT(intermediate, 5);
        // Monotonic towards the new total.
        for (std::size_t i = 1; i < shown.size(); ++i)
            EXPECT_TRUE(c.change > 0 ? shown[i] >= shown[i - 1] : shown[i] <= shown[i - 1]);
        start = c.end;
    }
}

TEST_F(CurrencyViewTest, TwoChangesWithinASecondEndOnTheLatestTotal) {
    wallet.AddCurrencyNoSave(-90);  // a purchase
    Watch(0.4f);
    wallet.AddCurrencyNoSave(10);  // a chest
    std::vector<int> shown = Watch(1.1f);
    EXPECT_EQ(shown.back(), 20);
    EXPECT_EQ(amount->Text(), "20");
}

TEST_F(CurrencyViewTest, StopsListeningWhenDestroyed) {
    engine::Destroy(view->Object());
    runner.RunFrames(1);
    EXPECT_FALSE(wallet.CurrencyChange.HasSubscribers());
}

TEST_F(CurrencyViewTest, WithoutAWalletItSaysSo) {
    engine::SceneObject& object = scene.CreateObject("Bare");
    object.Activate(false);
    object.Add<CurrencyView>();
    object.Activate(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no wallet injected"));
}

}  // namespace
