/*
 * Lets the avatar touch a key and checks what a pick-up changes: the avatar's counter, the key's
 * visible parts, its burst and its interacted flag. The fixture wires the key's parts together and
 * records each counter change, so the tests can tell one pick-up from two and see who is named as
 * the dealer.
 */
#include "Scripts/PickableKey.h"

#include <string>
#include <vector>

#include "tests/Scripts/MechanismTestScene.h"

namespace {

struct CounterChange {
    std::string counter;
    int change;
    // Held only for comparing; the record does not own it.
    engine::EngineObject* dealer;
};

class PickableKeyTest : public mechanism_testing::MechanismScene {
protected:
    PickableKeyTest() {
        engine::SceneObject& object = TouchVolume("Key", At);
        key = &object.Add<PickableKey>();
        key->type = "silver_key";
        key->mesh = &scene.CreateObject("Mesh", &object.GetTransform());
        key->aura = &scene.CreateObject("Aura", &object.GetTransform());
        key->collectVFX = &QuietEffect("Burst", &object);
        avatar->OnCounterChanged.Subscribe(
            [this](const std::string& counter, int change, engine::EngineObject* dealer) {
                changes.push_back({counter, change, dealer});
            });
        runner.RunFrames(1);
    }

    static constexpr glm::vec3 At{2.0f, 0.6f, 0.0f};
    PickableKey* key = nullptr;
    std::vector<CounterChange> changes;
};

TEST_F(PickableKeyTest, TouchedTwiceCountsOnceWithTheKeyAsDealer) {
    Touch(At);
    Touch(At);
    EXPECT_EQ(avatar->GetCount("silver_key"), 1);
    // Stops the test if nothing was recorded, since the lines below read the first entry.
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_EQ(changes[0].counter, "silver_key");
    EXPECT_EQ(changes[0].change, 1);
    EXPECT_EQ(changes[0].dealer, key);
    EXPECT_TRUE(key->interacted);
}

TEST_F(PickableKeyTest, PickUpHidesTheKeyAndPlaysItsBurstButLeavesItsCollider) {
    EXPECT_FALSE(key->collectVFX->IsPlaying());
    Touch(At);
    EXPECT_FALSE(key->mesh->IsActivated());
    EXPECT_FALSE(key->aura->IsActivated());
    EXPECT_TRUE(key->collectVFX->IsPlaying());
    EXPECT_TRUE(key->Object().IsActivated());
    // The collider stays live after the pick-up, so it is not what keeps a second touch from
    // counting.
    EXPECT_TRUE(key->Object().Find<engine::SphereCollider>()->IsLive());
}

TEST_F(PickableKeyTest, TypeIsLowerCaseWhileTheCounterKeepsTheNameAsSet) {
    key->type = "Golden_Key";
    EXPECT_EQ(key->Type(), "golden_key");
    Touch(At);
    // Counter names compare exactly, so counting under the lower-case type would leave this name
    // at zero.
    EXPECT_EQ(avatar->GetCount("Golden_Key"), 1);
    EXPECT_EQ(avatar->GetCount("golden_key"), 0);
}

TEST_F(PickableKeyTest, BlockedTouchesPickNothingUp) {
    avatar->SetBlockInteractions(true);
    Touch(At);
    EXPECT_EQ(avatar->GetCount("silver_key"), 0);
    // A blocked touch does not use the key up.
    EXPECT_FALSE(key->interacted);
}

}  // namespace
