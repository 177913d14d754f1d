#include "engine/core/Lifecycle.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/core/CallbackGuard.h"
#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneObject.h"

namespace engine {

namespace {
// A teardown's callbacks read each object, then its component list, its components and their
// routines, each found through the one before. The walk over the objects asks for each of these
// some steps before it gets there, each step's request using what an earlier one brought in: the
// object's first line (flags, children, parent) and its component list first. `at(k)` is the
// walk's k-th object, or none.
template <class At>
void ReadAheadOfRetiring(std::size_t i, std::size_t count, At&& at) {
    constexpr std::size_t Far = ReadAheadSteps, Mid = ReadAheadSteps / 2, Near = ReadAheadSteps / 4;
    if (i + Far < count)
        if (const SceneObject* o = at(i + Far)) {
            ReadAhead(o);  // pooled objects start on a cache line
            ReadAhead(&o->Components());
        }
    if (i + Mid < count)
        if (const SceneObject* o = at(i + Mid)) ReadAhead(o->Components().data());
    if (i + Near < count)
        if (const SceneObject* o = at(i + Near))
            for (const auto& c : o->Components()) ReadAhead(c.get());
}

// Calls `call` for the list's entries present when the walk starts. The try block wraps the whole
// loop, not each call, so the hot path stays a plain loop; after a failure the walk goes on.
template <class List, class F>
void WalkGuarded(List& list, const char* callback, F&& call) {
    const std::size_t count = list.items.size();
    std::size_t i = 0;
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (i + ReadAheadSteps < count) ReadAhead(list.items[i + ReadAheadSteps]);
                if (Component* c = list.items[i]) call(*c);
            }
        } catch (...) {
            LogCallbackFailure(callback, list.items[i]);
            ++i;
        }
    }
}
}  // namespace

Lifecycle::Lifecycle(RoutineScheduler& routines)
    : routines(routines), frameList(&Component::frameSlot), physicsList(&Component::physicsSlot) {
    // Room for the creations and destructions of a busy frame, so play does not grow these lists.
    constexpr std::size_t BusyFrame = 64;
    childStack.reserve(BusyFrame);
    componentStack.reserve(BusyFrame);
    firstFrameQueue.reserve(BusyFrame);
    firstFrameRunning.reserve(BusyFrame);
    destroyObjects.reserve(BusyFrame);
    destroyingObjects.reserve(BusyFrame);
    destroyComponents.reserve(BusyFrame);
    destroyingComponents.reserve(BusyFrame);
    keptComponents.Reserve(BusyFrame);
    keptCreated.Reserve(BusyFrame);
    keptPending.Reserve(BusyFrame);
    keptObjects.Reserve(BusyFrame);
    keptRuns.Reserve(BusyFrame);
}

void Lifecycle::CallbackList::Add(Component& c) {
    c.*slot = static_cast<int>(items.size());
    items.push_back(&c);
}

void Lifecycle::CallbackList::Remove(Component& c) {
    if (c.*slot < 0) return;
    items[static_cast<std::size_t>(c.*slot)] = nullptr;
    c.*slot = -1;
    ++holes;
}

void Lifecycle::CallbackList::Compact() {
    if (holes == 0) return;
    std::size_t out = 0;
    for (Component* c : items) {
        if (!c) continue;
        c->*slot = static_cast<int>(out);
        items[out++] = c;
    }
    items.resize(out);
    holes = 0;
}

void Lifecycle::EndBatch() {
    if (--batchDepth > 0) return;
    std::vector<SceneObject*> roots;
    roots.reserve(batchRoots.size());
    for (const auto& handle : batchRoots)
        if (SceneObject* o = handle.Get()) roots.push_back(o);
    batchRoots.clear();
    Activate(roots);
}

void Lifecycle::HierarchyChanged(SceneObject& root) {
    // A child taken in under an object already queued for destruction goes with it, unmarked.
    if (const Transform* parent = root.GetTransform().Parent(); parent && parent->Object().IsDestroying())
        childAddedToDestroying = true;
    if (batchDepth > 0) {
        batchRoots.push_back(&root);
        return;
    }
    SceneObject* roots[] = {&root};
    Activate(roots);
}

