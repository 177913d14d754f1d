#pragma once
// A headless room for the missions: the avatar of the mechanism scene, a mission label, and a
// count of completion events.
#include <string>

#include "Scripts/Missions/BaseMission.h"
#include "engine/ui/Label.h"
#include "tests/Scripts/MechanismTestScene.h"

namespace mission_testing {

class MissionScene : public mechanism_testing::MechanismScene {
protected:
    // A mission of type M on an object made inactive, so that `setUp` can set its fields before
    // its creation callback runs; its label and completion count are wired.
    template <class M, class SetUp>
    M& MakeMission(SetUp setUp) {
        engine::SceneObject& object = scene.CreateObject("Mission");
        object.Activate(false);
        M& mission = object.Add<M>();
        mission.label = &label;
        mission.onComplete.Listen(object, "count", [this](engine::EngineObject&) { ++completions; });
        setUp(mission);
        object.Activate(true);
        return mission;
    }

    const std::string& Shown() const { return label.Text(); }

    engine::Label& label = scene.CreateObject("MissionLabel").Add<engine::Label>();
    int completions = 0;
};

}  // namespace mission_testing
