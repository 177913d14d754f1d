/*
 * Loads levels by global index from a small catalogue into a headless scene and checks which level
 * is current, which copies stand in the scene and what is logged. The loader picks a template, has
 * the fixture's Instance function copy it into the scene, and then tells the copy its template's
 * name. Replaced and unloaded levels stop being current at once, but their objects stay in the
 * scene until the frame ends, so tests run one frame before they expect them gone. The catalogue
 * holds rooms at indices 0 and 1 and a level of another type at 2.
 */
#include "Frameworks/Leveling/LevelLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/content/Template.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"

using engine::LogLevel;
using engine::SceneObject;
using engine::Template;
using Quarnel::Leveling::ALevel;
using Quarnel::Leveling::Biome;
using Quarnel::Leveling::LevelLoader;
using Quarnel::Leveling::Levels;
using Quarnel::Leveling::ProgressHolder;
using Quarnel::Player::Json;

namespace {

// The level type the loader is made for. It records whether its creation callback had already run
// when it was told that it is loaded.
class TestRoom : public ALevel {
public:
    void OnCreated() override { created = true; }
    void OnLevelLoaded(const std::string& templateName) override {
        // Copied at this moment, because created alone could not show which of the two calls came
        // first.
        createdWhenLoaded = created;
        // This names the level and not its object, which keeps its "(copy)" name; tests can
        // therefore tell the two apart.
        SetName(templateName);
    }
    bool created = false;
    bool createdWhenLoaded = false;
};

// Stands in the catalogue but is not the loader's type, so being told of a load is a failure in
// itself.
class OtherLevel : public ALevel {
public:
    void OnLevelLoaded(const std::string&) override { ADD_FAILURE() << "a level of another type was told"; }
};

// Two room templates and one of another level type; the progress stands at the second room.
class LevelLoaderTest : public ::testing::Test {
protected:
    LevelLoaderTest() {
        for (const char* name : {"Room A", "Room B"}) {
            auto root = SceneObject::CreateDetached(name);
            root->Add<TestRoom>();
            rooms->levels.emplace_back(std::make_shared<Template>(std::move(root)));
        }
        // Comes after both rooms, in the second biome, which gives it global index 2.
        auto odd = SceneObject::CreateDetached("Odd level");
        odd->Add<OtherLevel>();
        others->levels.emplace_back(std::make_shared<Template>(std::move(odd)));
        catalogue.biomes = {rooms, others};
        progress.ApplyData(Json::parse(R"({"cl": 1, "gl": 2})"));
    }

    // Stands in for the content system's template copy: same name, same level type, new object at the
    // root of the active scene.
    SceneObject* Instance(const ALevel& levelTemplate) {
        // Counted so that a test can show that a bad index never gets as far as copying.
        ++instanced;
        auto copy = SceneObject::CreateDetached(levelTemplate.Object().Name() + " (copy)");
        if (dynamic_cast<const TestRoom*>(&levelTemplate))
            copy->Add<TestRoom>();
        else
            copy->Add<OtherLevel>();
        return &runner.GetEngine().scenes.ActiveScene()->Adopt(std::move(copy));
    }

    // Names in root order. A level destroyed during the current frame is still among them.
    std::vector<std::string> RootNames() const {
        std::vector<std::string> names;
        for (SceneObject* root : scene.RootObjects()) names.push_back(root->Name());
        return names;
    }

