/*
 * Plays fixture rooms with a real avatar and checks what a room does over its life: placing the
 * avatar, running its handlers at the first move, reporting wins and losses, and sharing one
 * environment between rooms. Play loads a room, subscribes to its events and then installs the
 * avatar, after which the tests push the stick and run frames. Handlers and the started event
 * write to one journal, so their order can be compared; room results collect in a separate list.
 * The last test builds its room by hand to check the swapping of mesh channels.
 */
#include "Scripts/RoomsCore/Room.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "tests/Scripts/GameLoopFixture.h"
#include "Scripts/RoomsCore/RoomEnvironmentAsset.h"
#include "Scripts/RoomsCore/UVSwappableAsset.h"
#include "Scripts/World.h"
#include "engine/content/Copy.h"
#include "engine/render/MeshRenderer.h"

namespace gametest {
namespace {

// Stands in for a handler that fails while the room runs its list.
class ThrowingHandler : public AbstractHandlerComponent {
public:
    void Handle() override { throw std::runtime_error("the hint is gone"); }
};

// The rooms loaded and driven by the test, without the pipeline.
class RoomTest : public GameLoopFixture {
protected:
    RoomTest() : GameLoopFixture(false) {}

    // Loads the room of a global index, takes the avatar in and lets it move.
    Room& Play(int index) {
        loader.LoadLevel(index);
        Room& room = *CurrentRoom();
        // Subscribing comes before the avatar is installed and allowed to move, so no result or
        // start can be missed. The started event goes to the same journal as the handlers, which
        // lets a test see that it comes after them.
        room.LevelComplete.Subscribe([this](RoomCompleteResult r) { results.push_back(r); });
        room.PlayerStartedMoving.Subscribe([] { HandlerJournal().push_back("started"); });
        room.InstallPlayerCharacter(*avatar);
        avatar->EnableMovement(true);
        return room;
    }

    // Expects an empty journal, since any older entry would end the wait at once. It gives up
    // after the limit of 30 and returns false, and the stick stays pushed either way.
    bool MoveUntilStarted() {
        Stick(0.0f, 0.5f);
        return runner.RunUntil([] { return !HandlerJournal().empty(); }, 30);
    }

