/*
 * Checks the two ways the game's pipeline gets what it depends on. One test loads a small scene
 * from JSON in memory and follows its named references to the components they should reach. The
 * other binds a room loader and a progress holder to the injector, builds a pipeline by hand and
 * runs until the room is playable.
 */
#include "Scripts/PipelineTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "Frameworks/njector/Injector.h"
#include "tests/Scripts/GameLoopFixture.h"
#include "engine/content/Content.h"

namespace gametest {
namespace {

TEST(PipelineTypes, TheSceneValuesLoadAndTheFadeTakesFiveSecondsWhenUnset) {
    auto files = std::make_shared<engine::MemoryFiles>();
    engine::Content content{files};
    // The JSON names these two types as well, so they are registered along with the pipeline's own
    // before the load.
    content.types.Component<engine::Group>("Group");
    content.types.Component<engine::Label>("Label");
    RegisterPipelineTypes(content.types);
    // A reference is a path from the root, and the field's type picks the component there. "Fade"
    // therefore gives a Group for canvasGroup but an InterLevelLoadScreen for loadScreen. Its
    // fadeTime is left out to test the default.
    files->Add("hud.json", R"({"name": "Hud", "children": [
        {"name": "Fade", "components": [{"type": "Group"}, {"type": "InterLevelLoadScreen", "fields": {"canvasGroup": "Fade"}}]},
        {"name": "Quick", "components": [{"type": "Group"}, {"type": "InterLevelLoadScreen", "fields": {"fadeTime": 0.75}}]},
        {"name": "Caption", "components": [{"type": "Group"}], "children": [{"name": "Text", "components": [{"type": "Label"}]}]},
        {"name": "Pipeline", "components": [{"type": "GamePipelineHandler",
            "fields": {"loadScreen": "Fade", "levelText": "Caption/Text", "levelPlaceholder": "Caption"}}]}]})");
    engine::AssetRef<engine::Template> hud = content.assets.Load<engine::Template>("hud.json");
    ASSERT_TRUE(hud);
    const engine::Transform& root = hud->Root().GetTransform();
    const engine::SceneObject& fade = root.Find("Fade")->Object();
    const engine::SceneObject& caption = root.Find("Caption")->Object();
    const auto* screen = fade.Find<InterLevelLoadScreen>();
    EXPECT_EQ(screen->fadeTime, 5.0f);
    EXPECT_EQ(screen->canvasGroup.Get(), fade.Find<engine::Group>());
    EXPECT_EQ(root.Find("Quick")->Object().Find<InterLevelLoadScreen>()->fadeTime, 0.75f);
    const auto* pipeline = root.Find("Pipeline")->Object().Find<GamePipelineHandler>();
    EXPECT_EQ(pipeline->loadScreen.Get(), screen);
    EXPECT_EQ(pipeline->levelPlaceholder.Get(), caption.Find<engine::Group>());
    EXPECT_EQ(pipeline->levelText.Get(), root.Find("Caption/Text")->Object().Find<engine::Label>());
}

// The pipeline takes its loader and progress from the injector, by their exact types.
class PipelineInjection : public GameLoopFixture {
protected:
    PipelineInjection() : GameLoopFixture(false) { njector::Injector::ResetForTests(); }
    // The bindings are static and point to members of the fixture. This body runs before the base
    // class destroys them, so no binding outlives its object.
    ~PipelineInjection() override { njector::Injector::ResetForTests(); }
};

TEST_F(PipelineInjection, TheInjectorHandsThePipelineTheRoomLoaderAndTheProgress) {
    njector::Injector::Bind<Quarnel::Leveling::LevelLoader<Room>>(&loader);
    njector::Injector::Bind<Quarnel::Leveling::ProgressHolder>(&progress);
    // The two numbers lead to different results below: "cl" of 2 selects Room C, counting from
    // zero, while "gl" of 3 appears unchanged in "Level 3".
    progress.ApplyData(Quarnel::Player::Json::parse(R"({"cl": 2, "gl": 3})"));
    engine::Lifecycle& lifecycle = runner.GetEngine().lifecycle;
    // The pipeline is created and given its fields within one batch, so it does not start up with
    // them still empty.
    lifecycle.BeginBatch();
    pipeline = &scene.CreateObject("Pipeline").Add<GamePipelineHandler>();
    pipeline->playerCharacter = avatar;
    pipeline->loadScreen = loadScreen;
    pipeline->levelText = captionText;
    pipeline->levelPlaceholder = captionGroup;
    lifecycle.EndBatch();

    // Must come after the bindings and before the first frames, because the pipeline needs its
    // loader to bring up a room.
    njector::Injector::InjectAll(scene);
    RunUntilPlayable();
    EXPECT_EQ(CurrentRoomName(), "Room C");
    EXPECT_EQ(captionText->Text(), "Level 3");
}

}  // namespace
}  // namespace gametest
