/*
 * Feeds hand-built SDL events to the translator and checks what it hands over as frame input.
 * Mouse buttons and fingers come out as one list of pointer events in pixels, and keys as axes
 * plus a list of new presses. Taking the input empties the event lists, while held keys live on in
 * the translator from one take to the next. Pausing, quitting, resizing and the full-screen switch
 * are asked for through separate calls.
 */
#include "engine/platform/EventTranslator.h"

#include <gtest/gtest.h>

#include "engine/platform/Keys.h"

namespace engine {
namespace {

// Positions are in window units, before the pixel scale is applied. The which field names the
// device, and SDL_TOUCH_MOUSEID there marks a click that SDL made from a touch.
SDL_Event MouseButton(bool down, int button, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = static_cast<Uint8>(button);
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event MouseMotion(int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    e.motion.which = which;
    return e;
}

// SDL gives finger positions as fractions of the window from 0 to 1, so they are scaled by the
// surface size and not by the pixel scale.
SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y, SDL_TouchID touch = 1) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// A nonzero repeat marks a key-down that the system sends again while the key is held.
SDL_Event KeyEvent(bool down, int key, Uint16 mod = 0, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.mod = mod;
    e.key.repeat = repeat;
    return e;
}

SDL_Event WindowEvent(Uint8 event) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    return e;
}

class EventTranslatorTest : public ::testing::Test {
protected:
    void SetUp() override {
        events.SetPixelScale({2.0f, 2.0f});  // a high-density screen: 270x480 window, 540x960 pixels
        events.SetSurfaceSize({540.0f, 960.0f});
    }
    // Starts from a fresh Input each time, so whatever a test finds in it was put there by this
    // one take.
    Input Take() {
        Input input;
        events.TakeInto(input);
        return input;
    }
    EventTranslator events;
};

TEST_F(EventTranslatorTest, MouseDragBecomesPointerEventsInPixels) {
    events.Feed(MouseMotion(5, 5));  // hovering: no pointer is down
    events.Feed(MouseButton(true, SDL_BUTTON_LEFT, 10, 20));
    events.Feed(MouseMotion(15, 30));
    events.Feed(MouseButton(false, SDL_BUTTON_LEFT, 16, 31));
    const Input input = Take();
    ASSERT_EQ(input.pointerEvents.size(), 3u);
    const PointerPhase phases[] = {PointerPhase::Down, PointerPhase::Move, PointerPhase::Up};
    // Window positions times the pixel scale of 2: (10, 20) becomes (20, 40). The hover fed before
    // the press leaves no event.
    const glm::vec2 positions[] = {{20, 40}, {30, 60}, {32, 62}};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(input.pointerEvents[i].id, 0);
        EXPECT_EQ(input.pointerEvents[i].phase, phases[i]);
        EXPECT_EQ(input.pointerEvents[i].position, positions[i]);
    }
    EXPECT_TRUE(Take().pointerEvents.empty()) << "events are handed over once";
}

TEST_F(EventTranslatorTest, FingersGetSmallIdsThatAreReusedWhenLifted) {
    events.Feed(Finger(SDL_FINGERDOWN, 1001, 0.5f, 0.25f));
    events.Feed(Finger(SDL_FINGERDOWN, 2002, 0.1f, 0.1f));
    events.Feed(Finger(SDL_FINGERMOTION, 1001, 0.5f, 0.5f));
    events.Feed(Finger(SDL_FINGERUP, 1001, 0.5f, 0.5f));
    // Finger 2002 is still down and keeps the second id, so the new finger gets the lowest free
    // one, which 1001 has just given up.
    events.Feed(Finger(SDL_FINGERDOWN, 3003, 1.0f, 1.0f));
    const Input input = Take();
    ASSERT_EQ(input.pointerEvents.size(), 5u);
    const int first = EventTranslator::FirstFingerId;
    EXPECT_EQ(input.pointerEvents[0].id, first);
    // Half of 540 is 270 and a quarter of 960 is 240.
    EXPECT_EQ(input.pointerEvents[0].position, glm::vec2(270, 240));
    EXPECT_EQ(input.pointerEvents[1].id, first + 1);
    EXPECT_EQ(input.pointerEvents[2].phase, PointerPhase::Move);
    EXPECT_EQ(input.pointerEvents[2].position, glm::vec2(270, 480));
    EXPECT_EQ(input.pointerEvents[3].phase, PointerPhase::Up);
    EXPECT_EQ(input.pointerEvents[4].id, first) << "the lifted finger's id is free again";
    EXPECT_EQ(input.pointerEvents[4].position, glm::vec2(540, 960));
}

TEST_F(EventTranslatorTest, EventsTheSystemMirrorsBetweenMouseAndTouchAreTakenOnce) {
    events.Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    events.Feed(MouseButton(true, SDL_BUTTON_LEFT, 135, 240, SDL_TOUCH_MOUSEID));  // the same touch as a click
    // A real mouse click, so it must pass even while a finger is down; what is dropped depends on
    // the device id and not on a touch being active.
    events.Feed(MouseButton(true, SDL_BUTTON_RIGHT, 10, 10));
    events.Feed(Finger(SDL_FINGERDOWN, 0, 0.04f, 0.02f, SDL_MOUSE_TOUCHID));  // the same click as a touch
    const Input input = Take();
    ASSERT_EQ(input.pointerEvents.size(), 2u);
    EXPECT_EQ(input.pointerEvents[0].id, EventTranslator::FirstFingerId);
    EXPECT_EQ(input.pointerEvents[1].id, 2) << "right button";
}

