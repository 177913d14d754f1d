/*
 * Opens reward chests loaded from templates and checks their lid, their payment and how they leave
 * the scene. The fixture copies a chest, injects the wallet and the animator by hand, and adds a
 * holder that can trigger a save. The tests call Interact directly and compare the wallet with
 * what is in storage, because a payment reaches storage only with the next save. Removal takes
 * effect at the end of the frame, so a frame is run before looking for what is gone.
 */
#include "Scripts/RewardChest/Chest.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/AutoDestroyableVFX.h"
#include "tests/Scripts/UI/RewardTestScene.h"
#include "Scripts/RewardChest/ChestPop.h"
#include "engine/content/Copy.h"

namespace {

using RewardChest::Chest;

// Stands for the holders that save in play (a won room, a death).
class SavingHolder : public Quarnel::Player::PlayerDataHolder {
public:
    // Only reports a change, which makes the player save all its holders. It has no data of its
    // own to write.
    void Save() { FireValueChangeEvent(); }
    void SerializeInto(Quarnel::Player::Json&) override {}
    void ApplyData(const Quarnel::Player::Json&) override {}
};

class ChestTest : public reward_testing::RewardScene {
protected:
    ChestTest() {
        saver = std::make_shared<SavingHolder>();
        player.AddHolders({saver});
        engine::SceneObject* copy = engine::CreateCopy(*content.assets.Load<engine::Template>("chest.json"));
        chest = copy->Find<Chest>();
        // The copy does not get its wallet and animator by itself here; both must be in place
        // before a test calls Interact.
        chest->Inject(wallet.get(), animator);
    }
    // Returns -1 when nothing is stored or the balance is missing, so a stored balance of 0 can be
    // told from no save at all.
    int StoredBalance() const {
        const std::string text = storage.ReadString(Quarnel::Player::Player::DocumentKey);
        if (text.empty()) return -1;
        return Quarnel::Player::Json::parse(text).value("c", -1);
    }

