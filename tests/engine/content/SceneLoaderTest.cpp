/*
 * Checks how scene files become a build list and how the scene manager builds scenes from it. The
 * first test loads two fixture scenes, hands the list to a headless engine and follows references
 * and creation records in the running scenes. The second feeds in lists with gaps, repeats and a
 * broken file, and expects an empty list and a logged error.
 */
#include "engine/content/SceneLoader.h"

#include <gtest/gtest.h>

#include "tests/engine/content/ContentFixture.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Log.h"

namespace contenttest {
namespace {

TEST(SceneLoader, TheBuildListRunsSceneFilesByBuildIndexAndBuildsThemWhole) {
    Content content(FixturesDir() + "/good");
    RegisterTestTypes(content.types);
    // The journal is shared by the whole process, so entries from earlier tests would spoil the
    // counts below.
    Journal().clear();
    // The paths are given in reverse on purpose: the result must follow buildIndex, not the
    // argument order.
    std::vector<SceneDefinition> list = LoadBuildList(content, {"scenes/second.json", "scenes/main.json"});
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].name, "Main");
    EXPECT_EQ(list[1].name, "Second");

    HeadlessRunner runner;
    SceneManager& scenes = runner.GetEngine().scenes;
    scenes.SetBuildList(std::move(list));
    scenes.Load(0);
    Scene* main = scenes.ActiveScene();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->Name(), "Main");
    EXPECT_EQ(main->BuildIndex(), 0);
    ASSERT_EQ(main->RootCount(), 2);
    // A reference between two roots leads to the scene's own copy of the other root's object.
    SceneObject& ring = At(main->GetRoot(1), "Ring");
    EXPECT_EQ(main->GetRoot(0).Find<Ring>()->centre.Get(), &ring);
    EXPECT_EQ(ring.GetScene(), main);

    scenes.Load(1, LoadMode::Additive);
    // A single entry also shows that loading the list and running Main recorded nothing.
    EXPECT_EQ(Journal(), (std::vector<std::string>{"second:created"}));
    // Loading again copies again: the scene file itself never runs.
    scenes.Load(1, LoadMode::Additive);
    EXPECT_EQ(Journal().size(), 2u);
}

class SceneLoaderErrors : public ContentFixture {};

TEST_F(SceneLoaderErrors, BuildIndicesMustRunFromZeroOnceEachAndEveryFileMustLoad) {
    Add("a.json", R"({"scene": "A", "buildIndex": 0, "roots": []})");
    Add("b.json", R"({"scene": "B", "buildIndex": 2, "roots": []})");
    Add("c.json", R"({"scene": "C", "buildIndex": 0, "roots": []})");
    Add("bad.json", R"({"scene": "Bad", "roots": []})");
    struct Case {
        std::vector<std::string> paths;
        const char* message;
    };
    const Case cases[] = {
        {{"a.json", "b.json"}, "'b.json' has build index 2 where 1 was expected"},
        {{"a.json", "c.json"}, "has build index 0 where 1 was expected"},
        {{"a.json", "bad.json"}, "Build list: scene 'bad.json' did not load"},
    };
    for (const Case& c : cases) {
        LogCapture log;
        Log::SetEcho(false);
        // One bad file empties the whole result, even though a.json is valid in each case.
        EXPECT_TRUE(LoadBuildList(content, c.paths).empty());
        Log::SetEcho(true);
        EXPECT_TRUE(log.Contains(LogLevel::Error, c.message)) << c.message;
    }
    EXPECT_EQ(Errors("bad.json").front().message, "a scene needs its \"buildIndex\"");
    // The same a.json still gives a list of one after the failed calls.
    EXPECT_EQ(LoadBuildList(content, {"a.json"}).size(), 1u);
}

}  // namespace
}  // namespace contenttest
