/*
 * Tests the panel that covers the game while an advert shows: it pauses time, counts down from
 * three, offers a close control and then gives back time and touches. The fixture builds two
 * canvases, installs a provider and drives both with frames and simulated touches. Showing an
 * advert goes through the provider, whose event opens the panel. The panel closes through its
 * button, because the provider stopped showing, or because it was destroyed. A provider must be
 * installed before the panel is built.
 */
#include "Scripts/UI/AdvertPanel.h"

#include <memory>
#include <string>

#include "engine/core/Lifecycle.h"
#include "engine/services/Advertising.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Label.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

using engine::PointerPhase;

// A provider the test opens and closes itself, as a network's SDK would.
class ScriptedAdvertising final : public engine::Advertising {
public:
    void Initialize() override {}
    // Ready is simply the opposite of showing, so no second advert is offered while one is up.
    bool IsInterstitialReady() const override { return !showing; }
    void ShowInterstitial() override {
        // Set before the event, so a listener that asks whether an advert is showing gets true.
        showing = true;
        InterstitialShown.Invoke();
    }
    bool IsInterstitialShowing() const override { return showing; }
    void CloseInterstitial() override {
        // Counts calls to this method, which lets a test tell a close asked for by the panel from
        // one the provider made by itself.
        ++closedByPlayer;
        showing = false;
    }
    // Public so that a test can end the advert by clearing it, without an event and without
    // CloseInterstitial.
    bool showing = false;
    int closedByPlayer = 0;
};

// The world's interface (a button over the upper half, the stick in the lower) on one canvas, and the
// advert's panel on one sorting above it: an opaque touch-eating backdrop, the countdown and the
// close control (a 110 × 110 canvas-unit button at the top right).
class AdvertPanelTest : public engine::testing::UiFixture {
protected:
    // Screen pixels are half of canvas units here. The control starts at (880, 310) and is 110
    // wide and high, so its centre is (935, 365), which gives about (467, 182). The same point
    // also lies over the world button, which spans 1080 by 900 units from the corner.
    static constexpr glm::vec2 CloseAt{467, 182};  // screen pixels of the close control's centre
    static constexpr glm::vec2 StickAt{270, 800};
    static constexpr glm::vec2 WorldAt{270, 200};

    AdvertPanelTest() { engine::Advertising::Install(demo); }
    // Removes the provider again, so it does not stay installed for the next test.
    ~AdvertPanelTest() override { engine::Advertising::Install(nullptr); }

