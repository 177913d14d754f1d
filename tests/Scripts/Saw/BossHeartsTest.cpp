// What the three bosses share about hearts: six pickups beat a boss with defaults, the next heart
// lands on an integer spot, only heart pickups count, every boss in the room counts every pickup,
// and no boss leaves a subscription on the avatar once it is gone.
#include "Scripts/Saw/BossHearts.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "Scripts/Trigger/Trigger.h"
#include "tests/Scripts/Saw/BossTestScene.h"

namespace boss_testing {
namespace {

enum class Kind { Thrower, Cube, Moss };

// Supplies the suffix of each parameterized test's name, which GoogleTest requires to be unique
// and made of letters, digits or underscores.
std::string KindName(Kind kind) {
    switch (kind) {
        case Kind::Thrower: return "Thrower";
        case Kind::Cube: return "Cube";
        case Kind::Moss: return "Moss";
    }
    return "";
}

class BossHeartsTest : public BossScene, public ::testing::WithParamInterface<Kind> {
protected:
    // The boss as a hazard, with its heart count.
    struct Made {
        Saw::ASaw* saw;
        // Points into the boss component, so it may be read only while the boss exists. After a
        // fatal pickup that still holds until the next frame has run.
        int* heartsLeft;
    };
    // Reduces three unrelated boss types to what the shared tests need. Each boss is built under
    // the current room, so a replaced room must be assigned before this is called again.
    Made Make(Kind kind, const glm::vec3& at = {0, 0, 2}) {
        switch (kind) {
            case Kind::Thrower: {
                auto& b = Thrower(at);
                return {&b, &b.heartsLeft};
            }
            case Kind::Cube: {
                auto& b = Cube({engine::Curve::Constant(1.0f)}, at);
                return {&b, &b.heartsLeft};
            }
            case Kind::Moss: {
                auto& b = Moss(at);
                return {&b, &b.heartsLeft};
            }
        }
        return {nullptr, nullptr};
    }
    bool DamageFlashing(Saw::ASaw& boss) const {
        return boss.GetTransform().Find("Damage")->Object().Find<engine::ParticleEffect>()->IsPlaying();
    }
};

TEST_P(BossHeartsTest, SixPickupsBeatABossWithDefaultsFiveHeartsSpawnedAndNoneAfterTheSixth) {
    Made boss = Make(GetParam());
    engine::Handle<engine::SceneObject> bossObject(&boss.saw->Object());
    boss.saw->Play();
    PlaceHeart({-4, 0, -3});
    int spawned = 0;
    for (int pickup = 1; pickup <= 6; ++pickup) {
        ASSERT_EQ(Hearts().size(), 1u) << "pickup " << pickup;
        Hearts()[0]->Interact(*avatar);
        EXPECT_EQ(*boss.heartsLeft, 6 - pickup);
        // The heart just taken is already marked for destruction and not counted, so a standing
        // heart here is the one the boss spawned in answer to the pickup. One placed by hand and
        // five spawned make the six pickups.
        const std::size_t standing = Hearts().size();  // the next one exists before the frame ends
        if (pickup < 6) {
            EXPECT_EQ(standing, 1u) << "pickup " << pickup;
            EXPECT_TRUE(DamageFlashing(*boss.saw)) << "pickup " << pickup;
            spawned += static_cast<int>(standing);
            EXPECT_EQ(EffectsNamed("BossDeath"), 0);
        } else {
            EXPECT_EQ(standing, 0u) << "no heart after the last";
        }
        runner.RunFrames(1);
    }
    EXPECT_EQ(spawned, 5);
    EXPECT_FALSE(bossObject) << "the sixth pickup destroys the boss";
    EXPECT_EQ(EffectsNamed("BossDeath"), 1);
    EXPECT_EQ(EffectsNamed("SawDeath"), 0) << "a boss dies with its own effect";
    EXPECT_EQ(avatar->GetCount("boss_heart"), 6);
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), 0u);
}