void Lifecycle::ComponentAdded(Component& component) {
    if (batchDepth > 0) {
        batchRoots.push_back(&component.Object());
        return;
    }
    SceneObject& object = component.Object();
    if (!object.GetScene() || !object.IsLive()) return;
    Handle<Component> handle(&component);
    component.created = true;
    Guarded("OnCreated", component, [&] { component.OnCreated(); });
    if (handle) UpdateLive(component);
}

void Lifecycle::EnabledChanged(Component& component) {
    if (component.created) UpdateLive(component);
}

void Lifecycle::Activate(std::span<SceneObject* const> roots) {
    // Gather every component of the subtrees once, in hierarchy order.
    const uint32_t stamp = ++collectStamp;
    auto allLoan = keptComponents.Lend();
    auto toCreateLoan = keptPending.Lend();
    std::vector<Handle<Component>>& all = *allLoan;
    std::vector<PendingCreation>& toCreate = *toCreateLoan;
    for (SceneObject* root : roots) {
        root->VisitDepthFirst(true, [&](const SceneObject& o) {
            for (const auto& c : o.Components()) {
                if (c->collectStamp == stamp) continue;
                c->collectStamp = stamp;
                all.emplace_back(c.get());
                if (!c->created && !c->destroying && o.GetScene() && o.IsLive())
                    toCreate.push_back({c->executionOrder, static_cast<uint32_t>(toCreate.size()), c.get()});
            }
            return true;
        });
    }
    // Execution order, then hierarchy order among equals: a plain sort on both, which needs no
    // buffer (a stable sort takes one on every call).
    std::sort(toCreate.begin(), toCreate.end(), [](const PendingCreation& a, const PendingCreation& b) {
        return a.executionOrder != b.executionOrder ? a.executionOrder < b.executionOrder : a.position < b.position;
    });

    auto createdLoan = keptCreated.Lend();
    std::vector<Handle<Component>>& created = *createdLoan;
    for (const PendingCreation& pending : toCreate) created.emplace_back(pending.component);
    for (const auto& handle : created) {
        Component* c = handle.Get();
        if (!c || c->created || !c->Object().IsLive()) continue;
        c->created = true;
        Guarded("OnCreated", *c, [&] { c->OnCreated(); });
    }
    // Newly created ones are enabled in creation order, then the rest of the subtree follows.
    for (const auto& handle : created)
        if (Component* c = handle.Get()) UpdateLive(*c);
    for (const auto& handle : all) {
        Component* c = handle.Get();
        if (!c) continue;
        UpdateLive(*c);
        if (!c->Object().IsLive()) routines.StopAllOf(c);
    }
}

void Lifecycle::UpdateLive(Component& c) {
    const SceneObject& o = c.Object();
    const bool desired = c.created && c.enabled && !c.destroying && o.IsLive() && o.GetScene();
    if (desired == c.live) return;
    c.live = desired;
    o.NoteChange();
    if (desired) {
        ++liveCount;
        if (c.hadFirstFrame) {
            AddToCallbackLists(c);
        } else if (!c.firstFrameQueued) {
            c.firstFrameQueued = true;
            firstFrameQueue.emplace_back(&c);
        }
        Guarded("OnEnabled", c, [&] { c.OnEnabled(); });
    } else {
        --liveCount;
        frameList.Remove(c);
        physicsList.Remove(c);
        Guarded("OnDisabled", c, [&] { c.OnDisabled(); });
    }
}

void Lifecycle::AddToCallbackLists(Component& c) {
    if (!c.frameUnused) frameList.Add(c);
    if (!c.physicsUnused) physicsList.Add(c);
}

void Lifecycle::Compact() {
    if (iterating > 0) return;
    frameList.Compact();
    physicsList.Compact();
}

void Lifecycle::RunPhysicsStep() {
    Compact();
    ++iterating;
    // Components that go live during the step wait for the next one.
    WalkGuarded(physicsList, "OnPhysicsStep", [this](Component& c) {
        c.OnPhysicsStep();
        if (c.physicsUnused) physicsList.Remove(c);
    });
    --iterating;
}

void Lifecycle::RunFirstFrames() {
    std::swap(firstFrameQueue, firstFrameRunning);
    for (const auto& handle : firstFrameRunning) {
        Component* c = handle.Get();
        if (!c) continue;
        c->firstFrameQueued = false;
        if (!c->live || c->hadFirstFrame) continue;
        c->hadFirstFrame = true;
        Guarded("OnFirstFrame", *c, [&] { c->OnFirstFrame(); });
        // Per-frame callbacks start after the first frame callback (the lists hold no others).
        if (handle && c->live) AddToCallbackLists(*c);
    }
    firstFrameRunning.clear();
}

