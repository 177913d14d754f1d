/*
 * Drives the settings window through its buttons and through the Escape and Back keys, then checks
 * the stored mode, the time scale, the stick and the avatar's speed. The fixture opens a store
 * first; a test may write to it and then builds the window with MakeSettings, which has to come
 * before the buttons or the window are used. Show, Click and PressKey act on the window, and the
 * helpers read the effect back from the widgets, from the disk or from the distance the avatar
 * covers.
 */
#include "Scripts/UI/Settings.h"

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "Scripts/UI/SettingsBackKey.h"
#include "engine/core/KeyValueStore.h"
#include "engine/platform/Keys.h"
#include "engine/ui/Button.h"
#include "engine/ui/GradientHighlight.h"
#include "tests/Scripts/AvatarTestScene.h"

namespace {

using InputType = CharacterMoveController::InputType;

// The avatar scene with a key-value store in a folder of its own and the settings window: the
// window (closed) holds restart, the ON / OFF pair under one parent, reset and quit.
class SettingsTest : public avatar_testing::AvatarScene {
protected:
    SettingsTest() { OpenStore(); }
    // The engine holds a plain pointer to the store, so it is cleared before the store is
    // destroyed. The store in turn goes before its folder is removed.
    ~SettingsTest() override {
        runner.GetEngine().SetStorage(nullptr);
        store.reset();
        std::filesystem::remove_all(folder);
    }

    // Lets go of the earlier store before opening one on the same folder, in the same order as the
    // destructor. On the first call, from the constructor, store is still empty and the reset does
    // nothing.
    void OpenStore() {
        runner.GetEngine().SetStorage(nullptr);
        store.reset();
        store = std::make_unique<engine::KeyValueStore>(folder);
        runner.GetEngine().SetStorage(store.get());
    }

    // Made when a test has set up the store, as the game scene is made after the store is read.
    UI::Settings& MakeSettings() {
        engine::SceneObject& object = scene.CreateObject("Settings");
        // The object stays inactive while its components are added and their fields filled in;
        // Activate(true) at the end makes it active with the buttons, window and avatar already
        // set.
        object.Activate(false);
        window = &scene.CreateObject("Window");
        window->Activate(false);
        restart = &MakeButton("Restart", *window);
        // ON and OFF have a parent to themselves, so its last child is one of the two.
        // ExpectShowing relies on this when it checks which is drawn on top.
        engine::SceneObject& pair = scene.CreateObject("InputPair", &window->GetTransform());
        on = &MakeButton("On", pair, true);
        off = &MakeButton("Off", pair, true);
        reset = &MakeButton("Reset", *window);
        quit = &MakeButton("Quit", *window);
        settings = &object.Add<UI::Settings>();
        settings->restartButton = restart;
        settings->on = on;
        settings->off = off;
        settings->resetButton = reset;
        settings->quitButton = quit;
        settings->window = window;
        settings->Inject(avatar);
        // The key component sits on the settings object and not on the window, which is inactive
        // while closed, so a key press can open the window as well as close it.
        object.Add<UI::SettingsBackKey>().settings = settings;
        object.Activate(true);
        return *settings;
    }
    engine::Button& MakeButton(const char* name, engine::SceneObject& parent, bool highlighted = false) {
        engine::SceneObject& object = scene.CreateObject(name, &parent.GetTransform());
        if (highlighted) object.Add<engine::GradientHighlight>();
        return object.Add<engine::Button>();
    }

