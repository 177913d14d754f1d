/*
 * Builds a sequence's timeline before it starts. The public methods turn their meaning into a
 * Place and pass it to AddStep or AddCallback, which look the sequence up, refuse what may not
 * change, work out a start time and insert an item sorted by time. The sequence's duration doubles
 * as the place where the next step goes, so each addition may push it out. Refusals are logged and
 * leave the timeline as it was, and chaining goes on.
 */
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenSystem.h"

namespace engine {

namespace {

using detail::SequenceItem;
using detail::TweenEntry;

// Null when no tween system is current; edits then do nothing, without a log entry.
detail::TweenPool* CurrentPool() {
    TweenSystem* system = TweenSystem::Current();
    return system ? &system->Pool() : nullptr;
}

// The sequence if it may still be changed; a started or nested one is refused with an error.
TweenEntry* Editable(detail::TweenPool& pool, TweenId id) {
    TweenEntry* seq = pool.Find(id);
    if (!seq) return nullptr;
    if (seq->started) {
        Log::Error("Tween: a sequence cannot be changed once it has started");
        return nullptr;
    }
    if (!seq->IsTopLevel()) {
        Log::Error("Tween: a sequence cannot be changed once it is inside another sequence");
        return nullptr;
    }
    return seq;
}

// Where a step goes: at a given time, after everything so far, or with the last step added.
enum class Place { At, End, WithLast };

// Only At uses the time argument, and a negative one counts as 0.
float TimeFor(const TweenEntry& seq, Place place, float time) {
    switch (place) {
        case Place::End:
            return seq.duration;
        case Place::WithLast:
            return seq.lastAddedTime;
        case Place::At:
            break;
    }
    return std::max(0.0f, time);
}

// The duration only grows: an item at 1.5 with span 1 takes a duration of 2 to 2.5. upper_bound
// puts an item behind those with the same time, so equal times keep the order in which they were
// added.
void AddItem(TweenEntry& seq, SequenceItem item) {
    seq.SetDuration(std::max(seq.duration, static_cast<float>(item.time + item.span)));
    const auto at = std::upper_bound(seq.items.begin(), seq.items.end(), item.time,
                                     [](float time, const SequenceItem& i) { return time < i.time; });
    seq.items.insert(at, std::move(item));
}

// Why a step cannot join the sequence, or none.
const char* RefusalOf(const TweenEntry& seq, const TweenEntry* step) {
    // The null check has to stay first, since the later ones read the step.
    if (!step) return "a tween that is not active cannot be added to a sequence";
    if (step == &seq) return "a sequence cannot contain itself";
    if (!step->IsTopLevel()) return "a tween that is already in a sequence cannot be added to another";
    if (step->started) return "a tween that has started cannot be added to a sequence";
    return nullptr;
}

void AddStep(TweenId seqId, Place place, float time, TweenId stepId) {
    detail::TweenPool* pool = CurrentPool();
    if (!pool) return;
    TweenEntry* seq = Editable(*pool, seqId);
    if (!seq) return;
    TweenEntry* step = pool->Find(stepId);
    const char* refusal = RefusalOf(*seq, step);
    if (refusal) {
        Log::Error(std::string("Tween: ") + refusal);
        return;
    }
    // Has to happen before the span is read below, which needs a finite total duration.
    if (step->IsInfinite()) {
        Log::Warning("Tween: a tween that loops for ever runs its loop once inside a sequence");
        step->Repeat(1);
    }
    step->nested = true;
    step->elapsed = 0.0;  // its delay becomes a place on the sequence's timeline
    // The pass over all tweens skips entries that are not playing; from here on the sequence moves
    // the step.
    step->playing = false;
    pool->Adopted();

    time = TimeFor(*seq, place, time);
    // Stored without the step's delay, so With lines up with the place and not with the delayed
    // start. In a sequence of duration 2, Then with a delay of 0.5 and a total duration of 1
    // stores 2, puts the item at 2.5 and ends at 3.5; a following With starts from 2.
    seq->lastAddedTime = time;
    SequenceItem item;
    item.time = time + step->delay;
    item.span = step->TotalDuration();
    item.child = step->Id();
    AddItem(*seq, std::move(item));
}

// Leaves lastAddedTime alone, so a With after a callback still joins the last tween added.
void AddCallback(TweenId seqId, Place place, float time, std::function<void()> callback) {
    detail::TweenPool* pool = CurrentPool();
    if (!pool) return;
    TweenEntry* seq = Editable(*pool, seqId);
    if (!seq) return;
    if (!callback) {
        Log::Error("Tween: an empty callback is not added to the sequence");
        return;
    }
    SequenceItem item;
    item.time = TimeFor(*seq, place, time);
    item.callback = std::move(callback);
    AddItem(*seq, std::move(item));
}

}  // namespace

Sequence& Sequence::Then(const TweenRef& step) {
    AddStep(id, Place::End, 0.0f, step.Id());
    return *this;
}

Sequence& Sequence::With(const TweenRef& step) {
    AddStep(id, Place::WithLast, 0.0f, step.Id());
    return *this;
}

Sequence& Sequence::At(float time, const TweenRef& step) {
    AddStep(id, Place::At, time, step.Id());
    return *this;
}

// Adds no item: the longer duration alone moves what Then or ThenCall adds next. Negative seconds
// count as 0.
Sequence& Sequence::ThenWait(float seconds) {
    detail::TweenPool* pool = CurrentPool();
    if (TweenEntry* seq = pool ? Editable(*pool, id) : nullptr)
        seq->SetDuration(seq->duration + std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::ThenCall(std::function<void()> callback) {
    AddCallback(id, Place::End, 0.0f, std::move(callback));
    return *this;
}

Sequence& Sequence::CallAt(float time, std::function<void()> callback) {
    AddCallback(id, Place::At, time, std::move(callback));
    return *this;
}

}  // namespace engine
