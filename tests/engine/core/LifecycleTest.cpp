#include "engine/core/Lifecycle.h"

#include <gtest/gtest.h>

#include "tests/engine/core/Recorder.h"
#include "engine/core/HeadlessRunner.h"
#include "engine/core/Scene.h"

using namespace engine;
using testing_support::Journal;
using testing_support::OrderedRecorder;
using testing_support::Recorder;

namespace {

class LifecycleTest : public ::testing::Test {
protected:
    Journal journal;  // outlives the engine, whose shutdown still reports
    HeadlessRunner runner;
    Scene& scene = runner.GetEngine().scenes.CreateScene("Test");
};

TEST_F(LifecycleTest, CreationCallbacksFollowExecutionOrderThenHierarchyOrder) {
    // Built detached, then adopted: nothing runs until the whole hierarchy is in the scene.
    auto root = SceneObject::CreateDetached("Root");
    root->Add<OrderedRecorder<0>>(journal, "root-a");
    root->Add<OrderedRecorder<-100>>(journal, "root-early");
    auto child = SceneObject::CreateDetached("Child");
    child->Add<OrderedRecorder<0>>(journal, "child-a");
    child->Add<OrderedRecorder<-100>>(journal, "child-early");
    child->Add<OrderedRecorder<5>>(journal, "child-late");
    root->GetTransform().AdoptChild(std::move(child));
    root->Add<OrderedRecorder<0>>(journal, "root-b");
    EXPECT_TRUE(journal.empty());

    scene.Adopt(std::move(root));
    EXPECT_EQ(journal, (Journal{"root-early:created", "child-early:created", "root-a:created", "root-b:created",
                                "child-a:created", "child-late:created", "root-early:enabled",
                                "child-early:enabled", "root-a:enabled", "root-b:enabled", "child-a:enabled",
                                "child-late:enabled"}));
}

TEST_F(LifecycleTest, BatchRunsCreationOverTheWholeHierarchy) {
    auto& lifecycle = runner.GetEngine().lifecycle;
    lifecycle.BeginBatch();
    SceneObject& a = scene.CreateObject("A");
    a.Add<OrderedRecorder<0>>(journal, "a");
    SceneObject& b = scene.CreateObject("B", &a.GetTransform());
    b.Add<OrderedRecorder<0>>(journal, "b");
    b.Add<OrderedRecorder<-10>>(journal, "b-early");
    SceneObject& c = scene.CreateObject("C");
    c.Add<OrderedRecorder<0>>(journal, "c");
    EXPECT_TRUE(journal.empty());
    lifecycle.EndBatch();
    EXPECT_EQ(journal, (Journal{"b-early:created", "a:created", "b:created", "c:created", "b-early:enabled",
                                "a:enabled", "b:enabled", "c:enabled"}));
}

TEST_F(LifecycleTest, ObjectCreatedInactiveIsCreatedOnFirstActivation) {
    SceneObject& o = scene.CreateObject("Hidden");
    o.Activate(false);
    auto& r = o.Add<Recorder>(journal, "r");
    runner.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(r.WasCreated());

    o.Activate(true);
    EXPECT_EQ(journal, (Journal{"r:created", "r:enabled"}));
    runner.RunFrames(1);
    EXPECT_EQ(journal.back(), "r:first");

    o.Activate(false);
    o.Activate(true);
    EXPECT_EQ(journal, (Journal{"r:created", "r:enabled", "r:first", "r:disabled", "r:enabled"}))
        << "created and first frame only once";
}

TEST_F(LifecycleTest, FirstFrameRunsOnceBeforeTheFirstFrameCallbackAndOnlyWhileEnabled) {
    SceneObject& o = scene.CreateObject("O");
    auto& r = o.Add<Recorder>(journal, "r");
    r.recordFrames = true;
    r.SetEnabled(false);
    runner.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"r:created", "r:enabled", "r:disabled"}));
    journal.clear();

    r.SetEnabled(true);
    runner.RunFrames(2);
    // The first frame's physics step skips it: physics steps start after the first frame callback.
    EXPECT_EQ(journal, (Journal{"r:enabled", "r:first", "r:frame", "r:physics", "r:frame"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameChildrenFirst) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.Add<Recorder>(journal, "parent");
    SceneObject& child = scene.CreateObject("Child", &parent.GetTransform());
    child.Add<Recorder>(journal, "child");
    Handle<SceneObject> parentHandle(&parent), childHandle(&child);
    runner.RunFrames(1);
    journal.clear();

    Destroy(parent);
    EXPECT_TRUE(parentHandle) << "still there until the end of the frame";
    EXPECT_TRUE(parent.IsDestroying());
    EXPECT_TRUE(journal.empty());
    runner.RunFrames(1);
    EXPECT_FALSE(parentHandle);
    EXPECT_FALSE(childHandle);
    EXPECT_EQ(journal, (Journal{"child:disabled", "child:destroyed", "parent:disabled", "parent:destroyed"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(LifecycleTest, ManyDestructionsInOneFrameLeaveTheSurvivorsInOrder) {
    // Every other child and every third root go in one frame: one pass per list takes them out.
    SceneObject& parent = scene.CreateObject("Parent");
    std::vector<SceneObject*> children, roots;
    for (int i = 0; i < 12; ++i) {
        children.push_back(&scene.CreateObject("c" + std::to_string(i), &parent.GetTransform()));
        children.back()->Add<Recorder>(journal, "c" + std::to_string(i));
        roots.push_back(&scene.CreateObject("r" + std::to_string(i)));
    }
    runner.RunFrames(1);
    journal.clear();
    Journal expected;
    for (int i = 0; i < 12; ++i) {
        if (i % 2 == 0) {
            Destroy(*children[static_cast<std::size_t>(i)]);
            expected.push_back("c" + std::to_string(i) + ":disabled");
            expected.push_back("c" + std::to_string(i) + ":destroyed");
        }
        if (i % 3 == 0) Destroy(*roots[static_cast<std::size_t>(i)]);
    }
    runner.RunFrames(1);
    EXPECT_EQ(journal, expected);
    std::vector<std::string> left;
    for (int i = 0; i < parent.GetTransform().ChildCount(); ++i)
        left.push_back(parent.GetTransform().ChildAt(i)->Object().Name());
    EXPECT_EQ(left, (std::vector<std::string>{"c1", "c3", "c5", "c7", "c9", "c11"}));
    left.clear();
    for (int i = 0; i < scene.RootCount(); ++i) left.push_back(scene.GetRoot(i).Name());
    EXPECT_EQ(left, (std::vector<std::string>{"Parent", "r1", "r2", "r4", "r5", "r7", "r8", "r10", "r11"}));
}

TEST_F(LifecycleTest, AChildAndItsParentDestroyedInOneFrameAreEachToldOnce) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.Add<Recorder>(journal, "parent");
    SceneObject& child = scene.CreateObject("Child", &parent.GetTransform());
    child.Add<Recorder>(journal, "child");
    runner.RunFrames(1);
    journal.clear();
    Destroy(child);
    Destroy(parent);
    runner.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"child:disabled", "child:destroyed", "parent:disabled", "parent:destroyed"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

class DestroysOther : public Component {
public:
    Handle<SceneObject> victim;
    void OnDestroyed() override {
        if (victim) Destroy(*victim);
    }
};

TEST_F(LifecycleTest, DestructionQueuedDuringDestructionRunsInTheSamePass) {
    SceneObject& a = scene.CreateObject("A");
    SceneObject& b = scene.CreateObject("B");
    a.Add<DestroysOther>().victim = &b;
    Handle<SceneObject> hb(&b);
    Destroy(a);
    runner.RunFrames(1);
    EXPECT_FALSE(hb);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    SceneObject& o = scene.CreateObject("O");
    auto& r = o.Add<Recorder>(journal, "r");
    Handle<Component> h(&r);
    Destroy(r);
    runner.RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_TRUE(o.Components().empty());
    EXPECT_EQ(journal.back(), "r:destroyed");
}

class SelfDestroyer : public Component {
public:
    int frames = 0;
    void OnFrame() override {
        if (++frames == 1) Destroy(Object());
    }
};

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInItsOwnCallback) {
    SceneObject& o = scene.CreateObject("O");
    auto& s = o.Add<SelfDestroyer>();
    Handle<Component> h(&s);
    runner.RunFrames(3);
    EXPECT_FALSE(h);
}

class Thrower : public Component {
public:
    void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(LifecycleTest, AFailingCallbackIsLoggedAndOthersStillRun) {
    LogCapture log;
    scene.CreateObject("Bad").Add<Thrower>();
    auto& r = scene.CreateObject("Good").Add<Recorder>(journal, "good");
    r.recordFrames = true;
    runner.RunFrames(1);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Unhandled error in OnFrame of 'Bad': boom"));
    EXPECT_EQ(journal.back(), "good:frame");
}

}  // namespace