TEST_F(EventTranslatorTest, KeysFeedAxesAndThePressedList) {
    events.Feed(KeyEvent(true, Key::W));
    events.Feed(KeyEvent(true, Key::W, 0, 1));  // auto-repeat is not a new press
    events.Feed(KeyEvent(true, Key::Right));
    Input input = Take();
    EXPECT_EQ(input.horizontal, 1.0f);
    EXPECT_EQ(input.vertical, 1.0f);
    // Two presses from three key-downs, in the order they were fed.
    EXPECT_EQ(input.keysPressed, (std::vector<int>{Key::W, Key::Right}));

    // Right is never released in this test, so only the vertical axis may fall back to zero.
    events.Feed(KeyEvent(false, Key::W));
    input = Take();
    EXPECT_EQ(input.vertical, 0.0f);
    EXPECT_EQ(input.horizontal, 1.0f) << "held keys keep their axis across frames";
    EXPECT_TRUE(input.keysPressed.empty());
}

TEST_F(EventTranslatorTest, FullScreenKeysAskForTheSwitchOnce) {
    events.Feed(KeyEvent(true, Key::Return));
    EXPECT_FALSE(events.TakeFullScreenToggle()) << "Return alone";
    events.Feed(KeyEvent(true, Key::F11));
    EXPECT_TRUE(events.TakeFullScreenToggle());
    // Taking the request clears it, so one key press cannot switch the screen back again on the
    // next poll.
    EXPECT_FALSE(events.TakeFullScreenToggle());
    events.Feed(KeyEvent(false, Key::Return));
    // Return counts only together with Alt, which SDL reports in the key's modifier bits.
    events.Feed(KeyEvent(true, Key::Return, KMOD_LALT));
    EXPECT_TRUE(events.TakeFullScreenToggle());
}

TEST_F(EventTranslatorTest, HiddenMinimisedOrUnfocusedWindowsPause) {
    // A window event that pauses and the one that must undo it.
    struct Case {
        Uint8 away, back;
    };
    const Case cases[] = {
        {SDL_WINDOWEVENT_HIDDEN, SDL_WINDOWEVENT_SHOWN},
        {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED},
        {SDL_WINDOWEVENT_FOCUS_LOST, SDL_WINDOWEVENT_FOCUS_GAINED},
    };
    for (const Case& c : cases) {
        // Checked at the start of each round, so a pause left over from the pair before cannot
        // make this one pass.
        EXPECT_FALSE(events.Paused());
        events.Feed(WindowEvent(c.away));
        EXPECT_TRUE(events.Paused()) << int(c.away);
        events.Feed(WindowEvent(c.back));
        EXPECT_FALSE(events.Paused()) << int(c.back);
    }
    SDL_Event background{};
    background.type = SDL_APP_DIDENTERBACKGROUND;
    events.Feed(background);
    EXPECT_TRUE(events.Paused());
}

TEST_F(EventTranslatorTest, LosingFocusPausesOnlyWhenAsked) {
    events.SetPauseWhenUnfocused(false);
    events.Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(events.Paused());
    // The setting covers focus alone: a hidden window still pauses.
    events.Feed(WindowEvent(SDL_WINDOWEVENT_HIDDEN));
    EXPECT_TRUE(events.Paused());
}

TEST_F(EventTranslatorTest, LosingFocusLetsGoOfHeldPointersAndKeys) {
    events.Feed(MouseButton(true, SDL_BUTTON_LEFT, 10, 10));
    events.Feed(Finger(SDL_FINGERDOWN, 5, 0.5f, 0.5f));
    events.Feed(KeyEvent(true, Key::A));
    // Drains the presses, so the next take holds just what losing focus produces.
    Take();
    events.Feed(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Input input = Take();
    ASSERT_EQ(input.pointerEvents.size(), 2u);
    EXPECT_EQ(input.pointerEvents[0].phase, PointerPhase::Up);
    // The focus event carries no position, so the translator has to remember the last one: (10,
    // 10) in the window, (20, 20) in pixels.
    EXPECT_EQ(input.pointerEvents[0].position, glm::vec2(20, 20)) << "lifted where it was";
    EXPECT_EQ(input.pointerEvents[1].phase, PointerPhase::Up);
    // No key-up for A was fed; without the release the axis would stay pushed after the window
    // loses focus.
    EXPECT_EQ(input.horizontal, 0.0f);
    // The real button-up that arrives later has nothing left to lift.
    events.Feed(MouseButton(false, SDL_BUTTON_LEFT, 10, 10));
    EXPECT_TRUE(Take().pointerEvents.empty());
}

TEST_F(EventTranslatorTest, QuitAndResizeAreReported) {
    events.Feed(WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED));
    EXPECT_TRUE(events.TakeResized());
    // The resize flag is cleared by being read, whereas the quit request below is still there for
    // Take after QuitRequested has reported it.
    EXPECT_FALSE(events.TakeResized());
    EXPECT_FALSE(events.QuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    events.Feed(quit);
    EXPECT_TRUE(events.QuitRequested());
    EXPECT_TRUE(Take().quitRequested);
}

}  // namespace
}  // namespace engine
