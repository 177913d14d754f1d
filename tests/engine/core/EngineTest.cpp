/*
 * Runs whole frames through HeadlessRunner and checks what the engine does in them and in which
 * order. Probe components and probe systems append a word to a shared journal from every hook they
 * override, and the journal is compared with the expected sequence, after a warm-up frame has been
 * cleared from it where needed. Other tests cover the accumulation of physics time, the scaled and
 * real clocks, work posted from another thread and scripted input.
 */
#include "engine/core/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>

#include "tests/engine/core/Recorder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace engine;
using testing_support::Journal;

namespace {

// Notes each frame step it takes part in.
class StepProbe : public Component {
public:
    explicit StepProbe(Journal& journal) : journal(journal) {}
    void OnFirstFrame() override {
        journal.push_back("first");
        // Both routines wait before their first entry, so starting them here adds nothing to the
        // journal until they are resumed.
        StartRoutine(Frames());
        StartRoutine(Ends());
    }
    void OnPhysicsStep() override { journal.push_back("physics"); }
    void OnFrame() override { journal.push_back("frame"); }
    void OnDestroyed() override { journal.push_back("destroyed"); }
    Routine Frames() {
        // The loop has no exit: each pass gives control back at the wait and writes one entry when
        // resumed.
        while (true) {
            co_await NextFrame();
            journal.push_back("routine");
        }
    }
    Routine Ends() {
        while (true) {
            co_await EndOfFrame();
            journal.push_back("end");
        }
    }
    Journal& journal;
};

class SystemProbe : public FrameSystem {
public:
    // AddSystem takes the probe by reference, so the test that makes it remains its owner.
    explicit SystemProbe(Journal& journal) : FrameSystem(FrameSlot::Observer), journal(journal) {}
    void ReadInput(Engine&) override { journal.push_back("input"); }
    void AfterPhysicsStep(Engine&) override { journal.push_back("contacts"); }
    void AdvanceTweens(Engine&) override { journal.push_back("tweens"); }
    void Draw(Engine&) override { journal.push_back("draw"); }
    Journal& journal;
};

TEST(Engine, RunsTheFrameStepsInOrder) {
    Journal journal;
    // The physics step is 0.02 s, so the two frames of this test make 0.05 s, which holds two
    // steps and leaves 0.01 s over.
    HeadlessRunner runner(0.025f);  // one physics step per frame, with a remainder
    SystemProbe systems(journal);
    runner.GetEngine().AddSystem(systems);
    Scene& scene = runner.GetEngine().scenes.CreateScene("S");
    scene.CreateObject("Probe").Add<StepProbe>(journal);
    SceneObject& doomed = scene.CreateObject("Doomed");
    // Takes Probe past its own first frame, so that the next frame shows it in its running state.
    runner.RunFrames(1);
    journal.clear();

    // Added and marked for destruction before the same frame, this probe still gets its first
    // frame and one ordinary frame, and is destroyed after the tweens and before drawing.
    // "physics" appears once because the new probe goes live only after that step.
    doomed.Add<StepProbe>(journal);
    Destroy(doomed);
    runner.RunFrames(1);
    // The doomed object's probe goes live this frame: its first frame runs before the others' frame.
    // Its routines wait for the next frame, which it does not see.
    EXPECT_EQ(journal, (Journal{"input", "physics", "contacts", "first", "frame", "frame", "routine", "tweens",
                                "destroyed", "draw", "end"}));
}

TEST(Engine, PhysicsStepsFollowAccumulatedScaledTime) {
    Journal journal;
    HeadlessRunner runner(1.0f / 60.0f);
    Scene& scene = runner.GetEngine().scenes.CreateScene("S");
    auto& probe = scene.CreateObject("P").Add<testing_support::Recorder>(journal, "p");
    probe.recordFrames = true;
    runner.RunFrames(1);  // first frame
    journal.clear();

    runner.RunFrames(59);  // 59/60 s more, 1/60 s already accumulated
    // Sixty frames of 1/60 s make 1 s in all, which holds 50 steps of 0.02 s. The warm-up frame
    // alone was too short for a step, so none was lost with the cleared journal.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:physics"), 50);
    journal.clear();

    // Frames go on while scaled time stands still, so nothing accumulates for physics.
    runner.GetClock().timeScale = 0.0f;
    runner.RunFrames(30);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:physics"), 0);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "p:frame"), 30);
    EXPECT_FLOAT_EQ(runner.GetClock().frameDelta, 0.0f);
    EXPECT_FLOAT_EQ(runner.GetClock().realFrameDelta, 1.0f / 60.0f);
}

TEST(Engine, ClockCountsFramesScaledAndRealTime) {
    HeadlessRunner runner(0.1f);
    runner.GetEngine().scenes.CreateScene("S");
    runner.RunFrames(10);
    runner.GetClock().timeScale = 0.5f;
    runner.RunFrames(10);
    const Clock& c = runner.GetClock();
    EXPECT_EQ(c.frameCount, 20u);
    // Ten frames of 0.1 s at full speed plus ten that count 0.05 s at half speed make 1.5, while
    // real time counts 20 x 0.1 = 2.
    EXPECT_NEAR(c.time, 1.5, 1e-6);
    EXPECT_NEAR(c.realTime, 2.0, 1e-6);
}

TEST(Engine, WorkPostedFromAnotherThreadRunsAtTheStartOfTheNextFrame) {
    HeadlessRunner runner;
    int ran = 0;
    std::thread worker([&] { runner.GetEngine().mainThread.Post([&] { ++ran; }); });
    // Joining first means that the post has finished and that ran is read without a race; the 0
    // then shows that Post only queues the work.
    worker.join();
    EXPECT_EQ(ran, 0);
    runner.RunFrames(1);
    EXPECT_EQ(ran, 1);
}

TEST(HeadlessRunner, FeedsScriptedInputEachFrame) {
    HeadlessRunner runner;
    std::vector<float> seen;
    // Frames count from 1: frames 1 and 2 see 0, frames 3 and 4 see 1. The script has to run
    // before OnFrame for a value to be seen in its own frame.
    runner.SetInputScript([](uint64_t frame, Input& input) { input.horizontal = frame >= 3 ? 1.0f : 0.0f; });
    class Reader : public Component {
    public:
        explicit Reader(std::vector<float>& seen) : seen(seen) {}
        void OnFrame() override { seen.push_back(Engine::Get().input.horizontal); }
        std::vector<float>& seen;
    };
    runner.GetEngine().scenes.CreateScene("S").CreateObject("R").Add<Reader>(seen);
    runner.RunFrames(4);
    EXPECT_EQ(seen, (std::vector<float>{0, 0, 1, 1}));
}

// Notes its slot's name in every hook.
class SlotProbe : public FrameSystem {
public:
    SlotProbe(FrameSlot slot, std::string name, Journal& journal)
        : FrameSystem(slot), name(std::move(name)), journal(journal) {}
    void ReadInput(Engine&) override { journal.push_back("input " + name); }
    void AfterPhysicsStep(Engine&) override { journal.push_back("contacts " + name); }
    void AdvanceTweens(Engine&) override { journal.push_back("tweens " + name); }
    void Draw(Engine&) override { journal.push_back("draw " + name); }
    std::string name;
    Journal& journal;
};

TEST(Engine, RunsItsSystemsByTheirSlotsWhateverOrderTheyWereMadeIn) {
    // Listed in the order in which the slots must run. The expected journal is built from it hook
    // by hook: 4 hooks x 8 slots = 32 entries.
    const std::vector<std::pair<FrameSlot, std::string>> bySlot = {
        {FrameSlot::ReplayInput, "replay"}, {FrameSlot::RecordInput, "record"}, {FrameSlot::Physics, "physics"},
        {FrameSlot::Tweens, "tweens"},      {FrameSlot::Scene, "scene"},        {FrameSlot::Interface, "interface"},
        {FrameSlot::Screen, "screen"},      {FrameSlot::Observer, "observer"}};
    Journal expected;
    for (const char* hook : {"input", "contacts", "tweens", "draw"})
        for (const auto& [slot, name] : bySlot) expected.push_back(std::string(hook) + " " + name);

    // The constant seed makes a failing order come back on the next run. The generator lives
    // outside the loop, so the rounds do not all repeat one shuffle.
    std::mt19937 random(7);
    for (int order = 0; order < 5; ++order) {
        SCOPED_TRACE(order);
        std::vector<std::pair<FrameSlot, std::string>> made = bySlot;
        std::shuffle(made.begin(), made.end(), random);
        HeadlessRunner runner(0.02f);  // the input slot's own system; exactly one physics step a frame
        Journal journal;
        // The vector owns the probes while the engine only gets references, hence the removal at
        // the end of each round, before the vector goes.
        std::vector<std::unique_ptr<SlotProbe>> systems;
        for (const auto& [slot, name] : made) {
            systems.push_back(std::make_unique<SlotProbe>(slot, name, journal));
            runner.GetEngine().AddSystem(*systems.back());
        }
        runner.RunFrames(1);
        EXPECT_EQ(journal, expected);
        for (auto& s : systems) runner.GetEngine().RemoveSystem(*s);
    }
}

}  // namespace
