/*
 * Touches a gate that costs a number of keys and checks whether it opens and what it takes. Keys
 * are given through the avatar's counter, and a touch makes the gate compare that counter with its
 * price. If the counter covers it, the gate subtracts the price and fires its event once. The
 * fixture records both the event and the counter changes, so a gate that opens without charging,
 * or charges without opening, is caught.
 */
#include "Scripts/CounterPass.h"

#include <ostream>
#include <string>
#include <vector>

#include "tests/Scripts/MechanismTestScene.h"

namespace {

class CounterPassTest : public mechanism_testing::MechanismScene {
protected:
    CounterPassTest() {
        engine::SceneObject& object = TouchVolume("Gate", At);
        gate = &object.Add<CounterPass>();
        gate->type = "silver_key";
        gate->onPassed.Listen(object, "count", [this](engine::EngineObject&) { ++passed; });
        avatar->OnCounterChanged.Subscribe(
            [this](const std::string& counter, int change, engine::EngineObject* dealer) {
                // Gifts and payments arrive through the same event, so both are recorded, in
                // order.
                if (counter == gate->type) spent.push_back(change);
                EXPECT_EQ(dealer, nullptr);
            });
        runner.RunFrames(1);
    }

    void GiveKeys(int count) { avatar->IncrementCounter("silver_key", count, nullptr); }

    static constexpr glm::vec3 At{0.0f, 0.6f, 3.0f};
    CounterPass* gate = nullptr;
    int passed = 0;
    std::vector<int> spent;  // the gate's own changes (key gifts are positive)
};

TEST_F(CounterPassTest, PricedThreeStaysClosedWithTwoKeysAndOpensOnceWithThree) {
    gate->minValue = 3;
    GiveKeys(2);
    Touch(At);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(avatar->GetCount("silver_key"), 2);
    EXPECT_FALSE(gate->interacted);

    // The refused touch took nothing, so 2 + 1 keys now cover the price of 3 exactly.
    GiveKeys(1);
    Touch(At);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(avatar->GetCount("silver_key"), 0);

    GiveKeys(3);  // a spent gate takes nothing more
    Touch(At);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(avatar->GetCount("silver_key"), 3);
    // The single -3 is the payment; the last 3 is a gift with no second payment after it.
    EXPECT_EQ(spent, (std::vector<int>{2, 1, -3, 3}));
}

// One row of the price table; left is the counter's value after the touch.
struct PriceCase {
    int minValue;
    int keys;
    bool opens;
    int left;
};

void PrintTo(const PriceCase& c, std::ostream* out) {
    *out << "price " << c.minValue << " with " << c.keys << " keys";
}

class GatePrice : public CounterPassTest, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(GatePrice, OpensOnlyWhenTheCounterCoversThePrice) {
    const PriceCase& c = GetParam();
    gate->minValue = c.minValue;
    // No gift is made for zero keys, so those rows run with a counter that has never been changed.
    if (c.keys) GiveKeys(c.keys);
    // Drops the gift from the record so that only the gate's own change is compared.
    spent.clear();
    Touch(At);
    EXPECT_EQ(passed, c.opens ? 1 : 0);
    EXPECT_EQ(avatar->GetCount("silver_key"), c.left);
    // At price 0 the expected list is {0}, not an empty one: the free passage still reports a
    // change.
    EXPECT_EQ(spent, c.opens ? std::vector<int>{-c.minValue} : std::vector<int>{});
}

// Price 0 opens without any counter and reports a change of 0.
INSTANTIATE_TEST_SUITE_P(Table, GatePrice,
                         ::testing::Values(PriceCase{1, 0, false, 0}, PriceCase{1, 1, true, 0},
                                           PriceCase{3, 2, false, 2}, PriceCase{3, 5, true, 2},
                                           PriceCase{0, 0, true, 0}));

TEST_F(CounterPassTest, CountsOnlyItsOwnCounter) {
    avatar->IncrementCounter("golden_key", 5, nullptr);
    Touch(At);
    EXPECT_EQ(passed, 0);
    EXPECT_EQ(avatar->GetCount("golden_key"), 5);
}

}  // namespace
