#pragma once
// Handles to tweens and sequences (see TweenSystem.h for who runs them, Tweens.h for making them).
//
// A handle is a weak name: once its tween is killed, or completes with auto-kill on (the default),
// it reads as inactive and every operation on it does nothing. Setters return the handle, so a tween
// reads as one statement:
//   Tweens::Move(transform, target, 0.5f).SetEase(Ease::OutQuad).OnComplete([this] { Arrived(); });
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
    // Alive: not killed, and not completed with auto-kill on.
    bool IsActive() const;
    bool IsPlaying() const;
    // Finished and kept (auto-kill off).
    bool IsComplete() const;
    // Time played, loops included, its delay not.
    float Elapsed() const;
    // One loop's length (a sequence's: its whole timeline).
    float Duration() const;

    // Ends it; with `complete` it first jumps to its end, running what lies on the way and its
    // completion callback.
    void Kill(bool complete = false) const;
    // Jumps to the end and completes (killed afterwards if auto-kill is on).
    void Complete() const;
    // Forgets the tween (it keeps running).
    void Forget() { id = {}; }

protected:
    TweenRef() = default;
    explicit TweenRef(TweenId id) : id(id) {}

    void DoSetEase(Ease ease) const;
    void DoSetDelay(float seconds) const;
    void DoSetLoops(int loops, LoopType type) const;
    void DoSetAutoKill(bool autoKill) const;
    void DoSetTimeMode(TimeMode mode) const;
    void DoSetRelative(bool relative) const;
    void DoSetOwner(Handle<EngineObject> owner) const;
    void DoOnUpdate(std::function<void()> callback) const;
    void DoOnComplete(std::function<void()> callback) const;
    void DoPlay() const;
    void DoPlayForward() const;
    void DoPlayBackwards() const;
    void DoPause() const;
    void DoRestart() const;

    TweenId id;
};

// The chainable settings and controls, returning the handle's own type.
template <class Self>
class TweenControls : public TweenRef {
public:
    // The package default (DefaultEase) when not set; sequences run linear time unless set.
    Self& SetEase(Ease ease) {
        DoSetEase(ease);
        return Me();
    }
    // Seconds before it starts (also after each Restart); set before it has started.
    Self& SetDelay(float seconds) {
        DoSetDelay(seconds);
        return Me();
    }
    // How often it runs (-1: for ever) and how each loop starts.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) {
        DoSetLoops(loops, type);
        return Me();
    }
    // Off: kept when complete, so it can be played again (backwards, or after Restart).
    Self& SetAutoKill(bool autoKill) {
        DoSetAutoKill(autoKill);
        return Me();
    }
    Self& SetTimeMode(TimeMode mode) {
        DoSetTimeMode(mode);
        return Me();
    }
    // The end value counts from the start value (added; for rotations, turned further by it).
    Self& SetRelative(bool relative = true) {
        DoSetRelative(relative);
        return Me();
    }
    // When the owner is gone the tween is killed without completing.
    Self& SetOwner(Handle<EngineObject> owner) {
        DoSetOwner(owner);
        return Me();
    }
    // After every change of value.
    Self& OnUpdate(std::function<void()> callback) {
        DoOnUpdate(std::move(callback));
        return Me();
    }
    // Each time it reaches its end going forward.
    Self& OnComplete(std::function<void()> callback) {
        DoOnComplete(std::move(callback));
        return Me();
    }

    // Goes on in the direction it last ran.
    Self& Play() {
        DoPlay();
        return Me();
    }
    Self& PlayForward() {
        DoPlayForward();
        return Me();
    }
    // Runs back from where it stands towards its start, where it pauses.
    Self& PlayBackwards() {
        DoPlayBackwards();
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
    Sequence& Append(const TweenRef& step);
    // Together with the last appended or inserted step (from the same time).
    Sequence& Join(const TweenRef& step);
    // At a time on the sequence's timeline.
    Sequence& Insert(float time, const TweenRef& step);
    // An empty span of time after everything added so far.
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float time, std::function<void()> callback);
};

}  // namespace engine