    // Needs a button made with highlighted = true, which means ON or OFF; the others have no
    // GradientHighlight to read.
    static bool Highlighted(const engine::Button& button) {
        return button.Object().Find<engine::GradientHighlight>()->Enabled();
    }
    // What the window shows for the current mode: its button highlighted, not pressable, drawn last.
    void ExpectShowing(InputType mode) {
        engine::Button& current = mode == InputType::Normalized ? *on : *off;
        engine::Button& other = mode == InputType::Normalized ? *off : *on;
        EXPECT_TRUE(Highlighted(current));
        EXPECT_FALSE(current.Responds());
        EXPECT_FALSE(Highlighted(other));
        EXPECT_TRUE(other.Responds());
        const engine::Transform& pair = *current.GetTransform().Parent();
        EXPECT_EQ(pair.ChildAt(pair.ChildCount() - 1), &current.GetTransform()) << "drawn on top";
    }
    // The stored mode as a fresh run of the game would read it from disk.
    int StoredOnDisk() {
        // Opening a second store on the folder shows what has been written out, not what the
        // fixture's own store holds in memory. An absent key comes back as -1, which differs from
        // both modes, 0 and 1.
        engine::KeyValueStore fresh(folder);
        return fresh.Contains(UI::Settings::PREF_KEY) ? fresh.ReadInt(UI::Settings::PREF_KEY) : -1;
    }
    float Scale() { return runner.GetClock().timeScale; }
    // Metres per second the avatar runs with the stick half over to the right.
    float HalfStickSpeed() {
        joystick->SetKeyboardAxes({0.5f, 0.0f});
        // One frame passes with the stick already over, so the measured stretch does not include
        // the frame in which the input changes. The window must be closed, as an open one stops
        // the avatar.
        runner.RunFrames(1);
        const glm::vec3 before = body->Position();
        runner.RunFrames(10);
        joystick->SetKeyboardAxes({0.0f, 0.0f});
        // Ten frames last 10 * Frame seconds, so an avatar covering 30 * Frame metres gives 3
        // metres per second.
        return glm::distance(body->Position(), before) / (10 * Frame);
    }
    void PressKey(int key) {
        // The script stays installed after this call, so the flag lets the key through in its
        // first frame and not again in later ones. A new PressKey installs a new script with its
        // own flag.
        runner.SetInputScript([key, done = false](uint64_t, engine::Input& input) mutable {
            if (!done) input.keysPressed.push_back(key);
            done = true;
        });
        runner.RunFrames(1);
    }

