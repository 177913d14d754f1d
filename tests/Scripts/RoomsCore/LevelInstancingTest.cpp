/*
 * Checks how a level template becomes a live room. The fixture writes a one-room catalogue to
 * memory files, loads it through the content store and gives it to a level loader whose copying
 * step is CopyLevelIntoActiveScene. One test loads the same level twice and compares the copies
 * with the template. The other calls the copying function directly, with no scene to copy into.
 */
#include "Scripts/RoomsCore/LevelInstancing.h"

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "Frameworks/Leveling/LevelLoader.h"
#include "Frameworks/Leveling/LevelingTypes.h"
#include "engine/content/Content.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using Quarnel::Leveling::ALevel;
using Quarnel::Leveling::LevelLoader;
using Quarnel::Leveling::Levels;
using Quarnel::Leveling::ProgressHolder;

namespace {

class CountingRoom : public ALevel {
public:
    int visits = 0;  // a field: copies start from the template's value
    bool createdBeforeLoaded = false;
    // Whether creation came first can be seen only at this moment, so it is stored here for the
    // test to read after the load.
    void OnLevelLoaded(const std::string& templateName) override {
        createdBeforeLoaded = WasCreated();
        SetName(templateName);
    }
};

// A one-room catalogue in content files, loaded by a loader that copies templates into the scene.
class LevelInstancing : public ::testing::Test {
protected:
    // Runs before the loader is made, which keeps the catalogue it is given.
    engine::AssetRef<Levels> LoadCatalogue() {
        // Types are registered before the load, because the files refer to them by name. This
        // function runs as the initialiser of a member, so files and content have to stay declared
        // above catalogue.
        Quarnel::Leveling::RegisterLevelingTypes(content.types);
        content.types.Component<CountingRoom>("test.CountingRoom")
            .Base<ALevel>()
            .Field("visits", &CountingRoom::visits);
        files->Add("rooms/hall.json", R"({"name": "Hall", "position": [0, 0, 4],
            "components": [{"type": "test.CountingRoom", "fields": {"visits": 2}}], "children": [{"name": "Exit"}]})");
        files->Add("levels/biome.json",
                   R"({"asset": "Quarnel.Leveling.Biome", "fields": {"levels": ["rooms/hall.json"]}})");
        files->Add("levels/catalogue.json",
                   R"({"asset": "Quarnel.Leveling.Levels", "fields": {"biomes": ["levels/biome.json"]}})");
        engine::AssetRef<Levels> loaded = content.assets.Load<Levels>("levels/catalogue.json");
        // The loader's initialiser dereferences the catalogue, so a failed load has to stop the
        // fixture here.
        if (!loaded) throw std::runtime_error("the test catalogue does not load");
        return loaded;
    }

    std::shared_ptr<engine::MemoryFiles> files = std::make_shared<engine::MemoryFiles>();
    engine::Content content{files};
    engine::AssetRef<Levels> catalogue = LoadCatalogue();
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    ProgressHolder progress{0, 1, 0};
    LevelLoader<CountingRoom> loader{*catalogue, progress, RoomsCore::CopyLevelIntoActiveScene};
};

TEST_F(LevelInstancing, EachLoadCopiesTheWholeTemplateFreshToTheRootOfTheActiveScene) {
    loader.LoadLevel();
    CountingRoom* first = loader.CurrentLevel();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(&first->Object(), &scene.GetRoot(0));
    EXPECT_EQ(first->Name(), "Hall");
    EXPECT_TRUE(first->createdBeforeLoaded);
    EXPECT_EQ(first->GetTransform().Position(), glm::vec3(0, 0, 4));
    EXPECT_NE(first->GetTransform().Find("Exit"), nullptr);
    EXPECT_EQ(first->visits, 2);
    // Makes the live copy differ from the template's 2, so that a second load which reused or
    // copied this object would show 7.
    first->visits = 7;

    loader.LoadLevel();
    // The roots are counted after one frame, which leaves the replaced copy time to go; the count
    // of 1 then shows that it did not stay beside the new one.
    runner.RunFrames(1);
    ASSERT_EQ(scene.RootCount(), 1);
    EXPECT_NE(loader.CurrentLevel(), nullptr);
    EXPECT_EQ(loader.CurrentLevel()->visits, 2);  // from the template, not from the old copy
}

TEST_F(LevelInstancing, WithoutAnActiveSceneNothingIsCopiedAndTheErrorIsLogged) {
    // Being the latest engine, this one hides the fixture's, whose scene "Game" would otherwise
    // receive the copy.
    engine::HeadlessRunner empty;  // a newer engine with no scene at all
    engine::LogCapture log;
    EXPECT_EQ(RoomsCore::CopyLevelIntoActiveScene(*catalogue->GetLevelByInd(0)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Cannot copy 'Hall': there is no active scene"));
}

}  // namespace
