/*
 * Checks that the trigger starts its missions in list order and that a destroyed one is reported
 * without stopping the others.
 */
#include "Scripts/Missions/MissionsStartTrigger.h"

#include <string>
#include <vector>

#include "tests/Scripts/Missions/MissionTestScene.h"

namespace {

std::vector<std::string>& Started() {
    // One list for the whole process, so it outlives each test and the fixture's constructor must
    // clear it.
    static std::vector<std::string> started;
    return started;
}

// A mission that only records its object's name when started, which makes the order of calls
// visible.
class NamedMission : public Missions::BaseMission {
public:
    void StartMission() override { Started().push_back(Object().Name()); }
};

class MissionsStartTriggerTest : public mission_testing::MissionScene {
protected:
    MissionsStartTriggerTest() { Started().clear(); }
    NamedMission& Mission(const char* name) { return scene.CreateObject(name).Add<NamedMission>(); }
};

TEST_F(MissionsStartTriggerTest, StartsEveryMissionInListOrder) {
    auto& trigger = scene.CreateObject("Room").Add<Missions::MissionsStartTrigger>();
    trigger.missions = {&Mission("Timer"), &Mission("Collect"), &Mission("Button")};
    trigger.Handle();
    EXPECT_EQ(Started(), (std::vector<std::string>{"Timer", "Collect", "Button"}));
}

TEST_F(MissionsStartTriggerTest, AMissingMissionIsNamedAndTheRestStillStart) {
    auto& trigger = scene.CreateObject("Room").Add<Missions::MissionsStartTrigger>();
    NamedMission& gone = Mission("Gone");
    trigger.missions = {&Mission("First"), &gone, &Mission("Last")};
    engine::Destroy(gone.Object());
    // Lets the destruction take effect before the trigger walks its list, with the entry for the
    // destroyed mission still between the other two.
    runner.RunFrames(1);
    trigger.Handle();
    EXPECT_EQ(Started(), (std::vector<std::string>{"First", "Last"}));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "MissionsStartTrigger on Room: a mission of the list is missing"));
}

}  // namespace
