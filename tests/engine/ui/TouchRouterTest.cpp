/*
 * Feeds pointer events to a running interface and checks who gets the finger: a button, a blocking
 * image or the joystick. Touch only queues an event, and the fixture's input script delivers it on
 * the next RunFrames, so state has to be read after a frame has run. Click listeners write button
 * names into one shared list, which tests clear before a step that must start empty. The later
 * tests add canvas order, the pressed scale, one finger against two, and axis input, which steers
 * the stick only where a finger could reach it.
 */
#include "engine/ui/TouchRouter.h"

#include <functional>

#include <gtest/gtest.h>

#include "tests/engine/ui/UiFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"

namespace engine::testing {
namespace {

// Two overlapping 200 × 200 buttons (the later sibling on top) over a full-screen joystick.
class TouchRouting : public UiFixture {
protected:
    // Creation order is sibling order, so the stick lies lowest, then Lower, then Upper. Lower
    // covers canvas (100, 100) to (300, 300) and Upper (200, 200) to (400, 400), which leaves the
    // square from 200 to 300 shared by both.
    TouchRouting() {
        SceneObject& stickArea = MakeRect(canvas, "Joystick", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
        joystick = &stickArea.Add<Joystick>();
        lower = &MakeButton(canvas, "Lower", {100, 100});
        upper = &MakeButton(canvas, "Upper", {200, 200});
    }

    // The listener captures the name as a pointer, not as a copy, so pass a string literal or text
    // that outlives the button.
    Button& MakeButton(SceneObject& parent, const char* name, glm::vec2 topLeft) {
        SceneObject& object = MakeBox(parent, name, topLeft, {200, 200});
        object.Add<Image>();
        Button& button = object.Add<Button>();
        button.clicked.Listen(button, "Count", [this, name](EngineObject&) { clicks.push_back(name); });
        return button;
    }

    // Runs before the constructor body but after the base fixture is built, so the scene exists
    // here and the constructor can already use the canvas as a parent.
    SceneObject& canvas = MakeCanvas();
    Joystick* joystick = nullptr;
    Button* lower = nullptr;
    Button* upper = nullptr;
    // Names in the order the clicks fired; comparing with a one-element list therefore also proves
    // that no second button clicked.
    std::vector<std::string> clicks;

    // Screen pixels (the canvas is drawn at ×0.5).
    static constexpr glm::vec2 kBoth{125, 125};     // canvas (250, 250): inside both buttons
    // Upper starts at canvas 200, so 150 is inside Lower alone.
    static constexpr glm::vec2 kLowerOnly{75, 75};  // canvas (150, 150)
    // Canvas (800, 1400): past both buttons but still on the full-screen stick.
    static constexpr glm::vec2 kNeither{400, 700};
};

// A button that is not interactable or not enabled is passed over, and the finger falls to the
// button underneath instead of being lost.
TEST_F(TouchRouting, TheTopMostRespondingButtonTakesTheTap) {
    struct Case {
        const char* what;
        bool upperInteractable, upperEnabled;
        const char* expected;
    };
    const Case cases[] = {
        {"both respond", true, true, "Upper"},
        {"upper not interactable", false, true, "Lower"},
        {"upper switched off", true, false, "Lower"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both switches are set on every pass, so nothing carries over from the case before.
        upper->interactable = c.upperInteractable;
        upper->SetEnabled(c.upperEnabled);
        clicks.clear();
        Tap(kBoth);
        EXPECT_EQ(clicks, std::vector<std::string>{c.expected});
        EXPECT_FALSE(joystick->IsHeld());
    }
}

TEST_F(TouchRouting, SiblingOrderDecidesWhichButtonIsOnTop) {
    // Moving a button to the end of its parent's children draws it last, on top.
    MoveToEnd(lower->Object());
    // Lower is now the later sibling and wins the shared point that Upper takes in the other
    // tests.
    Tap(kBoth);
    EXPECT_EQ(clicks, std::vector<std::string>{"Lower"});
}

TEST_F(TouchRouting, AClickNeedsTheFingerToComeUpOnTheButton) {
    Touch(0, PointerPhase::Down, kLowerOnly);
    runner.RunFrames(1);
    EXPECT_TRUE(lower->IsPressed());
    EXPECT_TRUE(clicks.empty());

    // Move and release are delivered in the same frame, so they have to be handled in the order
    // they were queued: the finger has left the button before it comes up.
    Touch(0, PointerPhase::Move, kNeither);
    Touch(0, PointerPhase::Up, kNeither);
    runner.RunFrames(1);
    EXPECT_FALSE(lower->IsPressed());
    EXPECT_TRUE(clicks.empty());
    EXPECT_FALSE(joystick->IsHeld()) << "a finger a button took never reaches the joystick";

    // Down and up on it across frames is a click.
    Touch(1, PointerPhase::Down, kLowerOnly);
    runner.RunFrames(1);
    Touch(1, PointerPhase::Up, kLowerOnly);
    runner.RunFrames(1);
    EXPECT_EQ(clicks, std::vector<std::string>{"Lower"});
}

TEST_F(TouchRouting, AButtonSwitchedOffWhilePressedDoesNotClick) {
    Touch(0, PointerPhase::Down, kLowerOnly);
    runner.RunFrames(1);
    // The press began while the button was live. Releasing on the button is not enough: it must
    // still be interactable when the finger comes up.
    lower->interactable = false;
    Touch(0, PointerPhase::Up, kLowerOnly);
    runner.RunFrames(1);
    EXPECT_TRUE(clicks.empty());
    // A direct call is refused as well and reports it by returning false.
    EXPECT_FALSE(lower->Click());
}

TEST_F(TouchRouting, GroupAlphaHidesButtonsFromTouchesOnlyAtZero) {
    SceneObject& panel = MakeRect(canvas, "Panel", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Group& outer = panel.Add<Group>();
    SceneObject& inner = MakeRect(panel, "Inner", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Group& innerGroup = inner.Add<Group>();
    // Covers canvas 600 to 800, clear of Lower and Upper, so a recorded click can only come from
    // this button.
    Button& top = MakeButton(inner, "InGroup", {600, 600});
    (void)top;
    const glm::vec2 onTop{350, 350};  // canvas (700, 700)

    struct Case {
        float outerAlpha, innerAlpha;
        bool clicks;
    };
    // The pair 0.5 and 0.2 is faint but still takes touches, while a zero in either the outer or
    // the inner group is enough to hide the button.
    const Case cases[] = {{1.0f, 1.0f, true}, {0.5f, 0.2f, true}, {0.0f, 1.0f, false}, {1.0f, 0.0f, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.outerAlpha << " x " << c.innerAlpha);
        outer.SetAlpha(c.outerAlpha);
        innerGroup.SetAlpha(c.innerAlpha);
        clicks.clear();
        Touch(0, PointerPhase::Down, onTop);
        runner.RunFrames(1);
        // The finger is still down here, so a visible button shows as pressed; its click is
        // counted after the release below.
        EXPECT_EQ(!clicks.empty() || top.IsPressed(), c.clicks);
        // A hidden button lets the finger through to the joystick.
        EXPECT_EQ(joystick->IsHeld(), !c.clicks);
        // Ends the press or the stick's hold, so the next case starts with no finger down.
        Touch(0, PointerPhase::Up, onTop);
        runner.RunFrames(1);
        EXPECT_EQ(clicks.size(), c.clicks ? 1u : 0u);
    }
}

TEST_F(TouchRouting, ATouchBlockingImageSwallowsTouchesBelowIt) {
    // Made after the two buttons, so it lies above them, while the Close button is its child and
    // lies above it in turn.
    SceneObject& backdrop = MakeRect(canvas, "Backdrop", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Image& image = backdrop.Add<Image>();
    image.SetBlocksTouches(true);
    MakeButton(backdrop, "Close", {800, 800});

    Tap(kBoth);
    EXPECT_TRUE(clicks.empty());
    Tap({450, 450});  // the window's own button, above the backdrop
    EXPECT_EQ(clicks, std::vector<std::string>{"Close"});
    clicks.clear();

    // The same image still covers the buttons, so it is the flag and not the covering that stops a
    // touch.
    image.SetBlocksTouches(false);
    Tap(kBoth);
    EXPECT_EQ(clicks, std::vector<std::string>{"Upper"});
}

// Drawing order ranks buttons among themselves, but not the stick against a button.
TEST_F(TouchRouting, ButtonsComeBeforeTheJoystickEvenWhenItIsDrawnAbove) {
    MoveToEnd(joystick->Object());
    Tap(kLowerOnly);
    EXPECT_EQ(clicks, std::vector<std::string>{"Lower"});

    // Drawn last or not, the stick takes a finger that no button claims.
    Touch(0, PointerPhase::Down, kNeither);
    runner.RunFrames(1);
    EXPECT_TRUE(joystick->IsHeld());
}

// Front, Lower and Back share the same canvas square, with sort orders 5, 0 and -1. Back is
// created last and still loses, so the sort order outranks creation order.
TEST_F(TouchRouting, CanvasesWithAHigherSortOrderAreOnTop) {
    SceneObject& front = MakeCanvas("Front", 5);
    MakeButton(front, "Front", {100, 100});
    SceneObject& back = MakeCanvas("Back", -1);
    MakeButton(back, "Back", {100, 100});
    Tap(kLowerOnly);
    EXPECT_EQ(clicks, std::vector<std::string>{"Front"});
}

TEST_F(TouchRouting, APressedButtonShrinksToItsPressedScale) {
    lower->SetPressedScale(0.9f);
    UiRect& rect = *lower->Find<UiRect>();
    rect.SetPivot({0.5f, 0.5f});  // it shrinks about its pivot: the middle
    // Moving the pivot from the top-left corner to the middle would shift the button by half its
    // size. Adding that half back, (100, 100) + (100, 100) = (200, 200), keeps it where it was, so
    // kLowerOnly still hits it.
    rect.SetPosition(rect.Position() + rect.Size() * 0.5f);
    const Rect2D normal = lower->Find<UiRect>()->ScreenRect();
    Touch(0, PointerPhase::Down, kLowerOnly);
    runner.RunFrames(1);
    const Rect2D pressed = lower->Find<UiRect>()->ScreenRect();
    EXPECT_NEAR(pressed.Size().x, normal.Size().x * 0.9f, 1e-3f);
    EXPECT_NEAR(pressed.Center().x, normal.Center().x, 1e-3f);
    EXPECT_NEAR(pressed.Center().y, normal.Center().y, 1e-3f);
    Touch(0, PointerPhase::Up, kLowerOnly);
    runner.RunFrames(1);
    // Compared exactly: the release must restore the full size, not merely come near it.
    EXPECT_EQ(lower->Find<UiRect>()->ScreenRect().Size(), normal.Size());
    EXPECT_EQ(clicks, std::vector<std::string>{"Lower"});
}

// With multi-touch off a second finger neither steers nor presses while the first is down; once
// the first is up, the next finger down is followed.
TEST_F(TouchRouting, WithMultiTouchOffOnlyTheFirstFingerDownIsFollowed) {
    runner.GetEngine().input.multiTouchEnabled = false;
    struct Case {
        const char* what;
        glm::vec2 first;  // where the first finger holds
    };
    const Case cases[] = {{"the first finger steers", kNeither}, {"the first finger presses", kLowerOnly}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        clicks.clear();
        Touch(1, PointerPhase::Down, c.first);
        runner.RunFrames(1);
        // True in the first case and false in the second, where Lower holds the finger. Comparing
        // with it later shows that the second finger neither takes the stick nor makes it let go.
        const bool steering = joystick->IsHeld();
        Tap(kBoth, 2);  // a second finger taps a button
        EXPECT_EQ(clicks, std::vector<std::string>{}) << "the second finger pressed";
        Touch(2, PointerPhase::Down, kNeither);
        Touch(2, PointerPhase::Move, kNeither + glm::vec2(60, 0));
        runner.RunFrames(1);
        EXPECT_EQ(joystick->IsHeld(), steering) << "the second finger took the stick";
        if (steering) {
            EXPECT_EQ(joystick->Pointer(), 1);
        }
        Touch(2, PointerPhase::Up, kNeither);
        Touch(1, PointerPhase::Up, c.first);
        runner.RunFrames(1);
        EXPECT_FALSE(joystick->IsHeld());
        // In the second case the first finger comes up on Lower and clicks it, so that click is
        // dropped before the next tap is judged.
        clicks.clear();
        Tap(kBoth, 2);
        EXPECT_EQ(clicks, std::vector<std::string>{"Upper"}) << "with the first finger up, the next one is followed";
    }
}

// The multi-touch switch is left untouched, so this also relies on it being on by default.
TEST_F(TouchRouting, WithMultiTouchOnTwoFingersAreFollowedAtOnce) {
    Touch(1, PointerPhase::Down, kNeither);
    runner.RunFrames(1);
    Tap(kBoth, 2);
    EXPECT_TRUE(joystick->IsHeld());
    EXPECT_EQ(clicks, std::vector<std::string>{"Upper"});
}

// The keys steer only a stick a finger could take: a blocking picture or a button covering all of
// it stops them (drawn above it or not, as for a finger), one covering part of it does not; each step changes
// what covers the stick after the keys were already held (what the router keeps must follow).
TEST_F(TouchRouting, TheKeysSteerOnlyAJoystickAFingerCouldReach) {
    SceneObject& front = MakeCanvas("Loading", 10);
    SceneObject& picture = MakeRect(front, "Picture", {{0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {0, 0}});
    Image& image = picture.Add<Image>();
    image.SetBlocksTouches(true);
    picture.Activate(false);
    // The axes stay held through all the steps, so a change in the result can only come from what
    // the step did.
    runner.SetAxes(1, 0);

    struct Step {
        const char* what;
        std::function<void()> change;
        bool steers;
    };
    // The steps build on one another, each starting from the state the last one left, so they
    // can't be reordered or run alone.
    const Step steps[] = {
        {"nothing above the stick", [] {}, true},
        {"a full-screen picture shown", [&] { picture.Activate(true); }, false},
        {"the picture lets touches through", [&] { image.SetBlocksTouches(false); }, true},
        {"it blocks them again", [&] { image.SetBlocksTouches(true); }, false},
        {"the picture shrunk to the top half",
         [&] {
             // Covers the upper half only; the lower half of the stick stays within a finger's
             // reach.
             picture.Find<UiRect>()->SetAnchors({0, 0}, {1, 0.5f});
         },
         true},
        {"grown back",
         [&] {
             picture.Find<UiRect>()->SetAnchors({0, 0}, {1, 1});
         },
         false},
        {"its canvas put behind the stick's (a finger still hits the picture first)",
         [&] { front.Find<Canvas>()->SetSortOrder(-1); }, false},
        {"the picture moved off the screen",
         [&] {
             // The canvas is 1920 high, so a shift of 4000 puts the whole picture below the
             // screen.
             picture.Find<UiRect>()->SetPosition({0, 4000});
         },
         true},
        {"a button over the whole stick, its canvas gone",
         [&] {
             // From here on front, picture and image must not be touched; the step that follows
             // uses the joystick alone.
             Destroy(front);
             MakeButton(canvas, "Everywhere", {0, 0}).Object().Find<UiRect>()->SetSize({1080, 1920});
         },
         false},
        {"the stick's area hidden", [&] { joystick->Object().Activate(false); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.change();
        runner.RunFrames(1);
        EXPECT_EQ(joystick->Axes(), step.steers ? glm::vec2(1, 0) : glm::vec2(0.0f));
    }
    runner.SetAxes(0, 0);
}

}  // namespace
}  // namespace engine::testing
