// Drawing without repeats: every element once per cycle, searches in pool order, refills.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Scripts/CollectionRandomPicker.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

// Seeds the shared random generator before each test so that the draws repeat from run to run. The
// picker works on the caller's list, which therefore has to outlive it: RemoveWhere changes that
// list, while drawing only empties the picker's own pool.
class Picker : public ::testing::Test {
protected:
    Picker() { engine::Random::Seed(7); }
    engine::LogCapture log;
    std::vector<std::string> reference{"a", "b", "c"};
};

TEST_F(Picker, DrawsEveryElementOnceBeforeAnyRepeatsThenStartsANewCycle) {
    for (uint32_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::Seed(seed);
        CollectionRandomPicker<std::string> picker(reference);
        // A multiset keeps duplicates, so drawing one element twice cannot pass for a full cycle.
        std::multiset<std::string> firstCycle;
        for (int i = 0; i < 3; ++i) firstCycle.insert(*picker.GetNext());
        EXPECT_EQ(firstCycle, (std::multiset<std::string>{"a", "b", "c"})) << "seed " << seed;
        EXPECT_TRUE(picker.Pool()->empty());
        // The assertion itself makes the fourth draw. The empty pool is refilled with three
        // elements and one is taken, which leaves two.
        ASSERT_TRUE(picker.GetNext());
        EXPECT_EQ(picker.Pool()->size(), 2u) << "the fourth draw refilled the pool";
    }
    EXPECT_EQ(reference, (std::vector<std::string>{"a", "b", "c"})) << "the caller's list is not drawn from";
}

// One search: how many elements are drawn beforehand, what is looked for, and the expected result.
struct WhereCase {
    const char* name;
    int drawnFirst;     // draws with GetNext before the search
    const char* wanted;  // the predicate matches this element only
    bool shuffle;
    std::optional<std::string> found;
    bool errorLogged;
};

class PickerWhere : public Picker, public ::testing::WithParamInterface<WhereCase> {};

TEST_P(PickerWhere, FindsTheFirstMatchOfThePoolAndRefillsOnlyWhenAsked) {
    const WhereCase& c = GetParam();
    CollectionRandomPicker<std::string> picker(reference);
    std::string lastDrawn;
    for (int i = 0; i < c.drawnFirst; ++i) lastDrawn = *picker.GetNext();
    // A "*" stands for the element drawn last, which is known only at run time; the expected
    // result is translated in the same way below.
    const std::string wanted = c.wanted[0] == '*' ? lastDrawn : std::string(c.wanted);
    const auto found = picker.GetNextWhere([&](const std::string& s) { return s == wanted; }, c.shuffle);
    if (c.found) EXPECT_EQ(found, c.wanted[0] == '*' ? std::optional<std::string>(lastDrawn) : c.found);
    else EXPECT_EQ(found, std::nullopt);
    EXPECT_EQ(log.Contains(engine::LogLevel::Error, "No object matching such predicate!"), c.errorLogged);
    if (found) {
        // A count of 0 proves the removal because the elements of the reference list are all
        // different.
        EXPECT_EQ(std::count(picker.Pool()->begin(), picker.Pool()->end(), *found), 0) << "taken out of the pool";
    }
}

// After one draw the pool holds two elements, and the drawn one is found again only if shuffle
// allows a refill. An empty pool is refilled even without it. The error is logged only when a
// refilled pool has no match either, not when the search merely stops at a partly used pool.
INSTANTIATE_TEST_SUITE_P(
    Picker, PickerWhere,
    ::testing::Values(
        // "*": the element drawn last, so no longer in the pool.
        WhereCase{"InThePool", 0, "b", false, "b", false},
        WhereCase{"NotInThePoolWithoutShuffle", 1, "*", false, std::nullopt, false},
        WhereCase{"NotInThePoolWithShuffleRefills", 1, "*", true, "*", false},
        WhereCase{"EmptyPoolRefills", 3, "c", false, "c", false},
        WhereCase{"NothingMatchesAfterARefill", 3, "z", false, std::nullopt, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Picker, AnEmptyReferenceListIsReportedAndDrawsNothing) {
    std::vector<int> empty;
    CollectionRandomPicker<int> picker(empty);
    // The error is already there after construction, before any draw is attempted.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Reference list is empty!"));
    EXPECT_EQ(picker.GetNext(), std::nullopt);
    EXPECT_EQ(picker.Pool(), std::nullopt) << "the pool is left as it was";
}

TEST_F(Picker, RemoveWhereTakesMatchesOutOfPoolAndReferenceListAndLogsThem) {
    CollectionRandomPicker<std::string> picker(reference);
    // The predicate selects what goes, not what stays: "a" and "c" satisfy it and are removed, and
    // "b" remains.
    picker.RemoveWhere([](const std::string& s) { return s != "b"; });
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "a, c"));
    EXPECT_EQ(reference, std::vector<std::string>{"b"});
    EXPECT_EQ(*picker.Pool(), std::vector<std::string>{"b"});
    EXPECT_EQ(picker.GetNext(), "b");
}

}  // namespace