void Lifecycle::RunFrame() {
    Compact();
    ++iterating;
    WalkGuarded(frameList, "OnFrame", [this](Component& c) {
        c.OnFrame();
        if (c.frameUnused) frameList.Remove(c);
    });
    --iterating;
    Compact();
}

void Lifecycle::QueueDestroy(SceneObject& object) {
    if (object.destroying) return;
    object.VisitDepthFirst(true, [](const SceneObject& o) {
        const_cast<SceneObject&>(o).destroying = true;
        o.NoteHierarchyChange();
        return true;
    });
    destroyObjects.emplace_back(&object);
}

void Lifecycle::QueueDestroy(Component& component) {
    if (component.destroying) return;
    component.destroying = true;
    destroyComponents.emplace_back(&component);
}

void Lifecycle::RetireComponent(Component& c) {
    c.destroying = true;
    Handle<Component> handle(&c);
    UpdateLive(c);
    if (!handle) return;
    routines.StopAllOf(&c);
    if (c.created) {
        c.created = false;
        Guarded("OnDestroyed", c, [&] { c.OnDestroyed(); });
    }
}

void Lifecycle::CallbacksBeforeFree(SceneObject& object) {
    // Children before parents; the lists may change under a callback, so walk them by handles.
    // The handles go on shared stacks (each call pops what it pushed), so a teardown allocates
    // nothing per object; indices, not iterators, since a nested call may grow the stack.
    const std::size_t childBase = childStack.size();
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i)
        childStack.emplace_back(&object.GetTransform().ChildAt(i)->Object());
    for (std::size_t i = childBase; i < childStack.size(); ++i)
        if (SceneObject* o = childStack[i].Get()) CallbacksBeforeFree(*o);
    childStack.resize(childBase);
    const std::size_t componentBase = componentStack.size();
    for (const auto& c : object.Components()) componentStack.emplace_back(c.get());
    for (std::size_t i = componentBase; i < componentStack.size(); ++i)
        if (Component* c = componentStack[i].Get()) RetireComponent(*c);
    componentStack.resize(componentBase);
}

void Lifecycle::MarkDestroying(SceneObject& object) {
    object.VisitDepthFirst(true, [](const SceneObject& o) {
        const_cast<SceneObject&>(o).destroying = true;
        o.NoteHierarchyChange();
        return true;
    });
}

void Lifecycle::DestroyNow(SceneObject& object) {
    SceneObject* one[] = {&object};
    DestroyNow(one);
}

void Lifecycle::FreeMarked(std::vector<std::unique_ptr<SceneObject>>& list) {
    // A marked entry is freed as the walk reaches it, its place left empty until the kept
    // entries behind it close up: destructors only let go of what they hold, they do not walk
    // the hierarchy. Marked entries are read ahead as for their callbacks; kept ones only for
    // their flags.
    const std::size_t count = list.size();
    const auto markedAt = [&](std::size_t k) {
        SceneObject* o = list[k].get();
        return o && o->unlinking ? o : nullptr;
    };
    constexpr std::size_t Far = ReadAheadSteps, Mid = ReadAheadSteps / 2, Near = ReadAheadSteps / 4;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < count; ++i) {
        if (i + Far < count) ReadAhead(list[i + Far].get());
        if (i + Mid < count)
            if (const SceneObject* o = markedAt(i + Mid)) {
                ReadAhead(&o->Components());  // the name's start and the tag's pointer beside it
            }
        if (i + Near < count)
            if (const SceneObject* o = markedAt(i + Near)) ReadAhead(o->Components().data());
        if (i + 2 < count)
            if (const SceneObject* o = markedAt(i + 2))
                for (const auto& c : o->Components()) ReadAhead(c.get());
        std::unique_ptr<SceneObject>& entry = list[i];
        if (entry->unlinking) {
            entry->unlinking = false;
            --marked;
            std::unique_ptr<SceneObject> freed = std::move(entry);
        } else {
            list[kept++] = std::move(entry);
        }
    }
    list.resize(kept);
}

void Lifecycle::FreeMarkedBeside(SceneObject& object) {
    FreeMarked(object.GetTransform().Parent() ? object.GetTransform().Parent()->children
                                              : object.GetScene()->roots);
}