    engine::LogCapture log;
    // Declared before the scene and the loader, because members are initialised in this order and
    // the scene comes from the runner's engine.
    engine::HeadlessRunner runner;
    engine::Scene& scene = runner.GetEngine().scenes.CreateScene("Game");
    engine::AssetRef<Biome> rooms{std::make_shared<Biome>()}, others{std::make_shared<Biome>()};
    Levels catalogue;
    ProgressHolder progress{0, 3, 1};
    int instanced = 0;
    // Built before the constructor's body fills the catalogue and applies the progress, so it has
    // to see both by reference.
    LevelLoader<TestRoom> loader{catalogue, progress, [this](const ALevel& t) { return Instance(t); }};
};

TEST_F(LevelLoaderTest, LoadsTheLevelTheProgressAsksForAndTellsItItsTemplatesName) {
    loader.LoadLevel();
    TestRoom* room = loader.CurrentLevel();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(&room->Object(), &scene.GetRoot(0));
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Room B (copy)"});
    EXPECT_EQ(room->Name(), "Room B");
    EXPECT_TRUE(room->createdWhenLoaded);  // its creation callbacks ran during the copy
}

// The new level is current straight away while both objects share the scene for the rest of the
// frame.
TEST_F(LevelLoaderTest, LoadingAnotherLevelRemovesTheCurrentOneAtTheEndOfTheFrame) {
    loader.LoadLevel(0);
    // A handle turns false once its target is destroyed, where a plain pointer would dangle after
    // the frame.
    const engine::Handle<TestRoom> first = loader.CurrentLevel();
    loader.LoadLevel(1);
    EXPECT_EQ(loader.CurrentLevel()->Name(), "Room B");
    EXPECT_EQ(RootNames(), (std::vector<std::string>{"Room A (copy)", "Room B (copy)"}));
    runner.RunFrames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Room B (copy)"});
}

// Unloading with nothing current does nothing, both before the first load and when repeated before
// the frame has removed the object.
TEST_F(LevelLoaderTest, UnloadingForgetsTheLevelAtOnceAndRemovesItAtTheEndOfTheFrame) {
    loader.UnloadCurrentLevel();  // nothing loaded yet: nothing happens
    loader.LoadLevel(0);
    loader.UnloadCurrentLevel();
    EXPECT_EQ(loader.CurrentLevel(), nullptr);
    EXPECT_EQ(scene.RootCount(), 1);
    loader.UnloadCurrentLevel();
    runner.RunFrames(1);
    EXPECT_EQ(scene.RootCount(), 0);
    EXPECT_FALSE(log.Contains(LogLevel::Error, ""));
}

// The loader keeps no dangling pointer when other code destroys its level, and the next load works
// as usual.
TEST_F(LevelLoaderTest, ALevelDestroyedElsewhereIsNoLongerCurrent) {
    loader.LoadLevel(0);
    engine::Destroy(loader.CurrentLevel()->Object());
    runner.RunFrames(1);
    EXPECT_EQ(loader.CurrentLevel(), nullptr);
    loader.LoadLevel(1);
    EXPECT_EQ(RootNames(), std::vector<std::string>{"Room B (copy)"});
}

// The type is found out only after copying, so the copy exists for a moment and is destroyed at
// the end of the frame.
TEST_F(LevelLoaderTest, ATemplateOfAnotherLevelTypeLeavesNoCurrentLevelAndNoCopy) {
    loader.LoadLevel(2);
    EXPECT_EQ(loader.CurrentLevel(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "the root of level template 'Odd level' carries no level"));
    runner.RunFrames(1);
    EXPECT_EQ(scene.RootCount(), 0);
}

// The indices lie just outside the valid range of 0 to 2. A room is loaded first so that there is
// something to unload: a failed load still removes the level before it.
TEST_F(LevelLoaderTest, AnIndexOutsideTheCatalogueCopiesNothingButStillUnloads) {
    for (int index : {-1, 3}) {
        SCOPED_TRACE(index);
        log.Clear();
        loader.LoadLevel(0);
        // Reset after the good load, so only a copy made for the bad index would count.
        instanced = 0;
        loader.LoadLevel(index);
        EXPECT_EQ(instanced, 0);
        EXPECT_EQ(loader.CurrentLevel(), nullptr);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "no level template at index " + std::to_string(index) +
                                                      " of the catalogue (3 levels)"));
        runner.RunFrames(1);
        EXPECT_EQ(scene.RootCount(), 0);
    }
}

// A copy function may return null; the loader then has no current level and must not use the
// result.
TEST_F(LevelLoaderTest, AFailedCopyLeavesNoCurrentLevel) {
    LevelLoader<TestRoom> failing{catalogue, progress, [](const ALevel&) -> SceneObject* { return nullptr; }};
    failing.LoadLevel(0);
    EXPECT_EQ(failing.CurrentLevel(), nullptr);
}

}  // namespace
