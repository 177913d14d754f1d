#pragma once
// Handles to tweens and sequences (see TweenSystem.h for who runs them, Tweens.h for making them).
//
// A handle is a weak name: once its tween is killed, or completes without being kept (the default),
// it reads as inactive and every operation on it does nothing. Setters return the handle, so a tween
// reads as one statement:
//   Tweens::Move(transform, target, 0.5f).Easing(Ease::OutQuad).WhenDone([this] { Arrived(); });
//
// A tween starts playing at once, after its delay, and takes its start values when it starts.
// Tweens inside a sequence are played by the sequence: playing, pausing, restarting, completing or
// changing the delay or loops of one directly is refused with an error in the log; killing one
// drops it from the sequence.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine {

// Queries and the operations that need no chaining; shared by every kind of handle.
class TweenRef {
public:
    TweenId Id() const { return id; }
    // Alive: not killed, and not completed unless kept.
    bool IsActive() const;
    bool IsPlaying() const;
    // Finished and kept (KeepWhenDone).
    bool IsComplete() const;
    // Time played, loops included, its delay not.
    float Elapsed() const;
    // One loop's length (a sequence's: its whole timeline).
    float Duration() const;

    // Ends it; with `complete` it first jumps to its end, running what lies on the way and its
    // completion callback.
    void Kill(bool complete = false) const;
    // Jumps to the end and completes (killed afterwards unless kept).
    void Complete() const;
    // Forgets the tween (it keeps running).
    void Forget() { id = {}; }

protected:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : id(id) {}

    void DoEasing(Ease ease) const;
    void DoAfter(float seconds) const;
    void DoRepeat(int loops, LoopType type) const;
    void DoKeepWhenDone(bool keep) const;
    void DoSetTimeMode(TimeMode mode) const;
    void DoByOffset(bool relative) const;
    void DoSetOwner(Handle<EngineObject> owner) const;
    void DoEachStep(std::function<void()> callback) const;
    void DoWhenDone(std::function<void()> callback) const;
    void DoPlay() const;
    void DoPlayForth() const;
    void DoPlayBack() const;
    void DoPause() const;
    void DoRestart() const;

    TweenId id;
};

// The chainable settings and controls, returning the handle's own type.
template <class Self>
class TweenControls : public TweenRef {
public:
    // The package default (DefaultEase) when not set; sequences run linear time unless set.
    Self& Easing(Ease ease) {
        DoEasing(ease);
        return Me();
    }
    // Seconds before it starts (also after each Restart); set before it has started.
    Self& After(float seconds) {
        DoAfter(seconds);
        return Me();
    }
    // How often it runs (-1: for ever) and how each loop starts.
    Self& Repeat(int loops, LoopType type = LoopType::Restart) {
        DoRepeat(loops, type);
        return Me();
    }
    // Kept when complete, so it can be played again (back, or after Restart).
    Self& KeepWhenDone(bool keep = true) {
        DoKeepWhenDone(keep);
        return Me();
    }
    Self& SetTimeMode(TimeMode mode) {
        DoSetTimeMode(mode);
        return Me();
    }
    // The end value counts from the start value (added; for rotations, turned further by it).
    Self& ByOffset(bool relative = true) {
        DoByOffset(relative);
        return Me();
    }
    // When the owner is gone the tween is killed without completing.
    Self& SetOwner(Handle<EngineObject> owner) {
        DoSetOwner(owner);
        return Me();
    }
    // After every change of value.
    Self& EachStep(std::function<void()> callback) {
        DoEachStep(std::move(callback));
        return Me();
    }
    // Each time it reaches its end going forward.
    Self& WhenDone(std::function<void()> callback) {
        DoWhenDone(std::move(callback));
        return Me();
    }

    // Goes on in the direction it last ran.
    Self& Play() {
        DoPlay();
        return Me();
    }
    Self& PlayForth() {
        DoPlayForth();
        return Me();
    }
    // Runs back from where it stands towards its start, where it pauses.
    Self& PlayBack() {
        DoPlayBack();
        return Me();
    }
    Self& Pause() {
        DoPause();
        return Me();
    }
    // Back to its start values at once, then plays forward again (delay included).
    Self& Restart() {
        DoRestart();
        return Me();
    }

protected:
    TweenControls() = default;
    explicit TweenControls(TweenId id) : TweenRef(id) {}

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A handle to any tween, a sequence included.
class Tween final : public TweenControls<Tween> {
public:
    Tween() = default;
    explicit Tween(TweenId id) : TweenControls(id) {}
    Tween(const TweenRef& other) : TweenControls(other.Id()) {}
};

// A timeline of tweens, nested sequences, intervals and callbacks. It can be changed until it
// first starts (and not once it is inside another sequence).
class Sequence final : public TweenControls<Sequence> {
public:
    Sequence() = default;
    explicit Sequence(TweenId id) : TweenControls(id) {}

    // After everything added so far.
    Sequence& Then(const TweenRef& step);
    // Together with the step added last (from the same time).
    Sequence& With(const TweenRef& step);
    // At a time on the sequence's timeline.
    Sequence& At(float time, const TweenRef& step);
    // An empty span of time after everything added so far.
    Sequence& ThenWait(float seconds);
    Sequence& ThenCall(std::function<void()> callback);
    Sequence& CallAt(float time, std::function<void()> callback);
};

}  // namespace engine