void Lifecycle::DestroyNow(std::span<SceneObject* const> objects) {
    // Callbacks may destroy anything, these objects included: hold them by handles from here on.
    auto handlesLoan = keptObjects.Lend();
    handlesLoan->assign(objects.begin(), objects.end());
    DestroyListed(*handlesLoan, false);
}

void Lifecycle::DestroyListed(std::span<const Handle<SceneObject>> handles, bool alreadyMarked) {
    // Each walk reads a few objects ahead: at the size of a room's teardown they no longer sit in
    // the cache, and waiting for each in turn is most of the cost.
    const std::size_t count = handles.size();
    // Every object is marked before the first callback, so callbacks see the whole batch as going.
    // Queued ones were marked with their subtrees when queued.
    if (!alreadyMarked) {
        for (std::size_t i = 0; i < count; ++i) {
            if (i + ReadAheadSteps < count) ReadAhead(handles[i + ReadAheadSteps].Get());
            if (SceneObject* o = handles[i].Get()) MarkDestroying(*o);
        }
    }
    // Callbacks in list order, children first. Each object is then marked for taking out of its
    // parent's (or scene's) list while it is still at hand, and where the list changes from the
    // last object's, the object is noted as the first of a run.
    ++destroyDepth;
    auto runsLoan = keptRuns.Lend();
    std::vector<std::size_t>& runs = *runsLoan;
    const void* lastList = nullptr;  // compared only, never followed
    const auto handleAt = [&](std::size_t k) { return handles[k].Get(); };
    for (std::size_t i = 0; i < count; ++i) {
        ReadAheadOfRetiring(i, count, handleAt);
        if (i + 2 < count)
            if (const SceneObject* o = handles[i + 2].Get())
                for (const auto& c : o->Components()) ReadAhead(c->routines);
        // Stopping a routine ends its frame too, which sits apart from its state.
        if (i + 1 < count)
            if (const SceneObject* o = handles[i + 1].Get())
                for (const auto& c : o->Components())
                    if (const RoutineState* r = c->routines) ReadAhead(r->top.address());
        SceneObject* o = handles[i].Get();
        if (!o) continue;
        CallbacksBeforeFree(*o);
        if (handles[i].Get() != o || o->unlinking) continue;
        const Transform* parent = o->GetTransform().Parent();
        if (!parent && !o->GetScene()) continue;
        o->unlinking = true;
        ++marked;
        const void* list =
            parent ? static_cast<const void*>(parent) : static_cast<const void*>(o->GetScene());
        if (list != lastList) runs.push_back(i);
        lastList = list;
    }

    // Each list's marked entries are taken out and freed in one pass over it, found from the first
    // object of each run. When callbacks moved objects (or a freed parent took marked children
    // with it) so that some marked one may be left, every object is looked at. No callback list
    // holds a retired component (its slot was emptied), so nothing needs compacting first.
    for (std::size_t i : runs)
        if (SceneObject* o = handles[i].Get(); o && o->unlinking) FreeMarkedBeside(*o);
    if (marked > 0) {
        for (std::size_t i = 0; i < count; ++i)
            if (SceneObject* o = handles[i].Get(); o && o->unlinking) FreeMarkedBeside(*o);
    }
    // Every object marked by this call or an enclosing one has been taken by now, or went with its
    // parent: none is left to count.
    if (--destroyDepth == 0) marked = 0;
}

void Lifecycle::RunDestructions() {
    // Destructions queued by OnDestroyed callbacks run in the same pass.
    while (!destroyComponents.empty() || !destroyObjects.empty()) {
        std::swap(destroyComponents, destroyingComponents);
        for (const auto& handle : destroyingComponents) {
            Component* c = handle.Get();
            if (!c) continue;
            RetireComponent(*c);
            if (!handle) continue;
            auto& list = c->Object().components;
            list.erase(std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == c; }));
        }
        destroyingComponents.clear();
        // The queue's storage is handed back and forth, so a frame's destructions copy nothing.
        std::swap(destroyObjects, destroyingObjects);
        const bool allMarked = !childAddedToDestroying;
        childAddedToDestroying = false;  // from here on, for the next round's objects
        DestroyListed(destroyingObjects, allMarked);
        destroyingObjects.clear();
    }
}

}  // namespace engine
