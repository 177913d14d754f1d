// Purchase processors by the exact class of the item, and the fixed purchase sequence of
// BuyProcessor<T>.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Scripts/Abilities/Items/Ability.h"
#include "Scripts/Items/BaseItemAsset.h"
#include "Scripts/ShopCore/BuyProcessor.h"
#include "Scripts/ShopCore/BuyProcessorProvider.h"
#include "engine/core/Log.h"

namespace shoptest {

// Derives straight from the base item, so it has no relation to Ability. It serves as the
// unregistered class in the provider table and, through GemAsset, as the wrong item for the
// processor.
struct Gem : Items::BaseItem {};
// Adds nothing to Ability. It exists so that a lookup which accepted base classes would wrongly
// find the Ability processor.
struct SpecialAbility : Abilities::Items::Ability {};
class GemAsset : public Items::BaseItemAsset<Gem> {};
class AbilityItemAsset : public Items::BaseItemAsset<Abilities::Items::Ability> {};

// Records which steps ran; each step's answer is set by the test.
class StepProcessor : public ShopCore::BuyProcessor<Abilities::Items::Ability> {
public:
    // Both answers start as agreement, so a test changes just the step it wants to fail, and must
    // do so before calling Process.
    bool validates = true, adds = true;
    std::vector<std::string> steps;

protected:
    bool ValidateAction(const ShopCore::ShopLot&) override {
        steps.push_back("validate");
        return validates;
    }
    bool AddItem(const Abilities::Items::Ability& item) override {
        steps.push_back("add " + item.id);
        return adds;
    }
    // Returns nothing, so this last step cannot refuse a purchase; its presence in the list shows
    // that both earlier steps agreed.
    void CompleteAction(const ShopCore::ShopLot&) override { steps.push_back("complete"); }
};

}  // namespace shoptest

namespace {

using namespace shoptest;

struct ProviderCase {
    const char* name;
    std::shared_ptr<Items::BaseItem> item;
    bool served;
};

class ProviderByExactClass : public ::testing::TestWithParam<ProviderCase> {};

TEST_P(ProviderByExactClass, ServesOnlyTheRegisteredClassItself) {
    auto processor = std::make_shared<StepProcessor>();
    // The map has a single key, Ability. The item arrives through a BaseItem pointer, so a match
    // has to come from the object's runtime class and not from the pointer's type.
    ShopCore::BuyProcessorProvider provider({{typeid(Abilities::Items::Ability), processor}});
    // Compares addresses: a served item must get this very processor back, and any other item gets
    // null rather than a fallback.
    EXPECT_EQ(provider.GetProcessorFor(*GetParam().item), GetParam().served ? processor.get() : nullptr);
}

INSTANTIATE_TEST_SUITE_P(
    Shop, ProviderByExactClass,
    ::testing::Values(ProviderCase{"Ability", std::make_shared<Abilities::Items::Ability>(), true},
                      ProviderCase{"SubclassOfAbility", std::make_shared<SpecialAbility>(), false},
                      ProviderCase{"OtherItemClass", std::make_shared<Gem>(), false},
                      ProviderCase{"PlainItem", std::make_shared<Items::BaseItem>(), false}),
    [](const auto& info) { return std::string(info.param.name); });

// Takes the asset by its general base, so lots of abilities and of gems are built alike. The item
// class is no longer visible in the lot's type, and the processor has to find it out for itself.
std::unique_ptr<ShopCore::ShopLot> LotOf(std::shared_ptr<Items::BaseItemAsset<>> asset, int price) {
    auto lot = std::make_unique<ShopCore::ShopLot>();
    lot->item = engine::AssetRef<Items::BaseItemAsset<>>(std::move(asset));
    lot->price = price;
    return lot;
}

struct StepCase {
    const char* name;
    bool validates, adds;
    bool result;
    std::vector<std::string> steps;
};

class PurchaseSteps : public ::testing::TestWithParam<StepCase> {};

TEST_P(PurchaseSteps, EachStepRunsOnlyWhenTheOneBeforeAgreed) {
    const StepCase& c = GetParam();
    auto asset = std::make_shared<AbilityItemAsset>();
    asset->item.id = "quick";
    StepProcessor processor;
    processor.validates = c.validates;
    processor.adds = c.adds;
    // The temporary lot lives until the end of this statement, which covers the whole Process
    // call.
    EXPECT_EQ(processor.Process(*LotOf(asset, 5)), c.result);
    EXPECT_EQ(processor.steps, c.steps);
}

// When granting fails, "add quick" is still recorded because the step ran and then refused;
// "complete" is missing and the result is false.
INSTANTIATE_TEST_SUITE_P(
    Shop, PurchaseSteps,
    ::testing::Values(StepCase{"AllAgree", true, true, true, {"validate", "add quick", "complete"}},
                      StepCase{"ValidationFails", false, true, false, {"validate"}},
                      StepCase{"GrantingFails", true, false, false, {"validate", "add quick"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BuyProcessor, ALotOfAnotherItemClassIsAMismatchAndRunsNoStep) {
    engine::LogCapture log;
    StepProcessor processor;
    // Both step answers are left at true here, so the false result can come from nothing but the
    // item's class.
    EXPECT_FALSE(processor.Process(*LotOf(std::make_shared<GemAsset>(), 5)));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Processor <-> Item type mismatch!!!"));
    EXPECT_TRUE(processor.steps.empty());
}

}  // namespace
