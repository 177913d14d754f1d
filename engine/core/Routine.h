#pragma once
// Stepwise routines: C++20 coroutines that wait for frames, seconds or conditions.
//
//   Routine Blink(Component& c) { while (true) { ...; co_await Seconds(0.5f); } }
//   handle = component.StartRoutine(Blink(*this));
//
// A routine runs at once up to its first wait, then resumes in the frame step of its wait.
// A routine may co_await another Routine (it runs as a part of the caller).
#include <coroutine>
#include <cstdint>
#include <deque>
#include <exception>
#include <functional>
#include <vector>

#include "engine/core/SmallObjectPool.h"

namespace engine {

class Component;
class RoutineScheduler;
struct RoutineState;

enum class WaitKind : uint8_t { None, NextFrame, Seconds, RealSeconds, EndOfFrame, Until, While, Operation };

class Routine {
public:
    struct promise_type {
        RoutineState* root = nullptr;                 // the top-level routine this frame runs in
        std::coroutine_handle<promise_type> caller;  // set when awaited by another routine
        std::exception_ptr error;

        // Frames come from the small-object pool: a teardown ends thousands at once.
        static void* operator new(std::size_t size) {
            return PoolAllocate(SmallObjectPool::Kind::RoutineFrames, size);
        }
        static void operator delete(void* frame, std::size_t size) noexcept {
            PoolRelease(SmallObjectPool::Kind::RoutineFrames, frame, size);
        }

        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            FinalAwaiter() noexcept {}
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { error = std::current_exception(); }
    };
    using HandleType = std::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(HandleType h) : handle(h) {}
    Routine(Routine&& other) noexcept : handle(other.handle) { other.handle = {}; }
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    bool Valid() const { return static_cast<bool>(handle); }
    HandleType Release() {
        HandleType h = handle;
        handle = {};
        return h;
    }

    // Awaiting a routine from another one runs it inline, as a part of the caller.
    struct Awaiter {
        explicit Awaiter(HandleType h) : child(h) {}
        bool await_ready() const noexcept { return !child || child.done(); }
        std::coroutine_handle<> await_suspend(HandleType parent) noexcept;
        void await_resume();
        HandleType child;
    };
    Awaiter operator co_await() { return Awaiter(handle); }

private:
    HandleType handle;
};

// What a suspended routine waits for. Kept trivially simple; the predicate lives in the state.
class Wait {
public:
    Wait(WaitKind kind, float seconds) noexcept : kind(kind), seconds(seconds) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::HandleType h) noexcept;
    void await_resume() const noexcept {}

private:
    WaitKind kind;
    float seconds;
};

class ConditionWait {
public:
    ConditionWait(WaitKind kind, std::function<bool()> condition) : kind(kind), condition(std::move(condition)) {}
    bool await_ready() const { return kind == WaitKind::Until ? condition() : !condition(); }
    void await_suspend(Routine::HandleType h);
    void await_resume() const noexcept {}

private:
    WaitKind kind;
    std::function<bool()> condition;
};

inline Wait NextFrame() { return Wait(WaitKind::NextFrame, 0.0f); }
inline Wait Seconds(float seconds) { return Wait(WaitKind::Seconds, seconds); }          // scaled time
inline Wait RealSeconds(float seconds) { return Wait(WaitKind::RealSeconds, seconds); }  // unscaled time
inline Wait EndOfFrame() { return Wait(WaitKind::EndOfFrame, 0.0f); }
inline ConditionWait Until(std::function<bool()> condition) { return {WaitKind::Until, std::move(condition)}; }
inline ConditionWait While(std::function<bool()> condition) { return {WaitKind::While, std::move(condition)}; }

// A started routine's handle; reads as not running once the routine ended or was stopped.
struct RoutineHandle {
    uint32_t index = 0;
    uint32_t generation = 0;
    explicit operator bool() const { return generation != 0; }
};

struct RoutineState {
    static void* operator new(std::size_t size) {
        return PoolAllocate(SmallObjectPool::Kind::RoutineStates, size);
    }
    static void operator delete(void* state, std::size_t size) noexcept {
        PoolRelease(SmallObjectPool::Kind::RoutineStates, state, size);
    }

    // What a frame's check of a waiting routine reads comes first, on one cache line.
    WaitKind wait = WaitKind::None;
    bool running = false;
    bool stopRequested = false;
    uint32_t slot = 0;
    double resumeAt = 0.0;  // for timed waits, in the clock of the wait
    uint64_t suspendedInFrame = 0;
    Routine::HandleType top;      // the top-level coroutine (owned)
    Routine::HandleType current;  // the innermost running routine
    Component* owner = nullptr;
    RoutineState* ownerPrevious = nullptr;  // the owner's other routines, so stopping them all
    RoutineState* ownerNext = nullptr;      // reads only its own
    // A condition wait's predicate is kept by the scheduler (by slot), so a state is one line.
};

// Keeps every started routine and resumes them in the frame steps of their waits.
class RoutineScheduler {
public:
    RoutineScheduler();
    ~RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;

    // The scheduler of the running engine; waits register there.
    static RoutineScheduler* Current();

    RoutineHandle Start(Routine routine, Component* owner);
    // Stops the routine (safe from inside itself: it ends at its next wait).
    void Stop(RoutineHandle handle);
    void StopAllOf(const Component* owner);
    bool IsRunning(RoutineHandle handle) const;
    std::size_t Count() const { return live; }

    // Called as each frame begins.
    void BeginFrame() { ++frame; }
    // Frame step: resume routines whose frame, time or condition wait is over.
    void ResumeWaiting(double scaledTime, double realTime);
    // Last frame step: resume routines waiting for the end of the frame.
    void ResumeEndOfFrame();

    // Called by the awaiters.
    void Suspend(RoutineState& state, WaitKind kind, float seconds);
    void Suspend(RoutineState& state, WaitKind kind, std::function<bool()> condition);
    // A wait that no frame step ends: the awaited work calls Wake with the handle returned.
    RoutineHandle SuspendForOperation(RoutineState& state);
    // Resumes the routine at once if it still waits for its operation (a stopped one is gone).
    void Wake(RoutineHandle handle);
    void SetClocks(double scaledTime, double realTime) {
        scaled = scaledTime;
        real = realTime;
    }

private:
    void Resume(RoutineState& state);
    void DropCondition(RoutineState& state);
    void Finish(RoutineState& state);
    RoutineState* Resolve(RoutineHandle handle) const;

    struct Slot {
        RoutineState* state = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots;
    // By slot, for Until and While waits. A deque, so that a condition that starts a routine
    // (adding a slot) is not moved while it runs.
    std::deque<std::function<bool()>> conditions;
    std::vector<uint32_t> freeSlots;
    std::vector<RoutineHandle> waiting, resuming, endOfFrame, endOfFrameResuming;
    std::size_t live = 0;
    uint64_t frame = 0;  // a wait begun in a frame never ends in that same frame
    double scaled = 0.0, real = 0.0;
    RoutineScheduler* previous = nullptr;
};

}  // namespace engine
