/*
 * Checks how the abilities controller adds, applies, removes and saves abilities. Some tests use
 * the avatar scene's own controller through abilities; those that care about saving call LoadFrom,
 * which puts a second one, saved, behind a player store over a key-value file in a temporary
 * folder. Owned ids, resolved abilities and applied effects are counted separately, because an
 * owned id may have no catalogue entry and an ability may have no effect builder.
 */
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "Frameworks/Player/Player.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "engine/core/KeyValueStore.h"

namespace {

using KorrinImplementation::AbilitiesGameplay::AbilitiesController;
using Quarnel::Player::Json;

// The controller as the composition root registers it: saved by a store over a real key-value file.
class AbilitiesControllerTest : public avatar_testing::AvatarScene {
protected:
    AbilitiesControllerTest()
        : folder(MakeFolder()), storage(std::make_unique<engine::KeyValueStore>(folder)) {}
    // The store was built over *storage, so it goes first, then the storage, and the folder last,
    // once neither object uses it.
    ~AbilitiesControllerTest() override {
        store.reset();
        storage.reset();
        std::filesystem::remove_all(folder);
    }

    // Registers a fresh controller (the test's own, replacing the fixture's) after storing `document`.
    void LoadFrom(const std::string& document) {
        // An empty argument writes nothing and leaves the key absent, which differs from storing
        // "{}". The document goes in before the holder joins the store, because tests read the
        // restored ids as soon as this returns.
        if (!document.empty()) storage->WriteString("p", document);
        auto holder = std::make_shared<AbilitiesController>(factory.get(), catalogue.Get());
        store = std::make_unique<Quarnel::Player::Player>(*storage);
        store->AddHolders({holder});
        saved = holder;
        // The avatar gets a raw pointer; the shared pointer in saved keeps the controller alive
        // behind it.
        avatar->SetSharedAbilitiesController(saved.get());
    }
    // A missing key reads as "{}", so parsing gives an empty object instead of failing.
    Json StoredDocument() const { return Json::parse(storage->ReadString("p", "{}")); }

    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sawrooms-abilities-XXXXXX").string();
        // mkdtemp replaces the trailing X characters in place and creates the folder, so it needs
        // the string's writable buffer and returns null on failure.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return pattern;
    }

    // Members are initialised in the order of their declaration, and storage is built from folder,
    // so folder has to stay ahead of it.
    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> storage;
    std::unique_ptr<Quarnel::Player::Player> store;
    std::shared_ptr<AbilitiesController> saved;
};

TEST_F(AbilitiesControllerTest, AddsWithoutApplyingOrSaving) {
    LoadFrom("");
    EXPECT_TRUE(saved->AddAbility(AbilityById("fastest_foot")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "fastest_foot ability added"));
    EXPECT_EQ(saved->AppliedEffectCount(), 0u);
    EXPECT_FLOAT_EQ(controller->CurrentSpeed(), 6.0f);
    // Getting the fallback back shows that nothing was written under the key.
    EXPECT_EQ(storage->ReadString("p", "<none>"), "<none>");
}

TEST_F(AbilitiesControllerTest, StacksTwoSpeedUpsToTheSameFactorAfterEveryRoomStart) {
    Grant("fastest_foot");
    Grant("fastest_foot");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "speedUp10P effect applied"));
    // Two factors of 1.21 multiply to 1.4641, which gives a speed of about 8.78.
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f * 1.4641f, 1e-5f);
    EXPECT_EQ(IconCount(), 2);
    // Each room start has to clear the effects before applying them again. Otherwise the factor
    // and the icons would grow with every round.
    for (int room = 0; room < 20; ++room) {
        avatar->Resurrect();
        runner.RunFrames(1);
    }
    EXPECT_NEAR(controller->CurrentSpeed() / 6.0f, 1.4641f, 1e-5f);
    EXPECT_EQ(IconCount(), 2);
    EXPECT_EQ(abilities->AppliedEffectCount(), 2u);
}

TEST_F(AbilitiesControllerTest, ADeathRemovesEveryAbilityAndSavesTheEmptyList) {
    LoadFrom(R"({"CAAB": ["fastest_foot", "fastest_foot"]})");
    avatar->Resurrect();  // the first room applies the saved abilities
    EXPECT_EQ(IconCount(), 2);
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f * 1.4641f, 1e-5f);

    avatar->Kill();
    runner.RunFrames(1);
    EXPECT_EQ(IconCount(), 0);
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f, 1e-5f);
    EXPECT_TRUE(saved->CurrentAbilities().empty());
    ASSERT_TRUE(StoredDocument().contains("CAAB"));
    // The key stays with an empty array, so the next load finds no abilities rather than the old
    // list.
    EXPECT_EQ(StoredDocument()["CAAB"], Json::array());
}

TEST_F(AbilitiesControllerTest, LoadsNothingFromADocumentWithoutItsKeyAndWritesAnEmptyArray) {
    LoadFrom("{}");
    EXPECT_TRUE(saved->CurrentAbilityIds().empty());
    saved->RemoveAllAbilities(true);
    EXPECT_EQ(StoredDocument(), Json::parse(R"({"CAAB": []})"));
}

TEST_F(AbilitiesControllerTest, KeepsASavedIdTheCatalogueLacksAndSavesItAgain) {
    LoadFrom(R"({"CAAB": ["retired", "second_life", "lucky_charm"]})");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No item with id retired found"));
    EXPECT_EQ(saved->CurrentAbilityIds(),
              (std::vector<std::string>{"retired", "second_life", "lucky_charm"}));
    // The unknown id is kept among the ids but has no ability object, so three ids give two
    // abilities and index 0 is already the second id.
    ASSERT_EQ(saved->CurrentAbilities().size(), 2u);
    EXPECT_EQ(saved->CurrentAbilities()[0]->id, "second_life");

    // "lucky_charm" names an effect without a builder: owned, but nothing applied.
    saved->ClearAndReapplyAllEffectsFromAbilities();
    EXPECT_EQ(saved->AppliedEffectCount(), 1u);

    Json document = Json::object();
    saved->SerializeInto(document);
    EXPECT_EQ(document, Json::parse(R"({"CAAB": ["retired", "second_life", "lucky_charm"]})"));
}

TEST_F(AbilitiesControllerTest, RemovesTheFirstAbilityOfAnEffectAndRebuildsTheRest) {
    Grant("fastest_foot");
    Grant("second_life");
    Grant("fastest_foot");
    // The list goes from speed-up, second life, speed-up to second life, speed-up: the first match
    // leaves and the order holds. One factor remains, 6 × 1.21 = 7.26.
    abilities->RemoveAbilityAndEffectByEffectId("speedUp10P");
    EXPECT_EQ(abilities->CurrentAbilityIds(), (std::vector<std::string>{"second_life", "fastest_foot"}));
    EXPECT_EQ(abilities->AppliedEffectCount(), 2u);
    EXPECT_NEAR(controller->CurrentSpeed(), 6.0f * 1.21f, 1e-5f);

    // Drops the lines of the rebuild above, so that the check below sees just what the next call
    // logs.
    log.Clear();
    abilities->RemoveAbilityAndEffectByEffectId("luck");  // nobody owns it: no rebuild
    EXPECT_EQ(abilities->CurrentAbilityIds().size(), 2u);
    EXPECT_FALSE(log.Contains("effect applied"));
}

}  // namespace
