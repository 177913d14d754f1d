/*
 * Checks loading, replacing and searching scenes through the scene manager, and handles to objects
 * that have gone. The fixture registers two scene builders, and Recorder components write their
 * lifecycle events to a shared journal. A load called from the test body takes effect at once. One
 * asked for during a frame is carried out later, so those tests count frames to pin down when the
 * scene appears and when a waiting routine resumes.
 */
#include "engine/core/SceneManager.h"

#include <gtest/gtest.h>

#include <string>

#include "tests/engine/core/Recorder.h"
#include "engine/core/HeadlessRunner.h"

using namespace engine;
using testing_support::Journal;
using testing_support::Recorder;

namespace {

// No object carries a plain Base; only Derived is added, so a search for Base succeeds only if it
// accepts derived types.
class Base : public Component {};
class Derived : public Base {};

class SceneTest : public ::testing::Test {
protected:
    SceneTest() {
        // The position in this list is the build index: 0 is "Loading", 1 is "Game". Each function
        // fills its scene when that scene is loaded.
        scenes.SetBuildList({
            {"Loading", [this](Scene& s) { s.CreateObject("Loader").Add<Recorder>(journal, "loader"); }},
            {"Game",
             [this](Scene& s) {
                 SceneObject& root = s.CreateObject("Root");
                 root.Add<Recorder>(journal, "game");
                 s.CreateObject("Child", &root.GetTransform()).Add<Derived>();
             }},
        });
    }
    // Declared before the runner and so destroyed after it: Recorders still alive while the engine
    // is torn down have a journal to write to.
    Journal journal;
    HeadlessRunner runner;
    SceneManager& scenes = runner.GetEngine().scenes;
};

TEST_F(SceneTest, LoadsByBuildIndexSingleReplacingTheOthers) {
    scenes.Load(0);
    ASSERT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Loading");
    scenes.Load(1);
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
    // The old scene is disabled and destroyed before the first object of the new one is created.
    EXPECT_EQ(journal, (Journal{"loader:created", "loader:enabled", "loader:disabled", "loader:destroyed",
                                "game:created", "game:enabled"}));
}

TEST_F(SceneTest, AdditiveLoadFinishesAtTheEndOfTheNextFrameAndCanBeAwaited) {
    scenes.Load(0);
    class Starter : public Component {
    public:
        AsyncOperationPtr op;
        bool sawDone = false;
        void OnFirstFrame() override { StartRoutine(Run()); }
        Routine Run() {
            op = Engine::Get().scenes.Load(1, LoadMode::Additive);
            EXPECT_FALSE(op->IsDone());
            // Polls the operation once a frame. Frame 1 asks, the load completes at the end of
            // frame 2, and this condition is next tested in frame 3.
            co_await Until([this] { return op->IsDone(); });
            sawDone = true;
            // The lookup is dereferenced, so this may run only once the load is done. Unloading
            // comes last because this component lives in the scene being unloaded.
            Engine::Get().scenes.MakeActive(*Engine::Get().scenes.FindByBuildIndex(1));
            Engine::Get().scenes.Unload(0);
        }
    };
    auto& starter = scenes.ActiveScene()->CreateObject("Starter").Add<Starter>();
    runner.RunFrames(1);
    EXPECT_EQ(scenes.SceneCount(), 1) << "the frame that asked is drawn before the scene is built";
    EXPECT_FALSE(starter.op->IsDone());
    runner.RunFrames(1);
    EXPECT_EQ(scenes.SceneCount(), 2);
    EXPECT_TRUE(starter.op->IsDone());
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Loading") << "an additive load leaves the active scene";
    runner.RunFrames(1);
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.ActiveScene()->Name(), "Game");
}

// Awaiting the operation itself resumes the routine as the load finishes: the loaded scene can be
// made active before any of its objects has had a first frame (what they create goes there).
TEST_F(SceneTest, ARoutineAwaitingALoadResumesBeforeTheLoadedSceneHasItsFirstFrame) {
    scenes.Load(0);
    struct Seen {
        std::string activeAtFirstFrame;
        uint64_t resumedInFrame = 0;
    };
    // Static because a local class cannot use the automatic variables of the function around it.
    // It is reset below so that a repeated run starts clean.
    static Seen seen;
    seen = {};
    class FirstFrameProbe : public Component {
    public:
        void OnFirstFrame() override { seen.activeAtFirstFrame = GetEngine().scenes.ActiveScene()->Name(); }
    };
    // Replaces the fixture's list after scene 0 has been loaded from it. "Loading" is not loaded
    // again, so it needs no builder; it only keeps "Game" at index 1.
    scenes.SetBuildList({{"Loading", {}},
                         {"Game", [](Scene& s) { s.CreateObject("Probe").Add<FirstFrameProbe>(); }}});
    class Starter : public Component {
    public:
        void OnFirstFrame() override { StartRoutine(Run()); }
        Routine Run() {
            SceneManager& manager = GetEngine().scenes;
            const AsyncOperationPtr op = manager.Load(1, LoadMode::Additive);
            co_await *op;
            seen.resumedInFrame = GetEngine().clock.frameCount;
            manager.MakeActive(*manager.FindByBuildIndex(1));
            co_await *op;  // done already: goes straight on
            done = true;
        }
        bool done = false;
    };
    auto& starter = scenes.ActiveScene()->CreateObject("Starter").Add<Starter>();
    // Frame 1 asks for the load, the end of frame 2 completes it and resumes the routine, and
    // frame 3 gives the probe its first frame, with "Game" already active.
    runner.RunFrames(3);
    EXPECT_EQ(seen.resumedInFrame, 2u);
    EXPECT_EQ(seen.activeAtFirstFrame, "Game");
    EXPECT_TRUE(starter.done);
}