    UI::AdvertPanel& MakePanel() {
        engine::Lifecycle& lifecycle = runner.GetEngine().lifecycle;
        // The batch spans the whole build, so the panel component has all its references before
        // the batch ends.
        lifecycle.BeginBatch();
        engine::SceneObject& hud = MakeCanvas("Hud", 0);
        worldButton = &MakeBox(hud, "World", {0, 0}, {1080, 900}).Add<engine::Button>();
        worldButton->clicked.Listen(*worldButton, "Count", [this](engine::EngineObject&) { ++worldClicks; });
        stick = &MakeBox(hud, "Joystick", {0, 1000}, {1080, 920}).Add<engine::Joystick>();

        engine::SceneObject& root = MakeCanvas("AdvertCanvas", 30);
        panelObject = &MakeRect(root, "Advert", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        panelObject->Add<engine::Image>().SetBlocksTouches(true);
        // The backdrop and its children start hidden. The close control is also switched off on
        // its own below, since showing the backdrop must not offer it yet.
        panelObject->Activate(false);
        countdown = &MakeBox(*panelObject, "Countdown", {160, 1390}, {760, 80}).Add<engine::Label>();
        engine::SceneObject& close = MakeBox(*panelObject, "Close", {880, 310}, {110, 110});
        closeButton = &close.Add<engine::Button>();
        close.Activate(false);
        // The component sits on the canvas root and not on the object it hides, so hiding the
        // panel does not switch the component off with it.
        panel = &root.Add<UI::AdvertPanel>();
        panel->panel = panelObject;
        panel->countdown = countdown;
        panel->closeButton = closeButton;
        panel->joystick = stick;
        closeButton->clicked.Listen(*panel, "Close", [this](engine::EngineObject&) { panel->Close(); });
        lifecycle.EndBatch();
        runner.RunFrames(1);
        return *panel;
    }

    bool PanelShown() const { return panelObject->IsActivated(); }
    // Being visible is not enough: the button must also respond to a press.
    bool CloseOffered() const { return closeButton->Object().IsActivated() && closeButton->Responds(); }
    float Scale() { return runner.GetClock().timeScale; }
    // Returns void because a failed ASSERT leaves the function with a plain return. It uses the
    // default provider, so a test that installs another one has to show its advert directly.
    void ShowAdvert() {
        demo->Initialize();
        ASSERT_TRUE(demo->IsInterstitialReady());
        demo->ShowInterstitial();
    }

    std::shared_ptr<engine::LocalAdvertising> demo = std::make_shared<engine::LocalAdvertising>(true);
    UI::AdvertPanel* panel = nullptr;
    engine::SceneObject* panelObject = nullptr;
    engine::Label* countdown = nullptr;
    engine::Button* closeButton = nullptr;
    engine::Button* worldButton = nullptr;
    engine::Joystick* stick = nullptr;
    int worldClicks = 0;
};

TEST_F(AdvertPanelTest, NothingShowsUntilTheProviderShowsAnAdvert) {
    MakePanel();
    runner.RunSeconds(1.0f);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Scale(), 1.0f);
    Tap(WorldAt);
    EXPECT_EQ(worldClicks, 1) << "the world takes touches while no advert shows";
}

TEST_F(AdvertPanelTest, AShownAdvertPausesTheGameAndCountsDownInRealTimeBeforeItCanBeClosed) {
    MakePanel();
    // A value other than 1 proves that the earlier scale is restored, and not simply reset to
    // normal speed.
    runner.GetClock().timeScale = 0.5f;  // whatever the game ran at is given back
    ShowAdvert();
    EXPECT_TRUE(PanelShown()) << "on the screen in the frame the advert was shown";
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_EQ(countdown->Text(), "You can close it in 3");
    EXPECT_TRUE(countdown->Object().IsActivated());
    EXPECT_FALSE(CloseOffered());

    struct Step {
        float after;  // real seconds since the advert was shown
        const char* text;
        bool closable;
    };
    // The text follows the seconds left, rounded up: at 1.5 s there are 1.5 left, shown as 2, and
    // at 2.95 s the last 0.05 still shows 1. The final step has no text because the label is
    // hidden by then.
    const Step steps[] = {{0.5f, "You can close it in 3", false},
                          {1.5f, "You can close it in 2", false},
                          {2.95f, "You can close it in 1", false},
                          {3.05f, nullptr, true}};
    float elapsed = 0.0f;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.after);
        // The times count from the start of the advert, but RunSeconds moves on from now, so the
        // difference is run: 0.5, then 1.0, 1.45 and 0.1 seconds.
        runner.RunSeconds(step.after - elapsed);
        elapsed = step.after;
        EXPECT_EQ(CloseOffered(), step.closable);
        EXPECT_EQ(countdown->Object().IsActivated(), !step.closable);
        if (step.text) {
            EXPECT_EQ(countdown->Text(), step.text);
        }
        EXPECT_EQ(Scale(), 0.0f) << "time scale 0 does not hold the countdown up";
    }
    Tap(CloseAt);
    EXPECT_FALSE(PanelShown());
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Scale(), 0.5f);
    EXPECT_FALSE(demo->IsInterstitialShowing());
    EXPECT_TRUE(demo->IsInterstitialReady()) << "the next request can show another";
}

