/*
 * Drives a wallet through a real player and store, checking the balance, the stored document and
 * the events raised. StartGame seeds the storage, registers the holders and then listens for
 * balance changes, so loading has to come first. A second holder shares the document and can
 * trigger a save without touching the wallet, which shows that a save writes every holder's part.
 * The tests tell apart operations that save at once from those that only collect in UnsavedAmount,
 * and follow both across a restart.
 */
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Frameworks/Player/Player.h"
#include "tests/Frameworks/SaveStoreFixture.h"

using Quarnel::CurrencyHolder::CurrencyHolder;
using Quarnel::Player::Json;
using Quarnel::Player::JsonHelper;
using Quarnel::Player::Player;
using Quarnel::Player::PlayerDataHolder;

namespace {

// Saves the document the way the avatar's death does (it clears the held abilities).
class DeathHolder : public PlayerDataHolder {
public:
    // Raising the change event is enough to make the player save the whole document, the wallet's
    // current balance included.
    void Die() { FireValueChangeEvent(); }
    void SerializeInto(Json& token) override { JsonHelper::Add(token, "CAAB", Json::array()); }
    void ApplyData(const Json&) override {}
};

// Each test calls StartGame itself, some of them twice, to play a later start over the same
// storage.
class CurrencyHolderTest : public frameworks_testing::SaveStoreFixture {
protected:
    // The wallet as a start of the game finds it, with a stored balance of 100 and Subs of 2.
    void StartGame(const char* document = R"({"c": 100, "subs": 2})") {
        // With null the storage stays as it is: empty for a fresh save, or holding what an earlier
        // start left there.
        if (document) storage->WriteString("p", document);
        store = std::make_unique<Player>(*storage);
        wallet = std::make_shared<CurrencyHolder>();
        death = std::make_shared<DeathHolder>();
        // The order of registration is the order of the keys in the saved text: CAAB first, then c
        // and subs.
        store->AddHolders({death, wallet});
        // Subscribed after the holders are loaded, so changes records only what happens after the
        // start.
        wallet->CurrencyChange.Subscribe([this](int balance) { changes.push_back(balance); });
    }
    Json Stored() const { return Json::parse(StoredDocument()); }

