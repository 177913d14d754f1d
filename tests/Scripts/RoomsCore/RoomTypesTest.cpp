/*
 * Loads a room template from JSON held in memory and checks that its fields, references and type
 * registration arrive in the C++ objects. Everything is read from the loaded template itself,
 * without a scene or a live copy.
 */
#include "Scripts/RoomsCore/RoomTypes.h"

#include <gtest/gtest.h>

#include <memory>

#include "tests/Scripts/GameLoopFixture.h"
#include "Scripts/RoomsCore/RoomEnvironmentAsset.h"
#include "Scripts/RoomsCore/UVSwappableAsset.h"
#include "Scripts/Trigger/Trigger.h"

namespace gametest {
namespace {

TEST(RoomTypes, ARoomTemplateReadsEveryRoomFieldAndTheRoomIsALevel) {
    auto files = std::make_shared<engine::MemoryFiles>();
    engine::Content content{files};
    RegisterFixtureTypes(content.types);
    // The room names this file as its environment, so both files are in place before the room is
    // loaded.
    files->Add(
        "env.json",
        R"({"name": "Env", "components": [{"type": "RoomEnvironmentAsset", "fields": {"id": "sand"}}]})");
    // Objects are referred to by name, and the type of the field decides what is stored: "Start"
    // gives the child's transform, while "Exit" and "Hint" give a component on that child. The
    // pointer comparisons below check that these are the template's own children.
    files->Add("room.json", R"({"name": "Room", "components": [{"type": "Room", "fields": {
        "environmentAsset": "env.json", "swapMeshUvs": true, "isStandaloneLevel": false,
        "playerStartPoint": "Start", "endLevelTrigger": "Exit", "playerBeganPlayingHandlers": ["Hint"]}}],
      "children": [{"name": "Start"}, {"name": "Exit", "components": [{"type": "Trigger"}]},
        {"name": "Hint", "components": [{"type": "test.RecordingHandler"}]},
        {"name": "Floor", "components": [{"type": "RoomsCore.UVSwappableAsset", "fields": {"swapUvsOnLoad": true}}]}]})");
    engine::AssetRef<engine::Template> loaded = content.assets.Load<engine::Template>("room.json");
    ASSERT_TRUE(loaded);
    const engine::SceneObject& root = loaded->Root();
    const Room& room = *root.Find<Room>();
    ASSERT_TRUE(room.environmentAsset);
    EXPECT_EQ(room.environmentAsset->Root().Find<RoomEnvironmentAsset>()->Id(), "sand");
    EXPECT_TRUE(room.swapMeshUvs);
    EXPECT_FALSE(room.isStandaloneLevel);
    EXPECT_EQ(room.playerStartPoint.Get(), root.GetTransform().Find("Start"));
    EXPECT_EQ(room.endLevelTrigger.Get(), root.GetTransform().Find("Exit")->Object().Find<Trigger>());
    ASSERT_EQ(room.playerBeganPlayingHandlers.size(), 1u);
    EXPECT_EQ(room.playerBeganPlayingHandlers[0].Get(),
              root.GetTransform().Find("Hint")->Object().Find<RecordingHandler>());
    EXPECT_TRUE(root.GetTransform()
                    .Find("Floor")
                    ->Object()
                    .Find<RoomsCore::UVSwappableAsset>()
                    ->swapUvsOnLoad);

    const engine::TypeInfo* roomType = content.types.Find<Room>();
    ASSERT_NE(roomType, nullptr);
    // The registered base type is checked as well as the C++ one, since code that works through
    // type information sees only what was registered.
    EXPECT_TRUE(roomType->IsA(*content.types.Find<Quarnel::Leveling::ALevel>()));
    // Content can call the swap by this name, so renaming the action would break files that use
    // it.
    EXPECT_NE(content.types.Find<RoomsCore::UVSwappableAsset>()->FindAction("SwapUVs"), nullptr);
}

}  // namespace
}  // namespace gametest
