/*
 * Checks when the engine calls a component's callbacks and in what order, from creation through
 * frames to destruction. Recorder components append "label:event" lines to one journal, which a
 * test compares with the exact sequence it expects. Creation and enabling show up as soon as an
 * active object gets its component or a batch ends, whereas first-frame, frame and physics
 * callbacks and destruction need RunFrames. Many tests therefore run one frame and clear the
 * journal before the step they are about, so that only its effects remain.
 */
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
    // Initialised from runner, so it has to stay declared after it.
    Scene& scene = runner.GetEngine().scenes.CreateScene("Test");
};

// The sort is by execution order first, and ties follow the hierarchy: a parent's components in
// the order they were added, then the child's. All six are told they are created before the first
// is told it is enabled.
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
    // Added after the child was adopted, yet expected before "child-a": with equal order 0 the
    // place in the hierarchy decides, not the time of adding.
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
    // Without the batch, "a" would be told of its creation at its Add, before B exists. The batch
    // holds the callbacks back so that one sort covers all three objects.
    lifecycle.BeginBatch();
    SceneObject& a = scene.CreateObject("A");
    a.Add<OrderedRecorder<0>>(journal, "a");
    SceneObject& b = scene.CreateObject("B", &a.GetTransform());
    b.Add<OrderedRecorder<0>>(journal, "b");
    // Order -10 puts this ahead of "a" although it sits on the child, since execution order
    // outranks the hierarchy.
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
    // Switched off before the component is added, so the Add below finds an inactive object and
    // triggers no callback, and neither do the two frames.
    o.Activate(false);
    auto& r = o.Add<Recorder>(journal, "r");
    runner.RunFrames(2);
    EXPECT_TRUE(journal.empty());
    EXPECT_FALSE(r.WasCreated());

    // Activation itself delivers both callbacks, with no frame in between; only the first frame
    // callback waits for RunFrames.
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
    // The component was already created and enabled by its Add, so this adds "disabled" as the
    // third entry. The two frames that follow add nothing, not even the first frame callback.
    r.SetEnabled(false);
    runner.RunFrames(2);
    EXPECT_EQ(journal, (Journal{"r:created", "r:enabled", "r:disabled"}));
    journal.clear();

    r.SetEnabled(true);
    // Frame one gives "first" and "frame"; frame two gives "physics" and then "frame", so the
    // physics step comes before the frame callback.
    runner.RunFrames(2);
    // The first frame's physics step skips it: physics steps start after the first frame callback.
    EXPECT_EQ(journal, (Journal{"r:enabled", "r:first", "r:frame", "r:physics", "r:frame"}));
}

TEST_F(LifecycleTest, DestructionIsDeferredToTheEndOfTheFrameChildrenFirst) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.Add<Recorder>(journal, "parent");
    SceneObject& child = scene.CreateObject("Child", &parent.GetTransform());
    child.Add<Recorder>(journal, "child");
    // The handles turn false once their objects are freed, so they can be tested after the frame,
    // when the references parent and child no longer may be used.
    Handle<SceneObject> parentHandle(&parent), childHandle(&child);
    runner.RunFrames(1);
    journal.clear();

    // Only marks and queues the parent; callbacks and freeing wait for the end of the next frame
    // run.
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
        // The roots carry no recorder, so their destruction leaves no trace in the journal and is
        // checked through the list of roots alone.
        roots.push_back(&scene.CreateObject("r" + std::to_string(i)));
    }
    runner.RunFrames(1);
    journal.clear();
    Journal expected;
    for (int i = 0; i < 12; ++i) {
        // Children 0, 2, 4, 6, 8 and 10 go, and roots 0, 3, 6 and 9. The expected journal follows
        // the order of the Destroy calls.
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
    // Parent was created before the loop, so it heads the list; the eight remaining roots keep
    // their relative order behind it.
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
    // The child is now due twice, once by itself and once as part of its parent, but must be told
    // only once.
    Destroy(child);
    Destroy(parent);
    runner.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"child:disabled", "child:destroyed", "parent:disabled", "parent:destroyed"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

// Queues another object's destruction from inside its own destruction callback. The handle is
// tested first because the victim may already be gone.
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
    // A single frame has to be enough: b is queued only while a is being destroyed, and must not
    // be left for the next frame.
    runner.RunFrames(1);
    EXPECT_FALSE(hb);
}