    std::unique_ptr<Player> store;
    std::shared_ptr<CurrencyHolder> wallet;
    std::shared_ptr<DeathHolder> death;
    // Balances passed to CurrencyChange, in the order they were raised.
    std::vector<int> changes;
};

TEST_F(CurrencyHolderTest, AFreshSaveStartsAtZeroAndItsFirstSaveWritesBothKeysInOrder) {
    StartGame(nullptr);
    EXPECT_EQ(wallet->Currency(), 0);
    EXPECT_EQ(wallet->Subs(), 0);
    death->Die();
    EXPECT_EQ(Stored().dump(), R"({"CAAB":[],"c":0,"subs":0})");
}

// Each case starts from a balance of 100, Subs of 2 and an UnsavedAmount of 10. AddCurrency resets
// UnsavedAmount to 0, AddCurrencyNoSave adds to it (10 + 30 = 40, 10 - 100 = -90), and AddSubs
// leaves it alone although it saves. A balance may go negative, and it wraps on overflow: 100 +
// INT_MAX becomes INT_MIN + 99.
TEST_F(CurrencyHolderTest, EachOperationChangesItsCounterRaisesTheBalanceAndSavesOrNot) {
    struct Case {
        const char* name;
        std::function<void(CurrencyHolder&)> operation;
        int currency, subs, unsavedAmount;  // UnsavedAmount is 10 before the operation
        bool saves;
    };
    const Case cases[] = {
        {"AddCurrency(25)", [](CurrencyHolder& w) { w.AddCurrency(25); }, 125, 2, 0, true},
        {"AddCurrency(-150)", [](CurrencyHolder& w) { w.AddCurrency(-150); }, -50, 2, 0, true},
        {"AddSubs(5)", [](CurrencyHolder& w) { w.AddSubs(5); }, 100, 7, 10, true},
        {"AddCurrencyNoSave(30)", [](CurrencyHolder& w) { w.AddCurrencyNoSave(30); }, 130, 2, 40, false},
        {"AddCurrencyNoSave(-100)", [](CurrencyHolder& w) { w.AddCurrencyNoSave(-100); }, 0, 2, -90, false},
        {"AddCurrency(INT_MAX)", [](CurrencyHolder& w) { w.AddCurrency(INT_MAX); }, INT_MIN + 99, 2, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Storage and recorded changes outlive a case, so both are emptied before StartGame builds
        // a new player and wallet.
        storage->Clear();
        changes.clear();
        StartGame();
        wallet->UnsavedAmount = 10;
        c.operation(*wallet);
        EXPECT_EQ(wallet->Currency(), c.currency);
        EXPECT_EQ(wallet->Subs(), c.subs);
        EXPECT_EQ(wallet->UnsavedAmount, c.unsavedAmount);
        EXPECT_EQ(changes, std::vector<int>{c.currency});  // AddSubs too: the balance, not Subs
        if (c.saves) {
            EXPECT_EQ(Stored().dump(),
                      Json({{"CAAB", Json::array()}, {"c", c.currency}, {"subs", c.subs}}).dump());
        } else {
            // The document is still the seeded one. The missing CAAB key shows that no save took
            // place, as any save would have added it.
            EXPECT_EQ(Stored(), Json::parse(R"({"c": 100, "subs": 2})"));
        }
    }
}

// AddCurrency(0) works as a plain save: 100 - 30 = 70 is stored and UnsavedAmount returns to 0.
// Both calls raise the event, so 70 is reported twice.
TEST_F(CurrencyHolderTest, APurchaseThenAddCurrencyOfZeroSavesTheLoweredBalance) {
    StartGame();
    wallet->AddCurrencyNoSave(-30);
    EXPECT_EQ(wallet->UnsavedAmount, -30);
    wallet->AddCurrency(0);
    EXPECT_EQ(wallet->UnsavedAmount, 0);
    EXPECT_EQ(Stored()["c"], 70);
    EXPECT_EQ(changes, (std::vector<int>{70, 70}));
}

// The other holder's save carries the unsaved 50 along, so 150 is stored. UnsavedAmount is not
// part of the document, and the new wallet starts it at 0.
TEST_F(CurrencyHolderTest, AChestOpenedBeforeADeathSurvivesARestart) {
    StartGame();
    wallet->AddCurrencyNoSave(50);
    death->Die();
    EXPECT_EQ(wallet->UnsavedAmount, 50);  // a save does not reset it
    Restart();
    StartGame(nullptr);
    EXPECT_EQ(wallet->Currency(), 150);
    EXPECT_EQ(wallet->UnsavedAmount, 0);
}

// Without a save between the change and the restart, the stored 100 comes back and the 50 is lost.
TEST_F(CurrencyHolderTest, AChestOpenedBeforeTheGameClosesIsNotInStorage) {
    StartGame();
    wallet->AddCurrencyNoSave(50);
    EXPECT_EQ(wallet->Currency(), 150);
    Restart();
    StartGame(nullptr);
    EXPECT_EQ(wallet->Currency(), 100);
}

// LoadAll replaces the balance of 105 with the stored 8 without telling subscribers, so a listener
// that shows the balance has to read it again after a load.
TEST_F(CurrencyHolderTest, LoadingRaisesNoEventAndKeepsTheUnsavedAmount) {
    StartGame();
    wallet->AddCurrencyNoSave(5);
    changes.clear();
    storage->WriteString("p", R"({"c": 8, "subs": 1})");
    store->LoadAll();
    EXPECT_EQ(wallet->Currency(), 8);
    EXPECT_EQ(wallet->Subs(), 1);
    EXPECT_EQ(wallet->UnsavedAmount, 5);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
