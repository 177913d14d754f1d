/*
 * Drives the avatar through its counters, death and return, placement, touches, suspension and
 * scripted walk. The fixture subscribes to the avatar's events and stores them in vectors, and
 * recorders on trigger spheres add the touches. A test acts on the avatar and then runs frames,
 * because touches, the removal of icons and the report of a death come later than the call that
 * causes them. Kill stops the world's time, so that delay is measured on the real clock.
 */
#include "Scripts/PlayerCharacter.h"

#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <vector>

#include "Scripts/Interactor/IInteractable.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "engine/physics/SphereCollider.h"

namespace {

using avatar_testing::AvatarScene;

// Writes down every touch it gets.
class TouchRecorder : public engine::Component, public Interactor::IInteractable {
public:
    // Not owned, and used without a check, so it must be set before a touch can arrive.
    std::vector<std::string>* lines = nullptr;
    void Interact(PlayerCharacter&) override { lines->push_back(Object().Name()); }
};

// Takes the place of the normal death and notes how often it was called and for whom.
class DeathOverride : public PlayerCharacter::IPlayerDeathOverride {
public:
    int calls = 0;
    PlayerCharacter* seen = nullptr;
    void HandlePlayerDeath(PlayerCharacter& playerCharacter) override {
        ++calls;
        seen = &playerCharacter;
    }
};

class PlayerCharacterTest : public AvatarScene {
protected:
    PlayerCharacterTest() {
        // Kill sets the world's time to 0, so only real time can show how long the report took.
        avatar->OnKilled.Subscribe([this] { killedAt.push_back(runner.GetClock().realTime); });
        avatar->OnCounterChanged.Subscribe(
            [this](const std::string& name, int change, engine::EngineObject* dealer) {
                changes.emplace_back(name, change, dealer);
            });
    }

    // A trigger sphere with a recorder, away from the avatar.
    engine::SceneObject& Touchable(const std::string& name, const glm::vec3& at) {
        engine::SceneObject& object = scene.CreateObject(name);
        object.GetTransform().SetPosition(at);
        auto& sphere = object.Add<engine::SphereCollider>();
        sphere.radius = 0.5f;
        sphere.isTrigger = true;
        // Recorders share one list, so the order of touches across objects is kept as well.
        object.Add<TouchRecorder>().lines = &touches;
        return object;
    }

    std::vector<double> killedAt;
    std::vector<std::tuple<std::string, int, engine::EngineObject*>> changes;
    std::vector<std::string> touches;
};

TEST_F(PlayerCharacterTest, CountsFromZeroAndReportsEachChangeWithItsDealer) {
    EXPECT_EQ(avatar->GetCount("silver_key"), 0);
    // A counter needs no setup: the first change creates it from zero, and it may go negative.
    avatar->IncrementCounter("gate", -2, nullptr);
    EXPECT_EQ(avatar->GetCount("gate"), -2);

    avatar->IncrementCounter("silver_key", 1, geometry);
    avatar->IncrementCounter("silver_key", 2, nullptr);
    EXPECT_EQ(avatar->GetCount("silver_key"), 3);
    EXPECT_EQ(avatar->GetCount("Silver_Key"), 0);  // names compare exactly
    using Change = std::tuple<std::string, int, engine::EngineObject*>;
    EXPECT_EQ(changes, (std::vector<Change>{
                           {"gate", -2, nullptr}, {"silver_key", 1, geometry}, {"silver_key", 2, nullptr}}));
}

TEST_F(PlayerCharacterTest, KillFreezesTheWorldAndReportsTheDeathLaterInUnscaledTime) {
    Grant("fastest_foot");
    avatar->IncrementCounter("golden_key", 1, nullptr);
    // Drops the event of the key just granted, so the empty list after Kill shows that the
    // counters are cleared without an event.
    changes.clear();
    runner.GetClock().timeScale = 0.0f;  // paused: the death still plays out
    const double killed = runner.GetClock().realTime;

    avatar->Kill();
    EXPECT_FLOAT_EQ(World::TimeScale, 0.0f);
    EXPECT_TRUE(avatar->BlockInteractions());
    EXPECT_TRUE(splash->IsPlaying());
    EXPECT_TRUE(pool->IsPlaying());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(geometry->IsActivated());
    // The abilities and their speed bonus are gone within the call itself; only the icon waits for
    // the frame to end.
    EXPECT_TRUE(abilities->CurrentAbilityIds().empty());
    EXPECT_EQ(IconCount(), 1);  // the icon goes at the end of the frame
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), 6.0f);
    EXPECT_EQ(avatar->GetCount("golden_key"), 0);
    EXPECT_TRUE(changes.empty());

    // The report is due after 0.8 s. This stops just short of it, and the next 0.08 s reach 0.84
    // s, just past it.
    RunSeconds(0.76f);
    EXPECT_TRUE(killedAt.empty());
    EXPECT_EQ(IconCount(), 0);
    RunSeconds(0.08f);
    ASSERT_EQ(killedAt.size(), 1u);
    EXPECT_NEAR(killedAt[0] - killed, 0.8, Frame);
    // Two more seconds show that a death is reported only once.
    RunSeconds(2.0f);
    EXPECT_EQ(killedAt.size(), 1u);
}

