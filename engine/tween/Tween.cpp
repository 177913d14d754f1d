/*
 * Carries out the handle operations declared in Tween.h. A handle holds only an id, which is
 * looked up afresh in the current system's pool on each call, so with no system or a dead tween
 * queries give false or 0 and operations do nothing. Playback controls, delay and loops go through
 * TopLevel, which refuses tweens inside a sequence, while the other settings use Resolve and reach
 * those too. Most operations just set fields that the next pass reads; Complete and Restart move
 * the tween at once.
 */
#include "engine/tween/Tween.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Timeline.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

using detail::TweenEntry;

TweenEntry* Resolve(TweenId id) {
    TweenSystem* system = TweenSystem::Current();
    return system ? system->Pool().Find(id) : nullptr;
}

// A live, top-level tween, or none; a tween inside a sequence is refused with an error.
TweenEntry* TopLevel(TweenId id, const char* operation) {
    TweenEntry* e = Resolve(id);
    if (e && !e->IsTopLevel()) {
        Log::Error(std::string("Tween: ") + operation + " refused: the tween is played by its sequence");
        return nullptr;
    }
    return e;
}

}  // namespace

bool TweenRef::IsActive() const {
    return Resolve(id) != nullptr;
}

bool TweenRef::IsPlaying() const {
    const TweenEntry* e = Resolve(id);
    return e && e->playing;
}

bool TweenRef::IsComplete() const {
    const TweenEntry* e = Resolve(id);
    return e && e->complete;
}

// Elapsed is negative while the delay runs (-0.5 with half a second to go), which reads as 0 here.
float TweenRef::Elapsed() const {
    const TweenEntry* e = Resolve(id);
    return e && e->elapsed > 0.0 ? static_cast<float>(e->elapsed) : 0.0f;
}

float TweenRef::Duration() const {
    const TweenEntry* e = Resolve(id);
    return e ? e->duration : 0.0f;
}

// A tween inside a sequence is killed without completing, even when completion is asked for.
void TweenRef::Kill(bool complete) const {
    TweenEntry* e = Resolve(id);
    if (!e) return;
    detail::TweenPool& pool = TweenSystem::Current()->Pool();
    if (complete && e->IsTopLevel()) detail::Complete(pool, *e);
    pool.Kill(*e);  // nothing if completing already killed it
}

void TweenRef::Complete() const {
    if (TweenEntry* e = TopLevel(id, "Complete")) detail::Complete(TweenSystem::Current()->Pool(), *e);
}

void TweenRef::DoEasing(Ease ease) const {
    if (TweenEntry* e = Resolve(id)) e->ease = ease;
}

void TweenRef::DoAfter(float seconds) const {
    TweenEntry* e = TopLevel(id, "After");
    if (!e) return;
    if (e->started) {
        Log::Warning("Tween: the delay of a tween that has started stays as it was");
        return;
    }
    e->After(seconds);
}

void TweenRef::DoRepeat(int loops, LoopType type) const {
    TweenEntry* e = TopLevel(id, "Repeat");
    if (!e) return;
    e->Repeat(loops);
    e->loopType = type;
}

void TweenRef::DoKeepWhenDone(bool keep) const {
    if (TweenEntry* e = Resolve(id)) e->keepWhenDone = keep;
}

void TweenRef::DoSetTimeMode(TimeMode mode) const {
    if (TweenEntry* e = Resolve(id)) TweenSystem::Current()->Pool().SetTimeMode(*e, mode);
}

// Ignored without a log entry once started, because the start values have been taken by then.
void TweenRef::DoByOffset(bool relative) const {
    if (TweenEntry* e = Resolve(id); e && !e->started) e->relative = relative;
}

void TweenRef::DoSetOwner(Handle<EngineObject> owner) const {
    if (TweenEntry* e = Resolve(id)) e->owner = owner;
}

void TweenRef::DoEachStep(std::function<void()> callback) const {
    TweenEntry* e = Resolve(id);
    if (!e) return;
    // Read before the move below, which leaves the callback's state unspecified. The step tests
    // this flag to decide whether to call onUpdate.
    e->hasUpdate = static_cast<bool>(callback);
    e->onUpdate = std::move(callback);
    // While a callback runs it is moved out of its slot, and it is put back only if this count is
    // unchanged. Without the increment, a callback that replaces or clears itself would be
    // overwritten by the old one.
    ++e->callbackEdits;
}

void TweenRef::DoWhenDone(std::function<void()> callback) const {
    TweenEntry* e = Resolve(id);
    if (!e) return;
    e->onComplete = std::move(callback);
    ++e->callbackEdits;
}

void TweenRef::DoPlay() const {
    TweenEntry* e = TopLevel(id, "Play");
    if (!e) return;
    // The end depends on the direction: the start when running backwards, completion when running
    // forward. A tween already there stays stopped.
    const bool atEnd = e->backwards ? e->elapsed <= 0.0 : e->complete;
    if (!atEnd) e->playing = true;
}

void TweenRef::DoPlayForth() const {
    TweenEntry* e = TopLevel(id, "PlayForth");
    if (!e) return;
    e->backwards = false;
    if (!e->complete) e->playing = true;
}

void TweenRef::DoPlayBack() const {
    TweenEntry* e = TopLevel(id, "PlayBack");
    if (!e) return;
    e->backwards = true;
    // Lets a kept, finished tween run forward again later, since Play and PlayForth leave a
    // complete one stopped.
    e->complete = false;
    // With nothing played yet, as during the delay, there is no way back to run, so the tween
    // pauses.
    e->playing = e->elapsed > 0.0;
}

void TweenRef::DoPause() const {
    if (TweenEntry* e = TopLevel(id, "Pause")) e->playing = false;
}

void TweenRef::DoRestart() const {
    if (TweenEntry* e = TopLevel(id, "Restart")) detail::Restart(TweenSystem::Current()->Pool(), *e);
}

}  // namespace engine
