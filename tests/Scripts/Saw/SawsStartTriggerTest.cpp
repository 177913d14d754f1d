#include "Scripts/Saw/SawsStartTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Scripts/Saw/CircleMultiSaw.h"
#include "Scripts/Saw/PathMovingSaw.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "tests/Scripts/Saw/SawTestScene.h"
#include "Scripts/Saw/TargetingSaw.h"

namespace saw_testing {
namespace {

// Static, so that saws the scene creates can reach it without a pointer to the fixture; it
// therefore outlives a test, and the fixture's constructor has to empty it.
std::vector<std::string>& Played() {
    static std::vector<std::string> played;
    return played;
}

class RecordingSaw : public Saw::ASaw {
public:
    void Play() override { Played().push_back(Object().Name()); }
    void Pause() override {}
    void Destroy() override {}
};

class SawsStartTriggerTest : public SawScene {
protected:
    SawsStartTriggerTest() { Played().clear(); }

    // Room > A, B (> B1), Off (inactive, > Off1); the handler on Room.
    Saw::SawsStartTrigger& RoomWithRecordingSaws(const std::vector<std::string>& sceneList = {}) {
        engine::SceneObject& room = scene.CreateObject("Room");
        // Inactive while it is built, so the handler goes live only after the saws and its list
        // are in place.
        room.Activate(false);
        auto add = [&](const std::string& name, engine::Transform& parent) -> engine::SceneObject& {
            engine::SceneObject& o = scene.CreateObject(name, &parent);
            o.Add<RecordingSaw>();
            return o;
        };
        add("A", room.GetTransform());
        engine::SceneObject& b = add("B", room.GetTransform());
        add("B1", b.GetTransform());
        engine::SceneObject& off = add("Off", room.GetTransform());
        add("Off1", off.GetTransform());
        // Switched off only after Off1 hangs below it: Off1 is never switched off itself and is
        // inactive through its parent alone.
        off.Activate(false);
        auto& handler = room.Add<Saw::SawsStartTrigger>();
        // Paths are relative to Room, so a nested saw needs its full path, as in "B/B1". Each must
        // name a saw added above, because the result of Find is used unchecked.
        for (const std::string& path : sceneList)
            handler.saws.emplace_back(room.GetTransform().Find(path)->Object().Find<RecordingSaw>());
        room.Activate(true);
        return handler;
    }
};

TEST_F(SawsStartTriggerTest, AnEmptyListPlaysEveryActiveSawBelowItInHierarchyOrder) {
    Saw::SawsStartTrigger& handler = RoomWithRecordingSaws();
    runner.RunFrames(2);
    EXPECT_TRUE(Played().empty());
    handler.Handle();
    EXPECT_EQ(Played(), (std::vector<std::string>{"A", "B", "B1"}));
}

TEST_F(SawsStartTriggerTest, ASceneListIsUsedAsItStandsAndAMissingSawIsSkippedWithAnError) {
    // Neither hierarchy order nor activity counts here: B1 comes before the others, the inactive
    // Off is played, and B, left out of the list, is not.
    Saw::SawsStartTrigger& handler = RoomWithRecordingSaws({"B/B1", "Off", "A"});
    engine::Destroy(*handler.saws[2]);
    runner.RunFrames(1);
    handler.Handle();
    EXPECT_EQ(Played(), (std::vector<std::string>{"B1", "Off"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "SawsStartTrigger on Room: a saw of the list is missing"));
}

// Every moving hazard, set to move at full speed, stands still until the room's handler runs.
TEST_F(SawsStartTriggerTest, HazardsStandStillUntilTheFirstMoveThenMove) {
    engine::SceneObject& room = scene.CreateObject("Room");
    room.Activate(false);
    auto& handler = room.Add<Saw::SawsStartTrigger>();
    engine::Transform* roomT = &room.GetTransform();

    engine::SceneObject& ping = Build("Ping", {2, 0.5f, 2}, [&](engine::SceneObject& o) {
        auto& body = AddSawBody(o);
        o.Add<Trigger>().tag = "Wall";
        o.Add<Saw::PingPongSaw>().tr = &body;
    }, roomT);
    engine::SceneObject& path = Build("Path", {-2, 0.5f, 2}, [&](engine::SceneObject& o) {
        AddSawBody(o);
        auto& tween = o.Add<engine::PathTween>();
        tween.waypoints = {{-2, 0.5f, 6}};
        tween.duration = 2.0f;
        o.Add<Saw::PathMovingSaw>().path = &tween;
    }, roomT);
    engine::SceneObject& lunge = Build("Lunge", {0, 0.5f, 4}, [&](engine::SceneObject& o) {
        auto& body = AddSawBody(o);
        auto& saw = o.Add<Saw::TargetingSaw>();
        saw.rb = &body;
        // An interval of 4 s would start the lunge about 4.15 s after Play, far beyond the one
        // second measured below.
        saw.retargetInterval = 0.3f;
        saw.attackWarning = &scene.CreateObject("Warning", &o.GetTransform());
        saw.Inject(avatar);
    }, roomT);
    engine::SceneObject* blade = nullptr;
    Build("Ring", {0, 0, 0}, [&](engine::SceneObject& o) {
        blade = &scene.CreateObject("RingBlade", &o.GetTransform());
        auto& ringSaw = o.Add<Saw::CircleMultiSaw>();
        ringSaw.bodies = {&AddSawBody(*blade)};
        ringSaw.radiusAnimation = engine::Curve::Constant(1.0f);
    }, roomT);
    room.Activate(true);

    const auto where = [&] {
        return std::vector<glm::vec3>{ping.GetTransform().Position(), path.GetTransform().Position(),
                                      lunge.GetTransform().Position(), blade->GetTransform().Position()};
    };
    avatar->SetBlockInteractions(true);  // the lunge passes through the avatar: no death here
    runner.RunFrames(1);
    const std::vector<glm::vec3> start = where();
    RunSeconds(2.0f);
    EXPECT_EQ(where(), start);
    // The handler has filled its empty list before Handle is called. The loop below indexes the
    // list, so a wrong size must end the test here.
    ASSERT_EQ(handler.saws.size(), 4u);

    handler.Handle();
    RunSeconds(1.0f);
    const std::vector<glm::vec3> after = where();
    // Positions and saws pair up by index, so where() must keep the order in which the saws were
    // built. The last position is the blade's, while the name printed for it is Ring, which holds
    // the saw component.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_GT(glm::length(after[i] - start[i]), 0.5f) << handler.saws[i]->Object().Name();
}

}  // namespace
}  // namespace saw_testing