// The heart count is raised to 400 so that 300 pickups cannot beat the boss. Each axis has 12
// possible values, -6 to 5; if they are equally likely, the chance of missing a given end value in
// 300 draws is (11/12)^300, about 5 in a million million, so checking that the extremes were
// reached does not make the test flaky.
TEST_P(BossHeartsTest, SpawnedHeartsLandOnlyOnIntegerSpotsFromMinus6To5OnTheFloorUnderTheRoom) {
    Made boss = Make(GetParam());
    *boss.heartsLeft = 400;
    PlaceHeart({-4, 0, -3});
    int leastX = 99, mostX = -99, leastZ = 99, mostZ = -99;
    for (int pickup = 0; pickup < 300; ++pickup) {
        Hearts()[0]->Interact(*avatar);
        runner.RunFrames(1);
        ASSERT_EQ(Hearts().size(), 1u);
        const Saw::BossHeartSphere& heart = *Hearts()[0];
        const glm::vec3 p = heart.GetTransform().Position();
        ASSERT_EQ(heart.GetTransform().Parent(), &room->GetTransform());
        ASSERT_EQ(p.y, 0.0f);
        ASSERT_EQ(p.x, std::round(p.x));
        ASSERT_EQ(p.z, std::round(p.z));
        ASSERT_GE(p.x, -6.0f);
        ASSERT_LE(p.x, 5.0f);
        ASSERT_GE(p.z, -6.0f);
        ASSERT_LE(p.z, 5.0f);
        ASSERT_EQ(heart.GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
        leastX = std::min(leastX, static_cast<int>(p.x));
        mostX = std::max(mostX, static_cast<int>(p.x));
        leastZ = std::min(leastZ, static_cast<int>(p.z));
        mostZ = std::max(mostZ, static_cast<int>(p.z));
    }
    EXPECT_EQ(leastX, -6);
    EXPECT_EQ(mostX, 5);
    EXPECT_EQ(leastZ, -6);
    EXPECT_EQ(mostZ, 5);
}

TEST_P(BossHeartsTest, CounterEventsFromKeysChestsButtonsAndGatesAreIgnored) {
    Made boss = Make(GetParam());
    // Two of the events carry the heart's own key and amount but come from a trigger or from no
    // dealer at all. They must be ignored too, so the key alone does not make a pickup: the dealer
    // has to be a heart.
    Trigger& someKey = scene.CreateObject("Key").Add<Trigger>();  // any dealer but a heart
    const struct {
        const char* key;
        int amount;
        engine::EngineObject* dealer;
    } events[] = {{"silver_key", 1, &someKey}, {"boss_heart", 1, &someKey}, {"default_chest", 1, nullptr},
                  {"button", 1, nullptr}, {"boss_heart", 1, nullptr}, {"boss_heart", -2, nullptr}};
    for (const auto& e : events) avatar->IncrementCounter(e.key, e.amount, e.dealer);
    runner.RunFrames(1);
    EXPECT_EQ(*boss.heartsLeft, 6);
    EXPECT_TRUE(Hearts().empty());
    EXPECT_FALSE(DamageFlashing(*boss.saw));
}

TEST_P(BossHeartsTest, NoSubscriptionIsLeftOnTheAvatarAfterADeathMidFightAndTheFightAgain) {
    const std::size_t before = avatar->OnCounterChanged.SubscriberCount();
    Made first = Make(GetParam());
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), before + 1);
    PlaceHeart({1, 0, 1}).Interact(*avatar);
    EXPECT_EQ(*first.heartsLeft, 5);
    // The avatar dies; the room goes and a fresh copy comes.
    engine::Destroy(*room);
    // Destruction takes effect when a frame runs, so the subscriber count is read only afterwards.
    // From here on the old room pointer and first.heartsLeft are dead and must not be used; the
    // new room is assigned before Make and PlaceHeart, which both build under it.
    runner.RunFrames(1);
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), before);
    room = &scene.CreateObject("Room");
    Made again = Make(GetParam());
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), before + 1);
    PlaceHeart({1, 0, 1}).Interact(*avatar);
    EXPECT_EQ(*again.heartsLeft, 5) << "one pickup costs the fresh boss one heart";
    // This time the boss object alone is destroyed while its room stays, so the subscription must
    // end with the boss itself and not only with the room.
    engine::Destroy(again.saw->Object());
    runner.RunFrames(1);
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), before);
}

INSTANTIATE_TEST_SUITE_P(Bosses, BossHeartsTest, ::testing::Values(Kind::Thrower, Kind::Cube, Kind::Moss),
                         [](const ::testing::TestParamInfo<Kind>& info) { return KindName(info.param); });

class TwoBossesTest : public BossScene {};

// Each boss answers the same pickup on its own, so one heart taken leaves two new ones. Taking
// just one of those two must again cost both bosses a heart, from 5 to 4, whichever boss spawned
// it.
TEST_F(TwoBossesTest, BothLoseAHeartOnEveryPickupAndEachSpawnsItsNext) {
    Saw::BigThrowerBoss& thrower = Thrower({-3, 0, 3});
    Saw::MossTheTriangulated& moss = Moss({3, 0, 3});
    PlaceHeart({0, 0, 0}).Interact(*avatar);
    EXPECT_EQ(thrower.heartsLeft, 5);
    EXPECT_EQ(moss.heartsLeft, 5);
    runner.RunFrames(1);
    EXPECT_EQ(Hearts().size(), 2u);
    Hearts()[0]->Interact(*avatar);
    EXPECT_EQ(thrower.heartsLeft, 4);
    EXPECT_EQ(moss.heartsLeft, 4);
}

// The first pickup takes the last heart, but the boss object still exists until a frame runs, and
// none runs here. The second pickup therefore reaches a boss already beaten: the count must stay
// at 0 instead of going to -1, with no second death effect and no new heart.
TEST_F(TwoBossesTest, ASecondPickupInTheFrameOfABossesDeathChangesNothingForIt) {
    Saw::MossTheTriangulated& moss = Moss();
    moss.heartsLeft = 1;
    Saw::BossHeartSphere& a = PlaceHeart({0, 0, 0});
    Saw::BossHeartSphere& b = PlaceHeart({1, 0, 0});
    a.Interact(*avatar);
    b.Interact(*avatar);
    EXPECT_EQ(moss.heartsLeft, 0);
    EXPECT_EQ(EffectsNamed("BossDeath"), 1) << "one death effect";
    EXPECT_TRUE(Hearts().empty()) << "no heart for a beaten boss";
}

}  // namespace
}  // namespace boss_testing