    std::shared_ptr<SavingHolder> saver;
    Chest* chest = nullptr;
};

TEST_F(ChestTest, LoadsItsFieldsAndDeclaresItsInjection) {
    EXPECT_EQ(chest->value, 25);
    ASSERT_TRUE(chest->lid);
    EXPECT_EQ(chest->lid->Object().Name(), "Lid");
    const auto* info = content.types.Find<Chest>();
    ASSERT_NE(info, nullptr);
    const auto* ops = info->FindExtension<njector::InjectOperations>();
    ASSERT_NE(ops, nullptr);
    ASSERT_EQ(ops->declared.size(), 1u);
    // The two parameters are the ones the fixture passes to Inject: the wallet and the animator.
    EXPECT_EQ(ops->declared[0].parameters.size(), 2u);
}

TEST_F(ChestTest, OpensItsLidFromAClosedStartAfterTheWait) {
    engine::Transform& lid = *chest->lid;
    EXPECT_TRUE(chest->particles->IsActivated());
    RunSeconds(0.68f);
    EXPECT_NEAR(lid.LocalAnglesDeg().x, 0.0f, 0.01f);
    RunSeconds(0.3f);
    const glm::quat open = glm::quat(glm::radians(glm::vec3(-115.0f, 0.0f, 0.0f)));
    // A quaternion and its negative describe the same turn, so the size of the dot product is
    // compared. Reading the angles back would be unclear, since a turn of -115 degrees about x has
    // more than one form.
    EXPECT_NEAR(std::abs(glm::dot(lid.LocalRotation(), open)), 1.0f, 1e-4f);
}

TEST_F(ChestTest, PaysWithoutSavingAndTheNextSaveCarriesIt) {
    // Stores a balance of 0 first, so the unchanged 0 after the payment shows that the chest did
    // not save.
    saver->Save();
    ASSERT_EQ(StoredBalance(), 0);
    int shown = -1;
    wallet->CurrencyChange.Subscribe([&](int balance) { shown = balance; });

    chest->Interact(*avatar);
    EXPECT_EQ(wallet->Currency(), 25);
    EXPECT_EQ(shown, 25);
    EXPECT_EQ(avatar->GetCount("default_chest"), 1);
    EXPECT_EQ(IconCount(), 1);
    EXPECT_EQ(StoredBalance(), 0);

    // The chest is still there until the frame ends, so it must refuse a second payment itself.
    chest->Interact(*avatar);  // a second contact in the same frame
    EXPECT_EQ(wallet->Currency(), 25);
    runner.RunFrames(1);
    EXPECT_EQ(scene.FindObject("Chest"), nullptr);

    saver->Save();
    EXPECT_EQ(StoredBalance(), 25);
}

TEST_F(ChestTest, CountsWithoutADealerSoNoKeyFlies) {
    // Starts as a real object, so the null below proves that the event came and carried no dealer.
    engine::EngineObject* dealer = &avatar->Object();
    avatar->OnCounterChanged.Subscribe(
        [&](const std::string&, int, engine::EngineObject* d) { dealer = d; });
    chest->Interact(*avatar);
    EXPECT_EQ(dealer, nullptr);
    EXPECT_TRUE(Slots().empty());
}

TEST_F(ChestTest, TakenItsModelPopsAndShrinksAwayWhileTheChestGoesAtOnceAndCoinsBurst) {
    engine::SceneObject* copy = engine::CreateCopy(*content.assets.Load<engine::Template>("chest-pop.json"));
    auto* popping = copy->Find<Chest>();
    popping->Inject(wallet.get(), animator);
    // The handle turns empty once the model is destroyed, so it can be tested safely after the
    // chest has gone.
    const engine::Handle<engine::SceneObject> model(&popping->model->Object());
    popping->Interact(*avatar);
    EXPECT_EQ(wallet->Currency(), 5);
    runner.RunFrames(1);
    EXPECT_EQ(scene.FindObject("PoppingChest"), nullptr);  // the chest itself goes, as before
    ASSERT_TRUE(model);
    // The model was taken off the chest before the chest was destroyed; as its child it would have
    // gone with it.
    EXPECT_EQ(model->GetTransform().Parent(), nullptr);
    EXPECT_EQ(model->GetTransform().Position(), glm::vec3(1, 0, 2));  // popping where it stood
    ASSERT_NE(scene.FindObject("Coins"), nullptr);

    float largest = 0.0f;
    for (int frame = 0; frame < static_cast<int>(RewardChest::ChestPop::KickTime / Frame); ++frame) {
        runner.RunFrames(1);
        if (model) largest = std::max(largest, model->GetTransform().LocalScale().x);
    }
    // The model's own scale is 2, so the growth is measured from there. Half of the kick is
    // enough, because the frames may step over its exact peak.
    EXPECT_GT(largest, 2.0f * (1.0f + 0.5f * RewardChest::ChestPop::Kick));  // the kick, from its own scale
    RunSeconds(RewardChest::ChestPop::ShrinkTime + 0.05f);
    EXPECT_FALSE(model);
    RunSeconds(0.5f);
    // The burst is over (no active "Coins" left) and put away for the next chest.
    EXPECT_EQ(scene.FindObject("Coins"), nullptr);
    const AutoDestroyableVFX* kept = nullptr;
    // FindObject no longer returns the burst once it is inactive, so the root objects are searched
    // by name.
    for (engine::SceneObject* root : scene.RootObjects())
        if (root->Name() == "Coins") kept = root->Find<AutoDestroyableVFX>();
    ASSERT_NE(kept, nullptr);
    EXPECT_TRUE(kept->IsKept());
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(ChestTest, WithoutAModelItIsSimplyGone) {
    chest->Interact(*avatar);
    runner.RunFrames(1);
    EXPECT_EQ(scene.FindObject("Chest"), nullptr);
    // The lid is part of the chest and goes with it.
    EXPECT_EQ(scene.FindObject("Lid"), nullptr);
}

}  // namespace
