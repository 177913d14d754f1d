/*
 * Checks how a catalogue maps one global level index onto its biomes, and how it steps from one
 * biome to the next. The fixture builds templates in memory and keeps a pointer to the level at
 * each root, so lookups are compared by identity and not by name. Biomes are shared between the
 * fixture and the catalogue, so a test that edits a biome's list changes what the catalogue sees.
 */
#include "Frameworks/Leveling/Levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"

using engine::AssetRef;
using engine::Template;
using Quarnel::Leveling::ALevel;
using Quarnel::Leveling::Biome;
using Quarnel::Leveling::Levels;

namespace {

// Adds nothing to the base but the override it needs to be created.
class PlainLevel : public ALevel {
public:
    void OnLevelLoaded(const std::string&) override {}
};

// Five level templates in biomes of 2, 0 and 3 levels (and a missing biome, which counts none).
class LevelsTest : public ::testing::Test {
protected:
    LevelsTest() {
        for (int i = 0; i < 5; ++i) {
            auto root = engine::SceneObject::CreateDetached("Level " + std::to_string(i));
            // The pointer is taken before the root moves into its template. Ownership moves but
            // the level does not, so the pointer stays valid.
            levels.push_back(&root->Add<PlainLevel>());
            templates.emplace_back(std::make_shared<Template>(std::move(root)));
        }
        first->levels = {templates[0], templates[1]};
        third->levels = {templates[2], templates[3], templates[4]};
        // The empty and the missing biome stand between the filled ones, so a lookup has to pass
        // over both to reach index 2.
        catalogue.biomes = {first, empty, nullptr, third};
    }

    static AssetRef<Biome> NewBiome() { return AssetRef<Biome>(std::make_shared<Biome>()); }

    std::vector<AssetRef<Template>> templates;
    std::vector<const ALevel*> levels;
    AssetRef<Biome> first = NewBiome(), empty = NewBiome(), third = NewBiome();
    Levels catalogue;
};

// Index 4 passes the 2 levels of the first biome and lands at 4 - 2 = 2 in the third. Just outside
// the range, at -1 and 5, the pointers are null and the index within the biome is -1.
TEST_F(LevelsTest, GlobalIndicesRunThroughTheBiomesInOrder) {
    EXPECT_EQ(catalogue.TotalCount(), 5);
    struct Case {
        int ind;
        const ALevel* level;
        const Biome* biome;
        int withinBiome;
    };
    const Case cases[] = {
        {-1, nullptr, nullptr, -1},     {0, levels[0], first.Get(), 0},
        {1, levels[1], first.Get(), 1}, {2, levels[2], third.Get(), 0},  // the empty biome holds no index
        {4, levels[4], third.Get(), 2}, {5, nullptr, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ind);
        EXPECT_EQ(catalogue.GetLevelByInd(c.ind), c.level);
        EXPECT_EQ(catalogue.GetBiomeByLevelInd(c.ind), c.biome);
        EXPECT_EQ(catalogue.GetLevelIndWithinBiome(c.ind), c.withinBiome);
    }
}

// The third biome drops to 2 levels, so the total is 2 + 0 + 2 = 4 and index 4 is now past the
// end.
TEST_F(LevelsTest, TotalCountFollowsChangesOfTheBiomes) {
    third->levels.pop_back();
    EXPECT_EQ(catalogue.TotalCount(), 4);
    EXPECT_EQ(catalogue.GetLevelByInd(4), nullptr);
}

// The third biome starts at global index 2, so its two spoiled entries are indices 2 and 3. They
// keep their places, and index 4 still finds the same level as before.
TEST_F(LevelsTest, AnEntryWithoutATemplateOrWithoutALevelAtItsRootCountsButYieldsNone) {
    third->levels[0] = nullptr;
    third->levels[1] =
        AssetRef<Template>(std::make_shared<Template>(engine::SceneObject::CreateDetached("Bare")));
    EXPECT_EQ(catalogue.TotalCount(), 5);
    EXPECT_EQ(catalogue.GetLevelByInd(2), nullptr);
    EXPECT_EQ(catalogue.GetLevelByInd(3), nullptr);
    EXPECT_EQ(catalogue.GetLevelByInd(4), levels[4]);
}

// An empty biome is a valid next one, unlike in the index lookups, where it takes up no place.
TEST_F(LevelsTest, TheNextBiomeAfterTheLastOrAForeignOneIsTheFirst) {
    Biome foreign;
    Levels three;
    three.biomes = {first, empty, third};
    EXPECT_EQ(three.GetNextBiome(first.Get()), empty.Get());
    EXPECT_EQ(three.GetNextBiome(empty.Get()), third.Get());
    EXPECT_EQ(three.GetNextBiome(third.Get()), first.Get());
    EXPECT_EQ(three.GetNextBiome(&foreign), first.Get());
    EXPECT_EQ(three.GetNextBiome(nullptr), first.Get());

    Levels one;
    one.biomes = {third};
    // A single biome is its own successor, so a caller cannot rely on getting a different one.
    EXPECT_EQ(one.GetNextBiome(third.Get()), third.Get());
    EXPECT_EQ(one.GetNextBiome(&foreign), third.Get());

    // With no biomes there is no first one to fall back on, and the result is null.
    EXPECT_EQ(Levels{}.GetNextBiome(first.Get()), nullptr);
}

}  // namespace
