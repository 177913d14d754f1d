#include "Frameworks/Leveling/ProgressHolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Frameworks/Player/Player.h"
#include "tests/Frameworks/SaveStoreFixture.h"

using Quarnel::Leveling::ProgressHolder;
using Quarnel::Player::Json;
using Quarnel::Player::Player;

namespace {

std::unique_ptr<ProgressHolder> Loaded(int levels, int skip, const Json& document) {
    auto progress = std::make_unique<ProgressHolder>(0, levels, skip);
    progress->ApplyData(document);
    return progress;
}

TEST(ProgressHolder, ChoosesTheLevelFromTheCountersFirstPassThenCyclingWithoutTheSkippedLevels) {
    struct Case {
        int L, S, c, g, expected;
    };
    const Case cases[] = {
        {10, 3, 0, 1, 0},    // fresh save
        {10, 3, 9, 10, 9},   // the last level, still the first pass
        {10, 3, 2, 10, 2},   // "gl" = L is still the first pass
        {10, 3, 10, 11, 3},  // the catalogue played through: level S follows
        {10, 3, 16, 17, 9},
        {10, 3, 17, 18, 3},   // and again
        {10, 3, 24, 25, 3},   // 3 + (14 mod 7)
        {10, 3, 12, 1, 2},    // "cl" without "gl": the first-pass rule, a skipped level again
        {20, 3, 15, 16, 15},  // a longer catalogue in a later version: the stored "cl" plays on
        {10, 0, 15, 16, 5},
        {1, 0, 5, 6, 0},
        {10, 9, 12, 13, 9},  // only one level is cycled through
        // Counters no game writes still name a level instead of an index outside the catalogue.
        {10, 3, -1, 1, 9},
        {10, 3, 2, 30, 9},  // "gl" far ahead of "cl": 3 + ((2 - 10) mod 7)
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " S=" << c.S << " c=" << c.c << " g=" << c.g);
        EXPECT_EQ(Loaded(c.L, c.S, {{"cl", c.c}, {"gl", c.g}})->GetCurrentLevel(), c.expected);
    }
}

TEST(ProgressHolder, AFreshSaveStartsAtTheFirstLevelShownAsOne) {
    const auto fresh = Loaded(10, 3, Json::object());
    EXPECT_EQ(fresh->CurrentLevel(), 0);
    EXPECT_EQ(fresh->CurrentGlobalLevelIndex(), 1);
    EXPECT_EQ(fresh->GameGlobalIdx(), 0);
    EXPECT_EQ(fresh->GetCurrentLevel(), 0);

    ProgressHolder otherStart(4, 10, 3);
    otherStart.ApplyData(Json::parse(R"({"cl": null, "gl": 7})"));
    EXPECT_EQ(otherStart.CurrentLevel(), 4);  // "cl" falls back to the first level index
    EXPECT_EQ(otherStart.CurrentGlobalLevelIndex(), 7);
}

TEST(ProgressHolder, RefusesACatalogueWithNoLevelAfterTheFirstPass) {
    struct Case {
        int L, S;
        const char* message;
    };
    const Case cases[] = {
        {0, 0, "The level catalogue has no levels (levels: 0, skipLevels: 0)"},
        {3, 3, "must hold more levels than skipLevels"},
        {2, 3, "(levels: 2, skipLevels: 3)"},
        {5, -1, "skipLevels must not be negative"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "L=" << c.L << " S=" << c.S);
        try {
            ProgressHolder progress(0, c.L, c.S);
            ADD_FAILURE() << "accepted";
        } catch (const std::invalid_argument& e) {
            EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
        }
    }
    EXPECT_NO_THROW(ProgressHolder(0, 4, 3));
}

class ProgressSaving : public frameworks_testing::SaveStoreFixture {
protected:
    void Start(const char* document) {
        storage->WriteString("p", document);
        store.AddHolders({progress});
    }
    std::string Saved() const { return Json::parse(StoredDocument()).dump(); }

    std::shared_ptr<ProgressHolder> progress = std::make_shared<ProgressHolder>(0, 10, 3);
    Player store{*storage};
};

TEST_F(ProgressSaving, WinningTheLastLevelSavesBothCountersAndLeadsToLevelS) {
    Start(R"({"cl": 9, "gl": 10, "gameCount": 2})");
    progress->IncrementLevelProgress();
    EXPECT_EQ(Saved(), R"({"cl":10,"gl":11,"gameCount":2})");
    EXPECT_EQ(progress->GetCurrentLevel(), 3);
}

TEST_F(ProgressSaving, NextGameCountsAGameAndSaves) {
    Start(R"({"cl": 4, "gl": 5})");
    progress->NextGame();
    EXPECT_EQ(Saved(), R"({"cl":4,"gl":5,"gameCount":1})");
    EXPECT_EQ(progress->GetCurrentLevel(), 4);
}

}  // namespace
