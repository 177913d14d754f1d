/*
 * Reads a level catalogue from JSON held in memory and checks that the registered field lists turn
 * it into linked biomes and level templates. Loading the catalogue file brings in the biome files
 * it names and, through them, the room files. The fixture registers the types before anything is
 * loaded, since the files refer to them by name. A second test follows an entry of the wrong kind
 * to the error it produces.
 */
#include "Frameworks/Leveling/LevelingTypes.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Frameworks/Leveling/Levels.h"
#include "engine/content/Content.h"

using Quarnel::Leveling::ALevel;
using Quarnel::Leveling::Levels;

namespace {

// The smallest concrete level, registered below under the type name that the room files use.
class NamedRoom : public ALevel {
public:
    void OnLevelLoaded(const std::string&) override {}
};

// A catalogue of two biome files over three room templates, read through the registered field lists.
class LevelingTypesTest : public ::testing::Test {
protected:
    LevelingTypesTest() {
        Quarnel::Leveling::RegisterLevelingTypes(content.types);
        content.types.Component<NamedRoom>("test.NamedRoom").Base<ALevel>();
        // Errors are read from the load result instead, so the expected failure does not fill the
        // log.
        content.assets.SetLogErrors(false);
        for (const char* name : {"a", "b", "c"})
            files->Add(std::string("rooms/") + name + ".json",
                       std::string(R"({"name": "Room )") + name +
                           R"(", "components": [{"type": "test.NamedRoom"}]})");
        files->Add(
            "levels/first.json",
            R"({"asset": "Quarnel.Leveling.Biome", "fields": {"icon": "icons/forest.png", "levels": ["rooms/a.json", "rooms/b.json"]}})");
        files->Add("levels/second.json",
                   R"({"asset": "Quarnel.Leveling.Biome", "fields": {"levels": ["rooms/c.json"]}})");
        files->Add(
            "levels/catalogue.json",
            R"({"asset": "Quarnel.Leveling.Levels", "fields": {"biomes": ["levels/first.json", "levels/second.json"]}})");
    }

    // Shared with the content below, so a test can still add files after the fixture is built.
    std::shared_ptr<engine::MemoryFiles> files = std::make_shared<engine::MemoryFiles>();
    engine::Content content{files};
};

TEST_F(LevelingTypesTest, ACatalogueFileListsItsBiomesAndTheirLevelTemplatesInPlayOrder) {
    engine::AssetRef<Levels> catalogue = content.assets.Load<Levels>("levels/catalogue.json");
    ASSERT_TRUE(catalogue);
    EXPECT_EQ(catalogue->TotalCount(), 3);
    EXPECT_EQ(catalogue->biomes[0]->icon, "icons/forest.png");
    // Indices 0 and 1 are the rooms of the first biome and 2 is the only room of the second:
    // "abc"[2] gives "Room c".
    for (int ind = 0; ind < 3; ++ind) {
        SCOPED_TRACE(ind);
        const ALevel* level = catalogue->GetLevelByInd(ind);
        ASSERT_NE(level, nullptr);
        EXPECT_NE(dynamic_cast<const NamedRoom*>(level), nullptr);
        EXPECT_EQ(level->Object().Name(), std::string("Room ") + "abc"[ind]);
    }
    EXPECT_EQ(catalogue->GetBiomeByLevelInd(2), catalogue->biomes[1].Get());
}

// The second entry names a biome file where a template belongs. One bad entry fails the whole
// biome, and the error gives the position as levels[1], counted from 0.
TEST_F(LevelingTypesTest, ABiomeEntryThatIsNoTemplateIsAnErrorNamingTheFileAndField) {
    files->Add(
        "levels/broken.json",
        R"({"asset": "Quarnel.Leveling.Biome", "fields": {"levels": ["rooms/a.json", "levels/first.json"]}})");
    const engine::AssetStore::Result result = content.assets.LoadAny("levels/broken.json");
    EXPECT_FALSE(result.asset);
    ASSERT_FALSE(result.errors->empty());
    const std::string error = result.errors->front().ToString();
    EXPECT_NE(error.find("levels/broken.json"), std::string::npos) << error;
    EXPECT_NE(error.find("levels[1]"), std::string::npos) << error;
}

}  // namespace