TEST_F(LifecycleTest, DestroyingAComponentKeepsItsObject) {
    SceneObject& o = scene.CreateObject("O");
    auto& r = o.Add<Recorder>(journal, "r");
    // The reference r dangles after the frame, so the component's end is observed through this
    // handle.
    Handle<Component> h(&r);
    Destroy(r);
    runner.RunFrames(1);
    EXPECT_FALSE(h);
    EXPECT_TRUE(o.Components().empty());
    EXPECT_EQ(journal.back(), "r:destroyed");
}

// In its OnDestroyed: destroys a component of another object of the batch, moves an object of
// the batch (already told) under a survivor, and notes whether that one is still there.
class BatchMeddler : public Recorder {
public:
    using Recorder::Recorder;
    Handle<Component> componentVictim;
    Handle<SceneObject> moved;
    Transform* newParent = nullptr;
    // Points to a flag owned by the test. OnDestroyed writes through it without a null check, so
    // it must be set before the object is destroyed.
    bool* movedStillThere = nullptr;
    void OnDestroyed() override {
        // Noted before the meddling starts, so the object's own "destroyed" entry precedes
        // whatever the lines below cause.
        Recorder::OnDestroyed();
        if (componentVictim) Destroy(*componentVictim);
        *movedStillThere = moved && moved->IsDestroying();
        if (moved) moved->GetTransform().SetParent(newParent);
    }
};