TEST_F(SceneTest, ARoutineStoppedWhileAwaitingALoadIsNotResumedByIt) {
    scenes.Load(0);
    class Starter : public Component {
    public:
        void OnFirstFrame() override { handle = StartRoutine(Run()); }
        Routine Run() {
            const AsyncOperationPtr op = GetEngine().scenes.Load(1, LoadMode::Additive);
            co_await *op;
            resumed = true;
        }
        RoutineHandle handle;
        bool resumed = false;
    };
    auto& starter = scenes.ActiveScene()->CreateObject("Starter").Add<Starter>();
    runner.RunFrames(1);
    // Falls between the frame that asked and the one that completes the load, while the operation
    // still has a routine waiting on it.
    starter.StopRoutine(starter.handle);
    runner.RunFrames(2);
    EXPECT_EQ(scenes.SceneCount(), 2) << "the load itself goes on";
    EXPECT_FALSE(starter.resumed);
}

TEST_F(SceneTest, ASceneCanReplaceItselfFromItsOwnCallback) {
    scenes.Load(1);
    class Restarter : public Component {
    public:
        // Asks to replace the very scene that owns this component, while its own method is still
        // running. By the end of the frame "R" is gone, as the builder does not create it.
        void OnFrame() override { Engine::Get().scenes.Load(1); }
    };
    scenes.ActiveScene()->CreateObject("R").Add<Restarter>();
    runner.RunFrames(1);
    EXPECT_EQ(scenes.SceneCount(), 1);
    EXPECT_EQ(scenes.ActiveScene()->FindObject("R"), nullptr) << "a fresh copy of the scene";
    EXPECT_NE(scenes.ActiveScene()->FindObject("Child"), nullptr);
}

TEST_F(SceneTest, FindsActiveObjectsByNameAndComponentsOfDerivedTypes) {
    scenes.Load(1);
    SceneObject* root = scenes.FindObject("Root");
    ASSERT_NE(root, nullptr);
    EXPECT_NE(root->FindBelow<Base>(), nullptr) << "derived types count";
    SceneObject* child = scenes.FindObject("Child");
    child->Activate(false);
    EXPECT_EQ(scenes.FindObject("Child"), nullptr) << "inactive objects are not found by name";
    // Searches below an object skip inactive ones too; passing true, as in the next check,
    // includes them.
    EXPECT_EQ(root->FindBelow<Base>(), nullptr);
    EXPECT_EQ(root->FindAllBelow<Base>(true).size(), 1u);
}

TEST_F(SceneTest, UnknownBuildIndexIsRefusedWithAnError) {
    LogCapture log;
    auto op = scenes.Load(7);
    // A refused load still returns an operation that can be queried, and it reads as not done.
    EXPECT_FALSE(op->IsDone());
    EXPECT_EQ(scenes.SceneCount(), 0);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "build index 7"));
}

TEST_F(SceneTest, TimeSinceSceneLoadRestartsWithASingleLoad) {
    scenes.Load(0);
    // The runner's default frame is 1/60 s, so thirty make 0.5 s.
    runner.RunFrames(30);
    EXPECT_NEAR(runner.GetClock().TimeSinceSceneLoad(), 0.5, 1e-4);
    class Loader : public Component {
    public:
        void OnFrame() override { Engine::Get().scenes.Load(1); }
    };
    scenes.ActiveScene()->CreateObject("L").Add<Loader>();
    // The first frame loads the new scene and restarts the count; the second adds 1/60 s. The
    // Loader went with the old scene, so it does not load again.
    runner.RunFrames(2);
    EXPECT_NEAR(runner.GetClock().TimeSinceSceneLoad(), 1.0 / 60.0, 1e-4);
}

TEST(Handle, ReadsAsNoneOnceTheObjectIsGone) {
    auto o = SceneObject::CreateDetached("O");
    Handle<SceneObject> h(o.get());
    // A handle to the base type made from the derived one follows the same object and empties with
    // it.
    Handle<EngineObject> base = h;
    EXPECT_EQ(h.Get(), o.get());
    EXPECT_TRUE(base);
    o.reset();
    EXPECT_FALSE(h);
    EXPECT_FALSE(base);
    auto reused = SceneObject::CreateDetached("New");  // may take the freed slot
    EXPECT_FALSE(h) << "a new object in the same slot is not the old one";
}

}  // namespace
