/*
 * Checks a light beam on a room's end trigger: it stays off during play, rises to its authored
 * height when the room is won and never lights when the room is lost. The tests use the full game
 * loop, adding the light to the current room once it is playable, then walking to the exit or
 * killing the avatar. Outside a room the light logs a warning and stays off.
 */
#include "Scripts/GameplayMisc/ExitShine.h"

#include <gtest/gtest.h>

#include "Scripts/Trigger/Trigger.h"
#include "tests/Scripts/GameLoopFixture.h"

namespace gametest {
namespace {

class ExitShineTest : public GameLoopFixture {
protected:
    // An exit light on the current room's end trigger, as the shared end trigger carries it.
    GameplayMisc::ExitShine& AddShine() {
        engine::SceneObject& exit = CurrentRoom()->endLevelTrigger->Object();
        engine::SceneObject& holder = scene.CreateObject("Shine", &exit.GetTransform());
        holder.Activate(false);  // its creation sees its fields
        engine::SceneObject& beam = scene.CreateObject("Beam", &holder.GetTransform());
        // The y scale of 2 is the authored height that the rise has to end at.
        beam.GetTransform().SetLocalScale({1.0f, 2.0f, 1.0f});
        auto& shine = holder.Add<GameplayMisc::ExitShine>();
        shine.beam = &beam;
        holder.Activate(true);
        return shine;
    }
};

TEST_F(ExitShineTest, AWonRoomRaisesTheLightToItsAuthoredHeight) {
    RunUntilPlayable();
    GameplayMisc::ExitShine& shine = AddShine();
    engine::SceneObject& beam = *shine.beam;
    EXPECT_FALSE(shine.IsShining());
    EXPECT_FALSE(beam.IsActivated());

    Stick(0.0f, 1.0f);
    ASSERT_TRUE(runner.RunUntil([&] { return shine.IsShining(); }, 300)) << "the exit was never reached";
    Stick(0.0f, 0.0f);
    // Still below half of the full height of 2 in the frame where shining is first seen.
    EXPECT_LT(beam.GetTransform().LocalScale().y, 1.0f);  // it rises from the floor
    runner.RunSeconds(shine.riseTime + 0.05f);
    EXPECT_EQ(beam.GetTransform().LocalScale(), glm::vec3(1.0f, 2.0f, 1.0f));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, ""));
}

TEST_F(ExitShineTest, ALostRoomStaysDark) {
    RunUntilPlayable();
    GameplayMisc::ExitShine& shine = AddShine();
    // A handle, because the loss replaces the room and destroys the beam with it; a plain pointer
    // would dangle.
    const engine::Handle<engine::SceneObject> beam = shine.beam;
    avatar->Kill();
    bool lit = false;
    for (int frame = 0; frame < 90 && beam; ++frame) {
        runner.RunFrames(1);
        // Asked again after the frame, since that very frame may have destroyed the beam.
        if (beam && beam->IsActivated()) lit = true;
    }
    EXPECT_FALSE(lit);
}

TEST_F(ExitShineTest, OutsideARoomItWarnsAndNeverShines) {
    engine::SceneObject& holder = scene.CreateObject("Loose");
    holder.Activate(false);
    engine::SceneObject& beam = scene.CreateObject("Beam", &holder.GetTransform());
    auto& shine = holder.Add<GameplayMisc::ExitShine>();
    shine.beam = &beam;
    holder.Activate(true);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "ExitShine on Loose: not inside a room"));
    EXPECT_FALSE(beam.IsActivated());
}

}  // namespace
}  // namespace gametest