TEST_F(LifecycleTest, ABatchsCallbacksMayDestroyAndMoveWhatTheBatchStillHolds) {
    SceneObject& a = scene.CreateObject("a");
    a.Add<Recorder>(journal, "a");
    SceneObject& b = scene.CreateObject("b");
    // Never queued itself; it goes because b does, and is told before b.
    SceneObject& c = scene.CreateObject("c", &b.GetTransform());
    c.Add<Recorder>(journal, "c");
    auto& meddler = b.Add<BatchMeddler>(journal, "b");
    SceneObject& d = scene.CreateObject("d");
    auto& dRecorder = d.Add<Recorder>(journal, "d");
    SceneObject& survivor = scene.CreateObject("survivor");
    bool movedStillThere = false;
    // d comes after b in the batch, so its recorder is destroyed individually while d still waits
    // its turn. The journal must nevertheless show "d" once.
    meddler.componentVictim = &dRecorder;
    // a comes before b in the batch, so by the time the meddler runs, a has had its callbacks and
    // only its freeing is outstanding.
    meddler.moved = &a;
    meddler.newParent = &survivor.GetTransform();
    meddler.movedStillThere = &movedStillThere;
    Handle<SceneObject> ha(&a), hb(&b), hc(&c), hd(&d);
    runner.RunFrames(1);
    journal.clear();

    for (SceneObject* o : {&a, &b, &d}) Destroy(*o);
    runner.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"a:disabled", "a:destroyed", "c:disabled", "c:destroyed", "b:disabled",
                                "b:destroyed", "d:disabled", "d:destroyed"}))
        << "each told once, in the batch's order, children first";
    EXPECT_TRUE(movedStillThere) << "a batch's objects are freed only after all its callbacks";
    for (const auto& h : {ha, hb, hc, hd}) EXPECT_FALSE(h);
    ASSERT_EQ(scene.RootCount(), 1);
    EXPECT_EQ(&scene.GetRoot(0), &survivor);
    EXPECT_EQ(survivor.GetTransform().ChildCount(), 0) << "moved after its callbacks, freed all the same";

    // The next frame's destructions start clean.
    SceneObject& e = scene.CreateObject("e");
    e.Add<Recorder>(journal, "e");
    journal.clear();
    Destroy(e);
    Destroy(survivor);
    runner.RunFrames(1);
    // "e:first" appears although e was queued before the frame: the first frame callback runs
    // during the frame and destruction at its end. The survivor has no recorder and so adds no
    // entry.
    EXPECT_EQ(journal, (Journal{"e:first", "e:disabled", "e:destroyed"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

TEST_F(LifecycleTest, AParentAndThenItsChildDestroyedInOneFrameAreEachToldOnceAndLaterBatchesStillWork) {
    // The parent comes first in the batch: freeing it takes the child along.
    SceneObject& parent = scene.CreateObject("Parent");
    parent.Add<Recorder>(journal, "parent");
    SceneObject& child = scene.CreateObject("Child", &parent.GetTransform());
    child.Add<Recorder>(journal, "child");
    Handle<SceneObject> hp(&parent), hc(&child);
    std::vector<SceneObject*> others;
    for (int i = 0; i < 4; ++i) others.push_back(&scene.CreateObject("o" + std::to_string(i)));
    runner.RunFrames(1);
    journal.clear();
    // The reverse of the test that queues the child first; the journal must come out the same,
    // children first.
    Destroy(parent);
    Destroy(child);
    runner.RunFrames(1);
    EXPECT_EQ(journal, (Journal{"child:disabled", "child:destroyed", "parent:disabled", "parent:destroyed"}));
    EXPECT_FALSE(hp);
    EXPECT_FALSE(hc);

    // A second batch with other objects shows that no stale entry of the first is left: of o0 to
    // o3 exactly o1 and o2 disappear.
    Destroy(*others[1]);
    Destroy(*others[2]);
    runner.RunFrames(1);
    ASSERT_EQ(scene.RootCount(), 2);
    EXPECT_EQ(scene.GetRoot(0).Name(), "o0");
    EXPECT_EQ(scene.GetRoot(1).Name(), "o3");
}

TEST_F(LifecycleTest, AChildAddedUnderAnObjectQueuedForDestructionGoesWithIt) {
    SceneObject& parent = scene.CreateObject("Parent");
    parent.Add<Recorder>(journal, "parent");
    runner.RunFrames(1);
    journal.clear();
    Destroy(parent);
    // Joins the hierarchy after its parent was queued. It still lives through the coming frame,
    // hence "late:first", and is then collected with the parent, ahead of it.
    SceneObject& late = scene.CreateObject("Late", &parent.GetTransform());
    late.Add<Recorder>(journal, "late");
    Handle<SceneObject> hl(&late);
    EXPECT_FALSE(late.IsDestroying()) << "marked when the destruction is carried out";
    runner.RunFrames(1);
    EXPECT_FALSE(hl);
    EXPECT_EQ(journal, (Journal{"late:created", "late:enabled", "late:first", "late:disabled",
                                "late:destroyed", "parent:disabled", "parent:destroyed"}));
    EXPECT_EQ(scene.RootCount(), 0);
}

class SelfDestroyer : public Component {
public:
    int frames = 0;
    void OnFrame() override {
        // Destruction is deferred, so the component is still valid when this call returns. The
        // counter limits the request to the first frame callback.
        if (++frames == 1) Destroy(Object());
    }
};

TEST_F(LifecycleTest, AnObjectMayDestroyItselfInItsOwnCallback) {
    SceneObject& o = scene.CreateObject("O");
    auto& s = o.Add<SelfDestroyer>();
    Handle<Component> h(&s);
    // More frames than needed: the object is gone after the first, and the other two must run
    // without it.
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
    // Good's frame entry being the last one shows that the exception from Bad did not cut the
    // frame short.
    EXPECT_EQ(journal.back(), "good:frame");
}

}  // namespace
