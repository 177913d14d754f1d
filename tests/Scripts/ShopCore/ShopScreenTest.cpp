// The shop window: rows built from its shop data, purchases through the provider's processor, the
// failures of the purchase pipeline, and the close event when the last row is sold.
#include <gtest/gtest.h>

#include "tests/Scripts/ShopTestScene.h"
#include "engine/ui/Image.h"

namespace {

using shop_testing::ShopScene;

class ShopScreenTest : public ShopScene {};

TEST_F(ShopScreenTest, ARowShowsItsLotsPriceAndItemIconInShopOrder) {
    MakeWindow({Lot("fastest_foot", 90), Lot("lucky_charm", 110)});
    ASSERT_EQ(Rows(), 2);
    EXPECT_TRUE(window->Available());
    EXPECT_EQ(Row(0).priceLabel->Text(), "90");
    EXPECT_EQ(Row(1).priceLabel->Text(), "110");
    EXPECT_EQ(Row(0).Lot()->Item()->GetItem().id, "fastest_foot");
    // Compares with the sprite of the row's own lot, so the check holds whatever picture the
    // catalogue gives the item.
    EXPECT_EQ(Row(0).icon->GetIcon(), Row(0).Lot()->Item()->GetItem().sprite);
}

struct BalanceCase {
    const char* name;
    int balance;
    bool bought;
    int balanceAfter;
};

class ShopBalance : public ShopScene, public ::testing::WithParamInterface<BalanceCase> {};

// The wallet is filled before the window is built. With 130 against a price of 90 the purchase
// leaves 40 and one row; with 89 it is refused, so the balance, both rows and the empty ability
// list stay as they were.
TEST_P(ShopBalance, PaysThePriceWhenTheWalletHoldsItOtherwiseChangesNothing) {
    const BalanceCase& c = GetParam();
    wallet.AddCurrencyNoSave(c.balance);
    MakeWindow({Lot("fastest_foot", 90), Lot("lucky_charm", 110)});
    Buy(0);
    EXPECT_EQ(wallet.Currency(), c.balanceAfter);
    // Buy runs a frame after the click, and a sold row leaves during that frame, so the count is
    // already settled here.
    EXPECT_EQ(Rows(), c.bought ? 1 : 2);
    EXPECT_EQ(abilities->CurrentAbilityIds(), c.bought ? std::vector<std::string>{"fastest_foot"}
                                                       : std::vector<std::string>{});
    EXPECT_EQ(IconCount(), c.bought ? 1 : 0) << "the effect takes hold at once, its icon in the HUD";
    // The warning is expected exactly when the purchase is refused, so a successful purchase must
    // also keep the log free of it.
    EXPECT_EQ(log.Contains(engine::LogLevel::Warning,
                           "speed-up (Abilities.Items.AbilityAsset) processed with result==false"),
              !c.bought);
    EXPECT_EQ(closes, 0) << "a row is left";
}

// The values sit on both sides of the limit: 90 against 90 is enough and empties the wallet, while
// 89 is one short.
INSTANTIATE_TEST_SUITE_P(Shop, ShopBalance,
                         ::testing::Values(BalanceCase{"ExactlyThePrice", 90, true, 0},
                                           BalanceCase{"MoreThanThePrice", 130, true, 40},
                                           BalanceCase{"OneLess", 89, false, 89}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ShopScreenTest, SellingTheLastRowRaisesTheCloseEventOnce) {
    wallet.AddCurrencyNoSave(500);
    MakeWindow({Lot("fastest_foot", 90), Lot("second_life", 110)});
    Buy(0);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(window->Available());
    // Index 0 again, but a different lot: the first row has gone, so second_life has moved up into
    // its place. The two purchases take 90 and 110 from 500, which leaves 300.
    Buy(0);
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(window->Available());
    EXPECT_EQ(Rows(), 0);
    EXPECT_EQ(wallet.Currency(), 300);
}

TEST_F(ShopScreenTest, TheCloseButtonRaisesTheCloseEvent) {
    MakeWindow({Lot("fastest_foot", 90)});
    EXPECT_TRUE(closeButton->Click());
    EXPECT_EQ(closes, 1);
    EXPECT_TRUE(window->Available()) << "closing sells nothing";
}

TEST_F(ShopScreenTest, WithoutAProviderNothingIsBought) {
    wallet.AddCurrencyNoSave(100);
    // The false argument leaves the provider unset. The balance of 100 would cover the price, so
    // lack of money cannot be what stops the purchase.
    MakeWindow({Lot("fastest_foot", 90)}, false);
    Buy(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No shop processor provider found!"));
    EXPECT_EQ(wallet.Currency(), 100);
    EXPECT_EQ(Rows(), 1);
}

TEST_F(ShopScreenTest, AnItemClassWithoutAProcessorIsNotSoldAndNamesTheAssetsType) {
    wallet.AddCurrencyNoSave(100);
    // The provider is rebuilt from the emptied map before MakeWindow, because the window is handed
    // a raw pointer to it. Replacing it afterwards would leave the window pointing at a destroyed
    // provider.
    processors.clear();
    provider = std::make_unique<ShopCore::BuyProcessorProvider>(processors);
    MakeWindow({Lot("fastest_foot", 90)});
    Buy(0);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "No processor found for type Abilities.Items.AbilityAsset"));
    EXPECT_EQ(wallet.Currency(), 100);
    EXPECT_EQ(Rows(), 1);
    EXPECT_TRUE(abilities->CurrentAbilityIds().empty());
}

// After paying 90 of the 100, the remaining 10 cannot buy the second lot. The click on the close
// button must neither remove that row nor bring the sold one back.
TEST_F(ShopScreenTest, ABoughtRowsWindowKeepsItsOtherRowsAfterAClose) {
    wallet.AddCurrencyNoSave(100);
    MakeWindow({Lot("fastest_foot", 90), Lot("second_life", 110)});
    Buy(0);
    closeButton->Click();
    EXPECT_EQ(Rows(), 1);
    EXPECT_EQ(Row(0).Lot()->Item()->GetItem().id, "second_life") << "the rows are built once, not restocked";
}

}  // namespace
