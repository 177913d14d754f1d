/*
 * Checks a mission that counts changes of one avatar counter down to zero and keeps a label up to
 * date. Each mission gets its fields, and in most tests its avatar, before its creation callback
 * runs. The tests then call StartMission, send changes through the avatar's IncrementCounter and
 * compare the label, `itemsLeft` and the number of completion events. A table covers the
 * arithmetic; the single tests cover starting, label texts, destruction and a mission without an
 * avatar.
 */
#include "Scripts/Missions/CollectMission.h"

#include <string>
#include <vector>

#include "Scripts/Missions/StaticMissionLabelBuilder.h"
#include "engine/ui/RichText.h"
#include "tests/Scripts/Missions/MissionTestScene.h"

namespace {

using Missions::CollectMission;

// The exact text expected from the default label. A negative count is written with its sign, so -1
// gives a second line of "-1".
std::string DefaultLabel(int left, const std::string& action = "collect",
                         const std::string& item = "chests") {
    return action + "<color=white>\n" + std::to_string(left) + "</color>\n<size=28> " + item;
}

class CollectMissionTest : public mission_testing::MissionScene {
protected:
    // The avatar is injected inside the set-up, before the object is activated. The mission is
    // created but not started, so a test decides when counting begins.
    CollectMission& Collect(int count, const std::string& keyName) {
        return MakeMission<CollectMission>([&](CollectMission& m) {
            m.count = count;
            m.keyName = keyName;
            m.Inject(avatar);
        });
    }
};

// StartMission is not called: the label must be filled by creation alone.
TEST_F(CollectMissionTest, ShowsTheFullCountFromTheRoomsLoad) {
    Collect(3, "default_chest");
    EXPECT_EQ(Shown(), "collect<color=white>\n3</color>\n<size=28> chests");
}

// The label's tags read as three lines: the action in the label's colour, the number in white,
// then the item at size 28 (the size tag is never closed).
TEST_F(CollectMissionTest, TheDefaultLabelReadsAsThreeLinesWithAWhiteNumberAndASmallItemName) {
    Collect(3, "default_chest");
    const glm::vec4 accent{0.949f, 0.639f, 0.227f, 1.0f};
    // The accent colour and size 48 are the defaults for text outside tags. The first line must
    // therefore keep the accent, and the third must return to it once the colour tag has closed.
    const std::vector<engine::RichLine> lines = engine::ParseRichText(Shown(), accent, 48.0f);
    ASSERT_EQ(lines.size(), 3u);
    ASSERT_EQ(lines[0].spans.size(), 1u);
    EXPECT_EQ(lines[0].spans[0].text, "collect");
    EXPECT_EQ(lines[0].spans[0].color, accent);
    ASSERT_EQ(lines[1].spans.size(), 1u);
    EXPECT_EQ(lines[1].spans[0].text, "3");
    EXPECT_EQ(lines[1].spans[0].color, glm::vec4(1.0f));
    ASSERT_EQ(lines[2].spans.size(), 1u);
    // The space after the size tag belongs to the text and is kept.
    EXPECT_EQ(lines[2].spans[0].text, " chests");
    EXPECT_EQ(lines[2].spans[0].size, 28.0f);
    EXPECT_EQ(lines[2].spans[0].color, accent);
}

// One step of a table case: the change sent to the avatar, then what must hold straight after it.
struct Change {
    std::string counter;
    int value;
    int leftShown;    // the number on the label afterwards
    int completions;  // completion events so far
};

// `count` and `keyName` configure the mission; the changes run in order on that same mission, so
// each expected value builds on the one before.
struct CountingCase {
    const char* name;
    int count;
    std::string keyName;
    std::vector<Change> changes;
};

// Joins the mission fixture to the table, so every case gets a fresh room, avatar and completion
// count.
class Counting : public CollectMissionTest, public ::testing::WithParamInterface<CountingCase> {};

TEST_P(Counting, SubtractsEveryChangeOfItsKeyWithItsSignAndCompletesAtZeroOrBelow) {
    const CountingCase& c = GetParam();
    CollectMission& mission = Collect(c.count, c.keyName);
    mission.StartMission();
    EXPECT_EQ(Shown(), DefaultLabel(c.count)) << "starting does not rewrite the label";
    for (std::size_t i = 0; i < c.changes.size(); ++i) {
        const Change& change = c.changes[i];
        // Names the failing step, for example "change 3: default_chest 1", since all steps share
        // the same assertions.
        SCOPED_TRACE("change " + std::to_string(i + 1) + ": " + change.counter + " " +
                     std::to_string(change.value));
        avatar->IncrementCounter(change.counter, change.value, nullptr);
        // No frame runs after the increment, so the label, the field and the event must all be
        // updated within that call.
        EXPECT_EQ(Shown(), DefaultLabel(change.leftShown));
        EXPECT_EQ(mission.itemsLeft, change.leftShown);
        EXPECT_EQ(completions, change.completions);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, Counting,
                         ::testing::Values(
                             // Completes on the third chest; a fourth shows -1 and completes again.
                             CountingCase{"ThreeChestsThenAFourth",
                                          3,
                                          "default_chest",
                                          {{"default_chest", 1, 2, 0},
                                           {"default_chest", 1, 1, 0},
                                           {"default_chest", 1, 0, 1},
                                           {"default_chest", 1, -1, 2}}},
                             // A gate spending two of the counted keys gives the count back.
                             CountingCase{"AGateSpendingTwoRaisesTheCountAgain",
                                          4,
                                          "silver_key",
                                          {{"silver_key", 1, 3, 0},
                                           {"silver_key", 1, 2, 0},
                                           {"silver_key", -2, 4, 0},
                                           {"silver_key", 1, 3, 0}}},
                             // Other keys, and the same name in other letters, are not its key.
                             CountingCase{"OtherKeysAreIgnored",
                                          2,
                                          "default_chest",
                                          {{"golden_key", 1, 2, 0},
                                           {"Default_chest", 1, 2, 0},
                                           {"default_chest", 2, 0, 1},
                                           {"boss_heart", -3, 0, 1}}}),
                         [](const ::testing::TestParamInfo<CountingCase>& info) {
                             // Becomes part of the test's name, so it must be unique and hold only
                             // letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(CollectMissionTest, CountsNothingBeforeItIsStarted) {
    CollectMission& mission = Collect(1, "default_chest");
    // This change is lost to the mission, not saved up: after the start it still needs one more to
    // complete, though the avatar's own counter has already moved.
    avatar->IncrementCounter("default_chest", 1, nullptr);
    EXPECT_EQ(Shown(), DefaultLabel(1));
    EXPECT_EQ(completions, 0);
    mission.StartMission();
    avatar->IncrementCounter("default_chest", 1, nullptr);
    EXPECT_EQ(completions, 1);
}

TEST_F(CollectMissionTest, StartedTwiceCountsEachChangeOnce) {
    CollectMission& mission = Collect(3, "default_chest");
    mission.StartMission();
    avatar->IncrementCounter("default_chest", 1, nullptr);
    mission.StartMission();  // counts from the full amount again
    avatar->IncrementCounter("default_chest", 1, nullptr);
    // The first change takes 3 to 2, the restart puts it back to 3, and the second takes it to 2
    // again. A second subscription would subtract twice and leave 1.
    EXPECT_EQ(mission.itemsLeft, 2);
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), 1u);
}

// The custom names must survive a change as well as the first display, because the label is
// rewritten with every count.
TEST_F(CollectMissionTest, UsesItsOwnNamesInTheDefaultLabel) {
    CollectMission& mission = MakeMission<CollectMission>([&](CollectMission& m) {
        m.count = 4;
        m.keyName = "silver_key";
        m.actionName = "find";
        m.itemShowName = "keys";
        m.Inject(avatar);
    });
    EXPECT_EQ(Shown(), DefaultLabel(4, "find", "keys"));
    mission.StartMission();
    avatar->IncrementCounter("silver_key", 1, nullptr);
    EXPECT_EQ(Shown(), DefaultLabel(3, "find", "keys"));
}

TEST_F(CollectMissionTest, AStaticLabelShowsAtEveryCountAndTheMissionStillCompletes) {
    engine::SceneObject& builderObject = scene.CreateObject("Label builder");
    auto& builder = builderObject.Add<Missions::StaticMissionLabelBuilder>();
    const std::string text = "<color=white>PUSH \nTHE</color>\nBUTTON";
    // The text is read from an untouched builder, so this also pins its default.
    EXPECT_EQ(builder.label, text) << "the builder's default";
    CollectMission& mission = MakeMission<CollectMission>([&](CollectMission& m) {
        m.count = 3;
        m.keyName = "button_a";
        m.labelBuilderOverride = &builder;
        m.Inject(avatar);
    });
    // The override already applies at creation, before the mission is started.
    EXPECT_EQ(Shown(), text);
    mission.StartMission();
    for (int pressed = 1; pressed <= 3; ++pressed) {
        avatar->IncrementCounter("button_a", 1, nullptr);
        EXPECT_EQ(Shown(), text) << pressed;
        // The count still runs down behind the fixed text: 3, 2, 1, 0, with completion on the
        // third press only.
        EXPECT_EQ(completions, pressed == 3 ? 1 : 0) << pressed;
    }
}

TEST_F(CollectMissionTest, LeavesTheAvatarsCounterEventWhenDestroyed) {
    CollectMission& mission = Collect(3, "default_chest");
    mission.StartMission();
    ASSERT_EQ(avatar->OnCounterChanged.SubscriberCount(), 1u);
    engine::Destroy(mission.Object());
    // The subscription is checked after a frame, by which time the destruction must have taken
    // effect. The avatar lives on, so a subscription left behind could call into a destroyed
    // mission.
    runner.RunFrames(1);
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), 0u);
    avatar->IncrementCounter("default_chest", 3, nullptr);  // nothing left to call
    EXPECT_EQ(completions, 0);
}

TEST_F(CollectMissionTest, WithoutAnAvatarItSaysSoOnceAndCountsNothing) {
    // Inject is left out here, so the mission has no avatar.
    CollectMission& mission = MakeMission<CollectMission>([](CollectMission& m) {
        m.count = 1;
        m.keyName = "default_chest";
    });
    mission.StartMission();
    mission.StartMission();
    // Two starts but one message: the complaint must not repeat.
    EXPECT_EQ(log.Count("Missions.CollectMission on Mission: playerCharacter is not set"), 1);
    EXPECT_EQ(avatar->OnCounterChanged.SubscriberCount(), 0u);
}

}  // namespace
