#include "Frameworks/Leveling/Levels.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/SceneObject.h"

using Quarnel::Leveling::ALevel;
using Quarnel::Leveling::Biome;
using Quarnel::Leveling::Levels;

namespace {

class PlainLevel : public ALevel {
public:
    void OnLevelLoaded(const std::string&) override {}
};

// Five level templates in biomes of 2, 0 and 3 levels (and a missing biome, which counts none).
class LevelsTest : public ::testing::Test {
protected:
    LevelsTest() {
        for (int i = 0; i < 5; ++i) {
            templates.push_back(engine::SceneObject::CreateDetached("Level " + std::to_string(i)));
            levels.push_back(&templates.back()->AddComponent<PlainLevel>());
        }
        first.levels = {levels[0], levels[1]};
        third.levels = {levels[2], levels[3], levels[4]};
        catalogue.biomes = {&first, &empty, nullptr, &third};
    }

    std::vector<std::unique_ptr<engine::SceneObject>> templates;
    std::vector<const ALevel*> levels;
    Biome first, empty, third;
    Levels catalogue;
};

TEST_F(LevelsTest, GlobalIndicesRunThroughTheBiomesInOrder) {
    EXPECT_EQ(catalogue.TotalCount(), 5);
    struct Case {
        int ind;
        const ALevel* level;
        const Biome* biome;
        int withinBiome;
    };
    const Case cases[] = {
        {-1, nullptr, nullptr, -1}, {0, levels[0], &first, 0},
        {1, levels[1], &first, 1},  {2, levels[2], &third, 0},  // the empty biome holds no index
        {4, levels[4], &third, 2},  {5, nullptr, nullptr, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ind);
        EXPECT_EQ(catalogue.GetLevelByInd(c.ind), c.level);
        EXPECT_EQ(catalogue.GetBiomeByLevelInd(c.ind), c.biome);
        EXPECT_EQ(catalogue.GetLevelIndWithinBiome(c.ind), c.withinBiome);
    }
}

TEST_F(LevelsTest, TotalCountFollowsChangesOfTheBiomes) {
    third.levels.pop_back();
    EXPECT_EQ(catalogue.TotalCount(), 4);
    EXPECT_EQ(catalogue.GetLevelByInd(4), nullptr);
}

TEST_F(LevelsTest, TheNextBiomeAfterTheLastOrAForeignOneIsTheFirst) {
    Biome foreign;
    Levels three;
    three.biomes = {&first, &empty, &third};
    EXPECT_EQ(three.GetNextBiome(&first), &empty);
    EXPECT_EQ(three.GetNextBiome(&empty), &third);
    EXPECT_EQ(three.GetNextBiome(&third), &first);
    EXPECT_EQ(three.GetNextBiome(&foreign), &first);
    EXPECT_EQ(three.GetNextBiome(nullptr), &first);

    Levels one;
    one.biomes = {&third};
    EXPECT_EQ(one.GetNextBiome(&third), &third);
    EXPECT_EQ(one.GetNextBiome(&foreign), &third);

    EXPECT_EQ(Levels{}.GetNextBiome(&first), nullptr);
}

}  // namespace