TEST_F(PlayerCharacterTest, KillWithAnOverrideOnlyCallsTheOverride) {
    Grant("fastest_foot");
    avatar->IncrementCounter("golden_key", 1, nullptr);
    DeathOverride deathOverride;
    avatar->SetPlayerDeathOverride(&deathOverride);

    avatar->Kill();
    EXPECT_EQ(deathOverride.calls, 1);
    EXPECT_EQ(deathOverride.seen, avatar);
    // From here on nothing of the normal death may have happened: time runs, touches stay open,
    // and abilities and counters are kept.
    EXPECT_FLOAT_EQ(World::TimeScale, 1.0f);
    EXPECT_FALSE(avatar->BlockInteractions());
    EXPECT_TRUE(geometry->IsActivated());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_FALSE(splash->IsPlaying());
    EXPECT_EQ(abilities->CurrentAbilityIds(), std::vector<std::string>{"fastest_foot"});
    EXPECT_EQ(avatar->GetCount("golden_key"), 1);
    RunSeconds(2.0f);
    EXPECT_TRUE(killedAt.empty());
}

TEST_F(PlayerCharacterTest, ResurrectBringsTheAvatarBackForANewRoom) {
    Grant("fastest_foot");
    avatar->Kill();
    RunSeconds(1.0f);
    // Counted while dead, after Kill has cleared the counters, so the zero below must come from
    // Resurrect.
    avatar->IncrementCounter("boss_heart", 2, nullptr);
    changes.clear();
    Grant("fastest_foot");  // bought after the death

    avatar->Resurrect();
    EXPECT_FLOAT_EQ(World::TimeScale, 1.0f);
    EXPECT_FALSE(avatar->BlockInteractions());
    EXPECT_TRUE(geometry->IsActivated());
    EXPECT_EQ(avatar->GetCount("boss_heart"), 0);
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(abilities->AppliedEffectCount(), 1u);
    // The bonus has to count exactly once: 6 × 1.21 is 7.26, while applying it twice would give
    // about 8.78.
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f * 1.21f, 1e-5f);
    EXPECT_FALSE(controller->Enabled());  // the pipeline switches movement on when the room shows
}