    std::vector<RoomCompleteResult> results;
};

TEST_F(RoomTest, InstallingPlacesTheAvatarAtTheStartUprightAndBringsItBack) {
    // Position, rotation, mesh and time scale are all set to wrong values first, so each check
    // below passes only if the room restored that value.
    avatar->GetTransform().SetPose({5, 0, 5}, glm::angleAxis(1.0f, glm::vec3(0, 1, 0)));
    avatar->EnableMesh(false);
    World::TimeScale = 0.0f;
    Play(2);
    EXPECT_EQ(avatar->GetTransform().Position(), glm::vec3(-1, 0, -4));
    EXPECT_EQ(avatar->GetTransform().Rotation(), glm::quat(1, 0, 0, 0));
    EXPECT_TRUE(avatar->characterGeometryRoot->IsActivated());
    EXPECT_EQ(World::TimeScale, 1.0f);
}

TEST_F(RoomTest, TheFirstMoveRunsTheHandlersOnceInListOrderThenRaisesPlayerStartedMoving) {
    Play(0);
    runner.RunSeconds(0.5f);
    EXPECT_TRUE(HandlerJournal().empty()) << "the avatar has not moved";
    ASSERT_TRUE(MoveUntilStarted());
    // The two handler entries come in list order, and the event follows when both are done.
    EXPECT_EQ(HandlerJournal(), (std::vector<std::string>{"a:saws", "a:hint", "started"}));
    Stick(0.0f, 0.0f);
    runner.RunFrames(5);
    Stick(0.5f, 0.0f);
    runner.RunFrames(10);
    // Stopping and setting off again in another direction adds nothing to the three entries: the
    // first move counts once per room.
    EXPECT_EQ(HandlerJournal().size(), 3u);
}

TEST_F(RoomTest, AnEmptyHandlerListRaisesPlayerStartedMovingAtTheFirstMove) {
    Play(1);
    ASSERT_TRUE(MoveUntilStarted());
    EXPECT_EQ(HandlerJournal(), std::vector<std::string>{"started"});
}

TEST_F(RoomTest, AFailingOrMissingHandlerStopsTheRunBeforeTheHandlersAfterIt) {
    struct Case {
        const char* name;
        bool throws;
        const char* error;
    };
    // The two ways a handler can fail: it throws, or its object is gone from the list. They end in
    // different log messages but must leave the same journal.
    const Case cases[] = {
        {"throwing", true, "Unhandled error in routine: the hint is gone"},
        {"missing", false, "Room 'Room A': handler 1 of the list is missing"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases load room 0 again and share the journal and log, so what the first case left
        // would satisfy or spoil the checks of the second.
        HandlerJournal().clear();
        log.Clear();
        Room& room = Play(0);
        engine::SceneObject& broken = scene.CreateObject("Broken", &room.GetTransform());
        // Takes the place of the second handler. The first still runs and writes "a:saws", while
        // "a:hint" has been replaced and "started" must not come.
        room.playerBeganPlayingHandlers[1] = &broken.Add<ThrowingHandler>();
        // Destroying the component leaves the list at the same length with an empty entry at index
        // 1, which is the index the error message names.
        if (!c.throws) engine::Destroy(*room.playerBeganPlayingHandlers[1]);
        runner.RunFrames(1);
        Stick(0.0f, 0.5f);
        runner.RunFrames(10);
        Stick(0.0f, 0.0f);
        EXPECT_EQ(HandlerJournal(), std::vector<std::string>{"a:saws"});
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
        // Brings the avatar to rest between cases; Play allows it to move again.
        avatar->EnableMovement(false);
        runner.RunFrames(1);
    }
}

TEST_F(RoomTest, TheEndTriggerReportsAWinCarryingTheRoomsStandaloneFlag) {
    Play(1);  // its template sets isStandaloneLevel false
    Stick(0.0f, 1.0f);
    ASSERT_TRUE(runner.RunUntil([&] { return !results.empty(); }, 120));
    // The first value says whether the room was won, the second repeats isStandaloneLevel, which
    // this room sets to false.
    EXPECT_EQ(results, (std::vector<RoomCompleteResult>{{true, false}}));
}

TEST_F(RoomTest, ADeathIsReportedAsALossOnceEvenAfterAWin) {
    Play(0);
    Stick(0.0f, 1.0f);
    ASSERT_TRUE(runner.RunUntil([&] { return !results.empty(); }, 120));
    Stick(0.0f, 0.0f);
    avatar->Kill();
    runner.RunSeconds(1.0f);
    avatar->Kill();  // the room stopped watching at the first death
    runner.RunSeconds(1.0f);
    // The win does not end the watch for a death, so a loss follows it. The second Kill adds no
    // third entry.
    EXPECT_EQ(results, (std::vector<RoomCompleteResult>{{true, true}, {false, true}}));
}

TEST_F(RoomTest, ADestroyedRoomReportsNothingAndNoLongerWatchesTheAvatar) {
    Play(0);
    loader.UnloadCurrentLevel();
    runner.RunFrames(1);
    // One frame after the unload the subscription must be gone. The kill and the stick movement
    // after it then check that neither a result nor a handler run comes from the old room.
    EXPECT_EQ(avatar->OnKilled.SubscriberCount(), 0u);
    avatar->Kill();
    runner.RunSeconds(1.0f);
    Stick(0.0f, 1.0f);
    runner.RunSeconds(0.5f);
    EXPECT_TRUE(results.empty());
    EXPECT_TRUE(HandlerJournal().empty());
}

TEST_F(RoomTest, TheSharedEnvironmentIsKeptForTheSameIdAndReplacedForAnother) {
    loader.LoadLevel(0);
    // A handle turns false when its object is destroyed, so it can be tested after the environment
    // is replaced, where a plain pointer would dangle.
    const engine::Handle<RoomEnvironmentAsset> stone = Room::SharedEnvironment();
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->Id(), "stone");
    EXPECT_EQ(stone->GetTransform().Parent(), nullptr) << "at the scene root, outside the room";
    EXPECT_EQ(Environments(), std::vector<std::string>{"Stone hall"});

    loader.LoadLevel(1);  // same id: the environment stays as it is
    runner.RunFrames(1);
    EXPECT_EQ(Room::SharedEnvironment(), stone.Get());
    EXPECT_EQ(Environments(), std::vector<std::string>{"Stone hall"});

    loader.LoadLevel(2);  // another id: replaced
    runner.RunFrames(1);
    EXPECT_FALSE(stone);
    ASSERT_NE(Room::SharedEnvironment(), nullptr);
    EXPECT_EQ(Room::SharedEnvironment()->Id(), "moss");
    EXPECT_EQ(Environments(), std::vector<std::string>{"Moss cave"});

    // A destroyed environment counts as none: the next room makes its own, even with the same id.
    engine::Destroy(Room::SharedEnvironment()->Object());
    runner.RunFrames(1);
    EXPECT_EQ(Room::SharedEnvironment(), nullptr);
    loader.LoadLevel(2);
    runner.RunFrames(1);
    EXPECT_EQ(Environments(), std::vector<std::string>{"Moss cave"});
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

// A triangle whose two channels tell apart which is which.
std::shared_ptr<engine::Mesh> ChannelMesh() {
    engine::MeshData data;
    data.positions = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    data.normals = {{0, 1, 0}, {0, 1, 0}, {0, 1, 0}};
    // The second channel is the first moved by (5, 5), so no coordinate occurs in both and a swap
    // cannot be mistaken for the original.
    data.uvs[0] = {{0, 0}, {1, 0}, {0, 1}};
    data.uvs[1] = {{5, 5}, {6, 5}, {5, 6}};
    // The order 0, 2, 1 makes the triangle face up, in line with its normals.
    data.indices = {0, 2, 1};
    std::string error;
    auto mesh = engine::Mesh::Create("Triangle", std::move(data), error);
    EXPECT_TRUE(mesh) << error;
    return mesh;
}

TEST_F(RoomTest, SwappingTheRoomsMeshesTouchesActiveObjectsOnlyAndUndoesTheirOwnSwap) {
    const std::shared_ptr<engine::Mesh> shared = ChannelMesh();
    const std::vector<glm::vec2> first = shared->Uvs(0), second = shared->Uvs(1);

    // The room is put together detached, so all fields are set before its creation callbacks run.
    // Adding it to the scene first would let them run on a half-filled room.
    auto root = engine::SceneObject::CreateDetached("Checker room");
    Room& templateRoom = root->Add<Room>();
    templateRoom.environmentAsset = content.assets.Load<engine::Template>("rooms/env-stone.json");
    templateRoom.swapMeshUvs = true;
    const auto addSwappable = [&](const char* name, bool active, bool swapOnLoad) {
        engine::SceneObject& object =
            root->GetTransform().AdoptChild(engine::SceneObject::CreateDetached(name));
        engine::MeshRenderer& renderer = object.Add<engine::MeshRenderer>();
        renderer.mesh = shared;
        RoomsCore::UVSwappableAsset& swappable = object.Add<RoomsCore::UVSwappableAsset>();
        swappable.meshFilter = &renderer;
        swappable.swapUvsOnLoad = swapOnLoad;
        object.Activate(active);
        return &renderer;
    };
    engine::MeshRenderer* floor = addSwappable("Floor", true, false);
    engine::MeshRenderer* hidden = addSwappable("Hidden", false, false);
    engine::MeshRenderer* tiles = addSwappable("Tiles", true, true);
    // Adopting the tree creates its components, and the swaps happen during this call: the checks
    // follow without running a frame. The renderer pointers stay usable because the scene now owns
    // the same objects.
    scene.Adopt(std::move(root));

    EXPECT_EQ(floor->mesh->Uvs(0), second);
    EXPECT_EQ(floor->mesh->Uvs(1), first);
    EXPECT_EQ(hidden->mesh, shared) << "inactive objects are not swapped";
    // Two swaps cancel out: (first, second) becomes (second, first) on load and (first, second)
    // again when the room swaps.
    EXPECT_EQ(tiles->mesh->Uvs(0), first) << "swapped on load and by the room: as in the template";
    EXPECT_EQ(tiles->mesh->Uvs(1), second);
    EXPECT_EQ(shared->Uvs(0), first) << "only the renderers' own copies change";
}

}  // namespace
}  // namespace gametest
