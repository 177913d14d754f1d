/*
 * Runs coroutines that pause on waits and are resumed by frame steps or by a finished operation.
 * Start gives a routine a state and a slot and runs it at once up to its first wait; awaiters
 * reach the scheduler through currentScheduler, and Suspend files a handle in a list.
 * ResumeWaiting, ResumeEndOfFrame and Wake turn handles back into states and call Resume. An
 * awaited routine shares the state of the started one, whose `current` names the innermost frame.
 * Finish retires the slot, so handles left in the lists simply go stale.
 */
#include "engine/core/Routine.h"

#include <cassert>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/core/ReadAhead.h"

namespace engine {

namespace {
RoutineScheduler* currentScheduler = nullptr;
constexpr double TimeTolerance = 1e-5;  // seconds; far below any frame time

bool IsConditionWait(WaitKind kind) { return kind == WaitKind::Until || kind == WaitKind::While; }

void LogRoutineError(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        Log::Error(std::string("Unhandled error in routine: ") + e.what());
    } catch (...) {
        Log::Error("Unhandled error in routine");
    }
}
}  // namespace

// ---- Routine ----

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = other.handle;
        other.handle = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

// Ends one frame. An awaited child makes its caller current again and passes control straight to
// it; a started routine has no caller, so control goes back to Resume, which then finds `top`
// done.
std::coroutine_handle<> Routine::promise_type::FinalAwaiter::await_suspend(
    std::coroutine_handle<promise_type> h) noexcept {
    promise_type& p = h.promise();
    if (p.caller) {
        if (p.root) p.root->current = p.caller;
        return p.caller;
    }
    return std::noop_coroutine();
}

std::coroutine_handle<> Routine::Awaiter::await_suspend(HandleType parent) noexcept {
    RoutineState* root = parent.promise().root;
    assert(root && "a routine can only be awaited from a started routine");
    child.promise().root = root;
    child.promise().caller = parent;
    root->current = child;
    return child;
}

// Passes a child's exception on to its parent, so an error can climb frame by frame until Resume
// logs it for the top one.
void Routine::Awaiter::await_resume() {
    if (child && child.promise().error) std::rethrow_exception(child.promise().error);
}

void Wait::await_suspend(Routine::HandleType h) noexcept {
    RoutineState* root = h.promise().root;
    assert(root && currentScheduler);
    currentScheduler->Suspend(*root, kind, seconds);
}

void ConditionWait::await_suspend(Routine::HandleType h) {
    RoutineState* root = h.promise().root;
    assert(root && currentScheduler);
    currentScheduler->Suspend(*root, kind, std::move(condition));
}

// ---- RoutineScheduler ----

RoutineScheduler::RoutineScheduler() : slots(1), conditions(1), previous(currentScheduler) {
    currentScheduler = this;
}

RoutineScheduler::~RoutineScheduler() {
    for (Slot& slot : slots) {
        if (!slot.state) continue;
        if (slot.state->top) slot.state->top.destroy();
        delete slot.state;
    }
    if (currentScheduler == this) currentScheduler = previous;
}

RoutineScheduler* RoutineScheduler::Current() { return currentScheduler; }

RoutineHandle RoutineScheduler::Start(Routine routine, Component* owner) {
    if (!routine.Valid()) return {};
    auto* state = new RoutineState();
    state->top = routine.Release();
    state->current = state->top;
    state->top.promise().root = state;
    state->owner = owner;

    uint32_t index;
    if (!freeSlots.empty()) {
        index = freeSlots.back();
        freeSlots.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.push_back({});
        conditions.emplace_back();
        // Room for every slot to come free, so stopping routines never allocates.
        if (freeSlots.capacity() < slots.capacity()) freeSlots.reserve(slots.capacity());
    }
    Slot& slot = slots[index];
    slot.state = state;
    // Start and Finish both step the generation, skipping 0, which Resolve takes as no routine. A
    // handle made at 5 fails once Finish makes it 6, and the slot's next routine gets 7.
    if (++slot.generation == 0) slot.generation = 1;
    state->slot = index;
    ++live;
    if (owner) {
        ++owner->routineCount;
        // New routines go in front, so a null ownerPrevious marks the head, which Finish relies on
        // when unlinking.
        state->ownerNext = owner->routines;
        if (owner->routines) owner->routines->ownerPrevious = state;
        owner->routines = state;
    }

    // Built before Resume, because the first run may start other routines, which can move `slots`,
    // or may end this one, which deletes `state`. In that case the caller gets a handle that is
    // already stale.
    RoutineHandle handle{index, slot.generation};
    Resume(*state);
    return handle;
}

RoutineState* RoutineScheduler::Resolve(RoutineHandle handle) const {
    if (handle.generation == 0 || handle.index >= slots.size()) return nullptr;
    const Slot& slot = slots[handle.index];
    return slot.generation == handle.generation ? slot.state : nullptr;
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    RoutineState* state = Resolve(handle);
    return state && !state->stopRequested;
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    RoutineState* state = Resolve(handle);
    if (!state) return;
    if (state->running)
        state->stopRequested = true;
    else
        Finish(*state);
}

void RoutineScheduler::StopAllOf(const Component* owner) {
    if (!owner) return;
    // Finishing one may stop others of the owner (its frame's destructors run), so each round
    // starts again from the owner's first routine; running ones stay listed until they end.
    for (;;) {
        RoutineState* state = owner->routines;
        // Running routines are only marked, as their frames are still executing. With a running A
        // ahead of a suspended B, the first round marks A and finishes B; the second meets only A
        // and returns.
        for (; state && state->running; state = state->ownerNext) state->stopRequested = true;
        if (!state) return;
        Finish(*state);
    }
}

