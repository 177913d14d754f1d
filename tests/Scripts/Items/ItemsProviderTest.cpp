/*
 * Checks looking up items by id through the abilities catalogue: exact matching, a warning for a
 * missing or duplicate id, and an id map that is filled at the first lookup and then kept. One
 * test loads the authored catalogue from the fixture folder; the others fill items in memory
 * through MakeAbility. Because of the kept map, items has to be complete before GetElement is
 * first called.
 */
#include "Scripts/Items/ItemsProvider.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Scripts/Abilities/AbilityTypes.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "engine/content/Content.h"
#include "engine/core/Log.h"

namespace {

using Abilities::Items::AbilitiesProvider;
using Abilities::Items::AbilityAsset;

// Builds an ability asset without a file, setting just the two fields these tests compare.
engine::AssetRef<AbilityAsset> MakeAbility(const std::string& id, const std::string& effectId) {
    auto asset = std::make_shared<AbilityAsset>();
    asset->item.id = id;
    asset->item.effectId = effectId;
    return engine::AssetRef<AbilityAsset>(asset);
}

TEST(ItemsProvider, FindsTheAuthoredAbilitiesById) {
    engine::Content content{avatar_testing::FixtureFolder()};
    content.types.BeginModule("game");
    RegisterAbilityTypes(content.types);
    auto catalogue = content.assets.Load<AbilitiesProvider>("abilities/catalogue.json");
    ASSERT_TRUE(catalogue);
    // With three entries in total, the three distinct ids looked up below account for the whole
    // catalogue.
    ASSERT_EQ(catalogue->items.size(), 3u);

    struct Case {
        const char* id;
        const char* effectId;
    };
    for (const Case& c : {Case{"fastest_foot", "speedUp10P"}, Case{"second_life", "reincarnation"},
                          Case{"lucky_charm", "luck"}}) {
        const Abilities::Items::Ability* ability = catalogue->GetElement(c.id);
        ASSERT_NE(ability, nullptr) << c.id;
        EXPECT_EQ(ability->id, c.id);
        EXPECT_EQ(ability->EffectId(), c.effectId);
    }
}

TEST(ItemsProvider, WarnsAtEveryLookupOfAMissingId) {
    engine::LogCapture log;
    AbilitiesProvider catalogue;
    catalogue.items = {MakeAbility("fastest_foot", "speedUp10P")};
    EXPECT_EQ(catalogue.GetElement("ghost"), nullptr);
    // The repeated miss has to warn again, so the count for ghost below is 2, not 1.
    EXPECT_EQ(catalogue.GetElement("ghost"), nullptr);
    EXPECT_EQ(catalogue.GetElement("Fastest_Foot"), nullptr);  // ids compare exactly
    EXPECT_EQ(log.Count("No item with id ghost found"), 2);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No item with id Fastest_Foot found"));
}

TEST(ItemsProvider, BuildsItsMapOnceAtTheFirstLookup) {
    engine::LogCapture log;
    AbilitiesProvider catalogue;
    catalogue.items = {MakeAbility("fastest_foot", "speedUp10P")};
    EXPECT_NE(catalogue.GetElement("fastest_foot"), nullptr);
    // This item is in the list but not in the map built by the lookup above, so it is not found.
    catalogue.items.push_back(MakeAbility("second_life", "reincarnation"));
    EXPECT_EQ(catalogue.GetElement("second_life"), nullptr);
}

TEST(ItemsProvider, KeepsTheFirstOfTwoItemsWithOneId) {
    engine::LogCapture log;
    AbilitiesProvider catalogue;
    // The twins differ in their effect id, which shows which of them was kept.
    catalogue.items = {MakeAbility("twin", "speedUp10P"), MakeAbility("twin", "reincarnation")};
    const Abilities::Items::Ability* found = catalogue.GetElement("twin");
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(found->EffectId(), "speedUp10P");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Duplicate item id twin"));
}

TEST(ItemsProvider, GivesTheItemThroughTheUntypedAssetToo) {
    const auto asset = MakeAbility("fastest_foot", "speedUp10P");
    const Items::BaseItemAsset<>& untyped = *asset;
    // Compares addresses: the untyped view has to hand out the very same item, not an equal copy.
    EXPECT_EQ(&untyped.GetItem(), &asset->Item());
    EXPECT_EQ(untyped.GetItem().id, "fastest_foot");
}

}  // namespace