    // The process id keeps test programs running side by side out of each other's folder. Tests in
    // one process share the path, which is why the destructor removes it.
    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("sawrooms-settings-" + std::to_string(::getpid()));
    std::unique_ptr<engine::KeyValueStore> store;
    UI::Settings* settings = nullptr;
    engine::SceneObject* window = nullptr;
    engine::Button *restart = nullptr, *on = nullptr, *off = nullptr, *reset = nullptr, *quit = nullptr;
};

TEST_F(SettingsTest, AFirstStartIsNormalizedWithOnHighlightedAndNotPressable) {
    EXPECT_EQ(UI::Settings::GetInputType(*store), 0);
    MakeSettings().Show(true);
    EXPECT_TRUE(window->IsActivated());
    ExpectShowing(InputType::Normalized);
    EXPECT_FALSE(on->Click()) << "the current mode cannot be pressed again";
    EXPECT_EQ(StoredOnDisk(), -1) << "nothing stored until the player chooses";
}

TEST_F(SettingsTest, PressingOffStoresRawAtOnceAndTheAvatarMovesAtRawSpeedAtOnce) {
    MakeSettings().Show(true);
    ASSERT_TRUE(off->Click());
    EXPECT_EQ(store->ReadInt(UI::Settings::PREF_KEY, -1), 1);
    EXPECT_EQ(StoredOnDisk(), 1) << "flushed at once";
    ExpectShowing(InputType::Raw);
    EXPECT_FALSE(off->Click()) << "OFF again is not possible until ON is pressed";
    // Closed before measuring, because the open window holds the time scale at 0 and the stick
    // off.
    settings->Show(false);
    // Raw mode keeps the deflection: 0.5 of the full 6 metres per second is 3. The normalized mode
    // gives 6 for the same half stick.
    EXPECT_NEAR(HalfStickSpeed(), 3.0f, 1e-3f) << "a half stick gives half speed";
}

TEST_F(SettingsTest, OnAfterOffAndResetAfterOffBringNormalizedBack) {
    for (const bool byReset : {false, true}) {
        SCOPED_TRACE(byReset ? "reset" : "on");
        // Both rounds use one window. The first round leaves the mode Normalized, which the second
        // needs, since OFF can be clicked only while ON is the current mode.
        if (!settings) MakeSettings();
        settings->Show(true);
        ASSERT_TRUE(off->Click());
        ASSERT_TRUE((byReset ? reset : on)->Click());
        EXPECT_EQ(StoredOnDisk(), 0);
        ExpectShowing(InputType::Normalized);
        settings->Show(false);
        EXPECT_NEAR(HalfStickSpeed(), 6.0f, 1e-3f) << "full speed again";
    }
}

TEST_F(SettingsTest, OpeningFreezesTheGameAndSwitchesTheStickOffClosingGivesBoth) {
    MakeSettings();
    // The stick is pushed fully over before the window opens, so the avatar standing still for 20
    // frames is the window's doing and not that of an idle stick.
    joystick->SetKeyboardAxes({1.0f, 0.0f});
    settings->Show(true);
    EXPECT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(joystick->Enabled());
    const glm::vec3 before = body->Position();
    runner.RunFrames(20);
    EXPECT_EQ(body->Position(), before);
    settings->Show(false);
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(joystick->Enabled());
    EXPECT_NEAR(HalfStickSpeed(), 6.0f, 1e-3f);
}

TEST_F(SettingsTest, ClosingLeavesTheStickOffWhileMovementIsOff) {
    MakeSettings();
    avatar->EnableMovement(false);  // between rooms
    settings->Show(true);
    settings->Show(false);
    // Closing may not simply switch the stick on: movement was off before the window opened, so
    // the stick waits for EnableMovement(true).
    EXPECT_FALSE(joystick->Enabled());
    avatar->EnableMovement(true);
    EXPECT_TRUE(joystick->Enabled());
}

// Asking for the state the window is in leaves the time scale as it is.
TEST_F(SettingsTest, ARepeatedOpenOrCloseDoesNothing) {
    MakeSettings();
    struct Case {
        const char* what;
        bool first, second;
        float scaleBetween;  // set by something else between the two calls
    };
    // The scale set in between gives away a second call that acts. A repeated open would turn 0.25
    // into 0, and a repeated close would turn 0.5 into 1.
    const Case cases[] = {{"open twice", true, true, 0.25f}, {"close a closed window", false, false, 0.5f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        settings->Show(c.first);
        runner.GetClock().timeScale = c.scaleBetween;
        settings->Show(c.second);
        EXPECT_EQ(Scale(), c.scaleBetween);
        EXPECT_EQ(window->IsActivated(), c.second);
        settings->Show(false);
        runner.GetClock().timeScale = 1.0f;
    }
}

TEST_F(SettingsTest, QuitRestoresTheTimeScaleAndAsksTheGameToEnd) {
    MakeSettings().Show(true);
    ASSERT_EQ(Scale(), 0.0f);
    // Nothing closes the window first and no frame runs afterwards, so the click itself has to
    // bring the scale from 0 to 1 and raise the quit request.
    ASSERT_TRUE(quit->Click());
    EXPECT_EQ(Scale(), 1.0f);
    EXPECT_TRUE(runner.GetEngine().input.quitRequested);
}

TEST_F(SettingsTest, EscapeAndBackOpenTheWindowAndCloseItWhenOpen) {
    MakeSettings();
    for (const int key : {engine::Key::Escape, engine::Key::Back}) {
        SCOPED_TRACE(key);
        PressKey(key);
        EXPECT_TRUE(window->IsActivated());
        EXPECT_EQ(Scale(), 0.0f);
        // This press arrives while the time scale is 0, so reading the keys must not depend on
        // scaled time.
        PressKey(key);
        EXPECT_FALSE(window->IsActivated());
        EXPECT_EQ(Scale(), 1.0f);
    }
    PressKey(engine::Key::Space);
    EXPECT_FALSE(window->IsActivated()) << "other keys do nothing";
}

TEST_F(SettingsTest, BothKeysInOneFrameToggleOnce) {
    MakeSettings();
    runner.SetInputScript([done = false](uint64_t, engine::Input& input) mutable {
        // Both keys land in the same frame. Toggling once per key would open the window and close
        // it again, leaving it closed at the check below.
        if (!done) input.keysPressed = {engine::Key::Escape, engine::Key::Back};
        done = true;
    });
    runner.RunFrames(1);
    EXPECT_TRUE(window->IsActivated());
}

// The value is written only when stored is true, so the 0 of the Absent case is never used. The
// read field is the mode expected back, and warned tells whether the log should then hold the
// warning.
struct StoredCase {
    const char* what;
    bool stored;
    int value;
    int read;
    bool warned;
};

class StoredMode : public SettingsTest, public ::testing::WithParamInterface<StoredCase> {};

TEST_P(StoredMode, IsReadBackWithTheDefaultForNothingAndForAnUnknownMode) {
    const StoredCase& c = GetParam();
    if (c.stored) store->WriteInt(UI::Settings::PREF_KEY, c.value);
    EXPECT_EQ(UI::Settings::GetInputType(*store), c.read);
    // Checked before the window is built, so a warning found here does not come from the window.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning, "is unknown"), c.warned);
    MakeSettings().Show(true);
    ExpectShowing(static_cast<InputType>(c.read));
}

// The values 7 and -1 lie on either side of the known modes 0 and 1; both fall back to 0 with a
// warning. The last argument names each test after its what text, which must therefore be unique
// and hold just letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Table, StoredMode,
    ::testing::Values(StoredCase{"Absent", false, 0, 0, false}, StoredCase{"Normalized", true, 0, 0, false},
                      StoredCase{"Raw", true, 1, 1, false}, StoredCase{"Unknown", true, 7, 0, true},
                      StoredCase{"Negative", true, -1, 0, true}),
    [](const ::testing::TestParamInfo<StoredCase>& info) { return std::string(info.param.what); });

}  // namespace