// While `running` is set, Stop and StopAllOf only set stopRequested, so the state outlives
// resume() and the routine ends at its next suspension. Finish may delete the state here, so
// callers must not touch it afterwards.
void RoutineScheduler::Resume(RoutineState& state) {
    state.running = true;
    DropCondition(state);
    state.wait = WaitKind::None;
    state.current.resume();
    state.running = false;
    if (state.top.done()) {
        if (state.top.promise().error) LogRoutineError(state.top.promise().error);
        Finish(state);
    } else if (state.stopRequested) {
        Finish(state);
    }
}

void RoutineScheduler::DropCondition(RoutineState& state) {
    if (!IsConditionWait(state.wait)) return;
    // Emptied before the predicate's captures are destroyed, whatever their destructors do.
    std::function<bool()> dropped = std::move(conditions[state.slot]);
    conditions[state.slot] = nullptr;
}

void RoutineScheduler::Finish(RoutineState& state) {
    DropCondition(state);
    // Looked up after DropCondition, since the destructors of a predicate's captures may start
    // routines and so move `slots`.
    Slot& slot = slots[state.slot];
    slot.state = nullptr;
    if (++slot.generation == 0) slot.generation = 1;
    freeSlots.push_back(state.slot);
    --live;
    if (Component* owner = state.owner) {
        --owner->routineCount;
        if (state.ownerPrevious) state.ownerPrevious->ownerNext = state.ownerNext;
        else owner->routines = state.ownerNext;
        if (state.ownerNext) state.ownerNext->ownerPrevious = state.ownerPrevious;
    }
    Routine::HandleType top = state.top;
    state.top = {};
    delete &state;
    // Destroying the frame runs local destructors, which may stop other routines: do it last.
    if (top) top.destroy();
}

void RoutineScheduler::Suspend(RoutineState& state, WaitKind kind, float seconds) {
    state.wait = kind;
    state.suspendedInFrame = frame;
    // RealSeconds counts on the real clock, Seconds on the scaled one. With the clock at 2.0, a
    // wait of 0.5 gives 2.5, and ResumeWaiting accepts it from 2.49999 on.
    state.resumeAt = (kind == WaitKind::RealSeconds ? real : scaled) + seconds;
    RoutineHandle handle{state.slot, slots[state.slot].generation};
    (kind == WaitKind::EndOfFrame ? endOfFrame : waiting).push_back(handle);
}

void RoutineScheduler::Suspend(RoutineState& state, WaitKind kind, std::function<bool()> condition) {
    state.wait = kind;
    state.suspendedInFrame = frame;
    conditions[state.slot] = std::move(condition);
    waiting.push_back({state.slot, slots[state.slot].generation});
}

// Files no handle in a list, so the routine sleeps until Wake gets the returned handle or the
// routine is stopped.
RoutineHandle RoutineScheduler::SuspendForOperation(RoutineState& state) {
    state.wait = WaitKind::Operation;
    state.suspendedInFrame = frame;
    return {state.slot, slots[state.slot].generation};
}

void RoutineScheduler::Wake(RoutineHandle handle) {
    RoutineState* state = Resolve(handle);
    // Late or repeated wakes do nothing. Because of the running check, a wake counts only once the
    // routine has suspended and Resume has cleared the flag.
    if (!state || state->running || state->wait != WaitKind::Operation) return;
    if (state->stopRequested) {
        Finish(*state);
        return;
    }
    Resume(*state);
}

void RoutineScheduler::ResumeWaiting(double scaledTime, double realTime) {
    SetClocks(scaledTime, realTime);
    // Routines that wait again during the walk go into `waiting`, so the list being walked keeps
    // its size and its entries.
    std::swap(waiting, resuming);
    const std::size_t count = resuming.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (i + ReadAheadSteps < count) ReadAhead(Resolve(resuming[i + ReadAheadSteps]));
        const RoutineHandle handle = resuming[i];
        RoutineState* state = Resolve(handle);
        if (!state) continue;
        bool ready = false;
        // A wait begun in this same frame is kept without testing it, so NextFrame cannot end in
        // the frame it began.
        if (state->suspendedInFrame == frame) {
            waiting.push_back(handle);
            continue;
        }
        switch (state->wait) {
            case WaitKind::NextFrame: ready = true; break;
            // A wait of a whole number of frames ends on that frame, not one later, although
            // the clock's sum of float frame times falls a hair short of it.
            case WaitKind::Seconds: ready = scaled >= state->resumeAt - TimeTolerance; break;
            case WaitKind::RealSeconds: ready = real >= state->resumeAt - TimeTolerance; break;
            case WaitKind::Until: ready = conditions[state->slot](); break;
            case WaitKind::While: ready = !conditions[state->slot](); break;
            default: ready = true; break;
        }
        if (ready)
            Resume(*state);
        else
            waiting.push_back(handle);
    }
    resuming.clear();
}

void RoutineScheduler::ResumeEndOfFrame() {
    // A routine that asks for the end of the frame again lands in the other list and waits for the
    // next call.
    std::swap(endOfFrame, endOfFrameResuming);
    for (RoutineHandle handle : endOfFrameResuming)
        if (RoutineState* state = Resolve(handle)) Resume(*state);
    endOfFrameResuming.clear();
}

}  // namespace engine