TEST_F(PlayerCharacterTest, SetWorldPositionPlacesTheAvatarUprightWithItsEffectsOn) {
    // Turned away from upright first, so that the reset of the rotation can be seen.
    avatarObject->GetTransform().SetRotation(glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    avatar->SetWorldPosition({2.0f, 0.0f, -3.0f});
    EXPECT_EQ(avatarObject->GetTransform().Position(), glm::vec3(2.0f, 0.0f, -3.0f));
    EXPECT_EQ(avatarObject->GetTransform().Rotation(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    EXPECT_TRUE(fxRoot->IsActivated());
}

TEST_F(PlayerCharacterTest, TouchesReachTheFirstInteractableOnTheOtherObjectItself) {
    engine::SceneObject& key = Touchable("Key", {0.0f, 0.0f, 3.0f});
    // Each recorder would add a line, three in all. A single "Key" shows that the second component
    // on the object and the one on its child were passed over.
    key.Add<TouchRecorder>().lines = &touches;  // a second one on the same object
    engine::SceneObject& child = scene.CreateObject("KeyChild", &key.GetTransform());
    child.Add<TouchRecorder>().lines = &touches;
    // Runs a frame with the avatar still outside, so that the move below is an entry.
    runner.RunFrames(1);

    avatar->SetWorldPosition({0.0f, 0.0f, 3.0f});
    runner.RunFrames(1);
    EXPECT_EQ(touches, std::vector<std::string>{"Key"});
    runner.RunFrames(3);  // staying inside dispatches nothing more
    EXPECT_EQ(touches.size(), 1u);
}

TEST_F(PlayerCharacterTest, BlockedInteractionsSkipTouchesUntilTheNextEntry) {
    Touchable("Saw", {0.0f, 0.0f, 3.0f});
    runner.RunFrames(1);
    avatar->SetBlockInteractions(true);
    avatar->SetWorldPosition({0.0f, 0.0f, 3.0f});
    // The entry happens while touches are blocked, and it is lost, not kept for later.
    runner.RunFrames(1);
    EXPECT_TRUE(touches.empty());

    avatar->SetBlockInteractions(false);  // still overlapping: no new touch
    runner.RunFrames(2);
    EXPECT_TRUE(touches.empty());

    // A touch belongs to the moment of entry, so the avatar has to leave the sphere and come back
    // to get one.
    avatar->SetWorldPosition({0.0f, 0.0f, -3.0f});
    runner.RunFrames(1);
    avatar->SetWorldPosition({0.0f, 0.0f, 3.0f});
    runner.RunFrames(1);
    EXPECT_EQ(touches, std::vector<std::string>{"Saw"});
}

TEST_F(PlayerCharacterTest, SuspendFreezesAndFreesTheAvatar) {
    avatar->Suspend(true);
    EXPECT_TRUE(avatar->BlockInteractions());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(fxRoot->IsActivated());
    avatar->Suspend(false);
    EXPECT_FALSE(avatar->BlockInteractions());
    EXPECT_TRUE(controller->Enabled());
    EXPECT_TRUE(fxRoot->IsActivated());
}

TEST_F(PlayerCharacterTest, MoveToRunsTheCallbackBeforeItOpensTouchesAgain) {
    std::vector<bool> blockedInCallback;
    // The callback suspends the avatar, which also blocks touches, but MoveTo opens touches after
    // the callback returns. The avatar therefore ends with touches open while its movement and
    // effects stay off, as the checks below expect.
    avatar->MoveTo({2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 5.0f}, [&] {
        blockedInCallback.push_back(avatar->BlockInteractions());
        avatar->Suspend(true);  // the merchant's shop opens
    });
    EXPECT_TRUE(avatar->BlockInteractions());
    runner.RunFrames(60);

    EXPECT_EQ(blockedInCallback, std::vector<bool>{true});
    EXPECT_FALSE(avatar->BlockInteractions());
    EXPECT_FALSE(controller->Enabled());
    EXPECT_FALSE(fxRoot->IsActivated());
}

TEST_F(PlayerCharacterTest, ForwardsTheInputTypeToItsController) {
    avatar->SetInputType(CharacterMoveController::InputType::Raw);
    joystick->SetKeyboardAxes({0.5f, 0.0f});
    // Gives the new input a frame to take effect before the start position is read.
    runner.RunFrames(1);
    const glm::vec3 before = body->Position();
    runner.RunFrames(10);
    // Half a stick gives half of the speed of 6, so the body covers 3 units a second for ten
    // frames.
    EXPECT_NEAR(glm::distance(body->Position(), before), 3.0f * 10 * Frame, 1e-4f);
}

}  // namespace
