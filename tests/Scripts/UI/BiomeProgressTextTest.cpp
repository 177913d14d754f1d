/*
 * Checks the text that places a room within its biome, such as "Foundry 2/3". The table test takes
 * the path of a loaded game: a saved level goes into ProgressHolder, which folds levels past the
 * end back into the catalogue, and the folded index goes to BiomeProgressText. The plain tests
 * pass the index directly, so they also reach values the holder would not produce.
 */
#include "Scripts/UI/BiomeProgressText.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "Frameworks/Leveling/Levels.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "engine/content/Template.h"
#include "engine/core/SceneObject.h"

namespace {

using Quarnel::Leveling::Biome;
using Quarnel::Leveling::Levels;

// Gives each room root a level component; loading does nothing, because the tests only count rooms
// and never play one.
class PlainLevel : public Quarnel::Leveling::ALevel {
public:
    void OnLevelLoaded(const std::string&) override {}
};

// A catalogue of 4 Sawmill rooms and 3 Foundry rooms, the first 2 played once (L = 7, S = 2).
struct Catalogue {
    Catalogue() {
        catalogue.biomes = {NewBiome("Sawmill", 4), NewBiome("Foundry", 3)};
    }
    engine::AssetRef<Biome> NewBiome(const std::string& name, int rooms) {
        auto biome = std::make_shared<Biome>();
        biome->displayName = name;
        for (int i = 0; i < rooms; ++i) {
            // The component is added while the root is still held here; the move below hands the
            // root over to the template.
            auto root = engine::SceneObject::CreateDetached(name + " " + std::to_string(i));
            root->Add<PlainLevel>();
            biome->levels.emplace_back(std::make_shared<engine::Template>(std::move(root)));
        }
        return engine::AssetRef<Biome>(biome);
    }
    Levels catalogue;
};

struct ProgressCase {
    int currentLevel;  // "cl"; "gl" is one more, as the game writes them
    std::string text;
};

// GoogleTest finds this by argument-dependent lookup and prints it for a failing case, so it has
// to stay in the namespace of ProgressCase.
void PrintTo(const ProgressCase& c, std::ostream* out) { *out << "cl " << c.currentLevel; }

class BiomeProgressFromTheSave : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(BiomeProgressFromTheSave, NamesTheBiomeAndTheRoomsPlaceAmongItsOwnRooms) {
    const ProgressCase& c = GetParam();
    Catalogue shipped;
    Quarnel::Leveling::ProgressHolder progress(0, shipped.catalogue.TotalCount(), 2);
    progress.ApplyData({{"cl", c.currentLevel}, {"gl", c.currentLevel + 1}});
    EXPECT_EQ(UI::BiomeProgressText(shipped.catalogue, progress.GetCurrentLevel()), c.text);
}

// Past the end, the level wraps over the 5 rooms after the first 2: 25 gives 2 + (25 - 7) % 5 = 5,
// and less the 4 Sawmill rooms that is index 1 of the Foundry, shown as 2/3.
INSTANTIATE_TEST_SUITE_P(Table, BiomeProgressFromTheSave,
                         ::testing::Values(ProgressCase{0, "Sawmill 1/4"}, ProgressCase{2, "Sawmill 3/4"},
                                           ProgressCase{3, "Sawmill 4/4"}, ProgressCase{4, "Foundry 1/3"},
                                           ProgressCase{6, "Foundry 3/3"},
                                           // the last room won: on with room 2, the third of the Sawmill
                                           ProgressCase{7, "Sawmill 3/4"}, ProgressCase{8, "Sawmill 4/4"},
                                           ProgressCase{11, "Foundry 3/3"},
                                           // and round again, never back to the first two
                                           ProgressCase{12, "Sawmill 3/4"}, ProgressCase{25, "Foundry 2/3"}));

TEST(BiomeProgressText, ABiomeWithoutANameShowsThePlaceAlone) {
    Catalogue shipped;
    shipped.catalogue.biomes[1]->displayName.clear();
    EXPECT_EQ(UI::BiomeProgressText(shipped.catalogue, 5), "2/3");
}

// Valid indices run from 0 to 6, so 7 is the first one past the end; an empty catalogue has no
// valid index, not even 0.
TEST(BiomeProgressText, OutsideTheCatalogueItIsEmpty) {
    Catalogue shipped;
    EXPECT_EQ(UI::BiomeProgressText(shipped.catalogue, 7), "");
    EXPECT_EQ(UI::BiomeProgressText(shipped.catalogue, -1), "");
    EXPECT_EQ(UI::BiomeProgressText(Levels{}, 0), "");
}

}  // namespace