TEST_F(AdvertPanelTest, TheCloseControlIsDeadDuringTheCountdown) {
    MakePanel();
    ShowAdvert();
    runner.RunSeconds(1.0f);
    Tap(CloseAt);
    EXPECT_TRUE(PanelShown());
    EXPECT_TRUE(demo->IsInterstitialShowing());
}

TEST_F(AdvertPanelTest, TouchesUnderItReachNothingAndAFingerOnTheStickIsLetGo) {
    MakePanel();
    Touch(1, PointerPhase::Down, StickAt);
    runner.RunFrames(1);
    ASSERT_TRUE(stick->IsHeld());
    ShowAdvert();
    // No frame has run since the advert was shown, so the stick must be released while the shown
    // event is being handled.
    EXPECT_FALSE(stick->IsHeld()) << "a finger steering when the advert came steers no more";
    Touch(1, PointerPhase::Move, StickAt + glm::vec2(80, -80));
    Touch(1, PointerPhase::Up, StickAt + glm::vec2(80, -80));
    // A new finger, so this checks that a fresh press is refused as well as the old one being
    // dropped.
    Touch(2, PointerPhase::Down, StickAt);
    runner.RunFrames(1);
    EXPECT_FALSE(stick->IsHeld());
    Touch(2, PointerPhase::Up, StickAt);
    Tap(WorldAt);
    // The world button lies under this point too, so the zero count also shows that a tap on the
    // hidden close control does not fall through to it.
    Tap(CloseAt);  // where the close control will be, during the countdown
    EXPECT_EQ(worldClicks, 0);

    // Frames already run since the advert appeared add to these three seconds, which takes the
    // countdown past its end.
    runner.RunSeconds(3.0f);
    Tap(CloseAt);
    ASSERT_FALSE(PanelShown());
    EXPECT_TRUE(stick->Enabled()) << "the stick is given back";
    Touch(3, PointerPhase::Down, StickAt);
    runner.RunFrames(1);
    EXPECT_TRUE(stick->IsHeld());
    Touch(3, PointerPhase::Up, StickAt);
    Tap(WorldAt);
    EXPECT_EQ(worldClicks, 1) << "and the world takes touches again";
}

TEST_F(AdvertPanelTest, AnAdvertItsProviderClosesHidesThePanelAndResumesTheGame) {
    auto scripted = std::make_shared<ScriptedAdvertising>();
    // Replaces the fixture's provider before the panel is built, so the panel works with this one
    // from the start.
    engine::Advertising::Install(scripted);
    MakePanel();
    scripted->ShowInterstitial();
    ASSERT_TRUE(PanelShown());
    runner.RunFrames(2);
    // No event is raised here, so the panel can learn of the end only by asking the provider
    // during the next frame.
    scripted->showing = false;
    runner.RunFrames(1);
    EXPECT_FALSE(PanelShown());
    EXPECT_EQ(Scale(), 1.0f);
    // The panel must not ask for a close when the provider has already ended the advert.
    EXPECT_EQ(scripted->closedByPlayer, 0);
}

// Nobody would be left to close it: the provider would never have another advert ready and the
// game would stay paused.
TEST_F(AdvertPanelTest, APanelThatGoesAwayWhileShowingClosesTheAdvertAndResumesTheGame) {
    MakePanel();
    ShowAdvert();
    ASSERT_EQ(Scale(), 0.0f);
    // The component's object is the canvas root, so the whole advert canvas goes. The frame that
    // follows lets the destruction finish before the checks.
    engine::Destroy(panel->Object());
    runner.RunFrames(1);
    EXPECT_FALSE(demo->IsInterstitialShowing());
    EXPECT_EQ(Scale(), 1.0f);
    // Shows a second advert with the panel gone. The count reaches 2, one from ShowAdvert and one
    // from here, and a subscription left behind would call into a destroyed panel.
    demo->ShowInterstitial();
    EXPECT_EQ(demo->ShownCount(), 2) << "no longer listened to, and no harm done";
}

}  // namespace
