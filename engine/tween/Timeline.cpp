#include "engine/tween/Timeline.h"

#include <exception>
#include <string>

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

#include "engine/tween/TweenTargets.h"

namespace engine::detail {

namespace {

// The step's path for a running tween is inlined into the loop over all tweens.
#define TWEEN_HOT [[gnu::always_inline]] inline

// Frame times add up with rounding errors; a time this close to a boundary counts as on it.
constexpr double Epsilon = 1e-5;

// Calls a tween's own callback from a moved-out copy, so the callback may replace, clear or kill it.
void CallGuarded(TweenEntry& e, std::function<void()> TweenEntry::*slot) {
    std::function<void()> call = std::move(e.*slot);
    e.*slot = nullptr;
    const uint32_t edits = e.callbackEdits;
    call();
    if (e.callbackEdits == edits) e.*slot = std::move(call);
}

bool Interrupted(const TweenEntry& e, uint32_t stamp) {
    return e.killed || e.stamp != stamp;
}

void ReachedEnd(TweenPool& pool, TweenEntry& e, uint32_t stamp);

float Mirror(const TweenEntry& e, int loop, double local) {
    const auto l = static_cast<float>(std::clamp(local, 0.0, double(e.duration)));
    return e.loopType == LoopType::BackAndForth && (loop & 1) ? e.duration - l : l;
}

// The loop a time falls in and the time inside it; the end of the last loop belongs to that loop.
int LoopOf(const TweenEntry& e, double time) {
    if (e.duration <= 0.0f) return 0;
    const int loop = static_cast<int>(std::floor(time / e.duration));
    return e.IsInfinite() ? loop : std::clamp(loop, 0, e.loops - 1);
}

TWEEN_HOT void DrawTween(TweenEntry& e, double time) {
    float local;
    if (e.loops == 1) {
        local = time < e.duration ? static_cast<float>(time) : e.duration;
    } else {
        const int loop = LoopOf(e, time);
        local = Mirror(e, loop, time - double(loop) * e.duration);
    }
    const float share = local >= e.duration ? 1.0f : local * e.rate;
    if (Alive(e)) ApplyTarget(e, EaseValue(e.ease, share));
}

// Brings one sequence to an eased position on its timeline (see Timeline.h). False if a callback
// killed or moved the sequence, which ends this drawing.
bool DrawSequenceAt(TweenPool& pool, TweenEntry& seq, float next, bool fire) {
    const float prev = seq.position;
    const uint32_t stamp = seq.stamp;
    seq.position = next;
    const std::size_t count = seq.items.size();  // items are fixed once a sequence has started
    auto childAt = [&](const SequenceItem& item, double time) {
        TweenEntry* child = pool.Find(item.child);
        if (!child || (child->started && child->elapsed == time)) return true;
        MoveTo(pool, *child, time, fire);
        return !Interrupted(seq, stamp);
    };
    if (next >= prev) {
        for (std::size_t i = 0; i < count; ++i) {
            SequenceItem& item = seq.items[i];
            if (item.time > next) break;
            if (!item.IsCallback()) {
                if (!childAt(item, std::min(double(next - item.time), item.span))) return false;
            } else if (fire && (prev < item.time || (item.time == 0.0f && prev == 0.0f &&
                                                     (next > 0.0f || seq.duration <= 0.0f)))) {
                item.callback();
                if (Interrupted(seq, stamp)) return false;
            }
        }
        return true;
    }
    for (std::size_t i = count; i-- > 0;) {
        SequenceItem& item = seq.items[i];
        if (!item.IsCallback()) {
            TweenEntry* child = pool.Find(item.child);
            if (child && child->started &&
                !childAt(item, std::clamp(double(next - item.time), 0.0, item.span)))
                return false;
        } else if (fire && next <= item.time && item.time < prev) {
            item.callback();
            if (Interrupted(seq, stamp)) return false;
        }
    }
    return true;
}

bool DrawSequenceLocal(TweenPool& pool, TweenEntry& seq, float local, bool fire) {
    float eased = local;
    if (seq.ease != Ease::Linear && seq.duration > 0.0f)
        eased = std::clamp(EaseValue(seq.ease, local / seq.duration) * seq.duration, 0.0f, seq.duration);
    return DrawSequenceAt(pool, seq, eased, fire);
}

// Walks a sequence to a time loop by loop, so that callbacks at loop ends and starts are passed.
bool WalkSequence(TweenPool& pool, TweenEntry& seq, double time, bool fire) {
    const float d = seq.duration;
    if (d <= 0.0f) {
        seq.elapsed = time;
        return DrawSequenceAt(pool, seq, 0.0f, fire);
    }
    const bool restart = seq.loopType == LoopType::Restart;
    if (time >= seq.elapsed) {
        while (true) {
            const bool last = !seq.IsInfinite() && seq.loop >= seq.loops - 1;
            const double loopEnd = double(seq.loop + 1) * d;
            if (last || time <= loopEnd) {
                seq.elapsed = time;
                return DrawSequenceLocal(pool, seq, Mirror(seq, seq.loop, time - double(seq.loop) * d), fire);
            }
            if (!DrawSequenceLocal(pool, seq, Mirror(seq, seq.loop, d), fire)) return false;
            // Whole loops that fit in one step are skipped (an even number when running back and forth).
            int skip = static_cast<int>((time - loopEnd) / d) - 1;
            if (!restart) skip &= ~1;
            if (!seq.IsInfinite()) skip = std::min(skip, seq.loops - 2 - seq.loop);
            seq.loop += 1 + std::max(skip, 0);
            seq.elapsed = double(seq.loop) * d;
            if (restart && !DrawSequenceAt(pool, seq, 0.0f, false)) return false;
        }
    }
    while (true) {
        const double loopStart = double(seq.loop) * d;
        if (seq.loop == 0 || time >= loopStart) {
            seq.elapsed = time;
            return DrawSequenceLocal(pool, seq, Mirror(seq, seq.loop, time - loopStart), fire);
        }
        if (!DrawSequenceLocal(pool, seq, Mirror(seq, seq.loop, 0.0), fire)) return false;
        --seq.loop;
        seq.elapsed = loopStart;
        if (restart && !DrawSequenceAt(pool, seq, d, false)) return false;
    }
}

void ReachedEnd(TweenPool& pool, TweenEntry& e, uint32_t stamp) {
    if (e.IsTopLevel()) {
        e.complete = true;
        e.playing = false;
    }
    if (e.onComplete) {
        CallGuarded(e, &TweenEntry::onComplete);
        if (Interrupted(e, stamp)) return;
    }
    if (e.IsTopLevel() && !e.keepWhenDone) pool.Kill(e);
}

// After the value was drawn: the update callback, and the end when it was reached going forward.
TWEEN_HOT void AfterDraw(TweenPool& pool, TweenEntry& e, double time, bool fire, uint32_t stamp) {
    if (fire && e.hasUpdate) {
        CallGuarded(e, &TweenEntry::onUpdate);
        if (Interrupted(e, stamp)) return;
    }
    if (time < e.TotalDuration()) {
        e.ended = false;
    } else if (fire && !e.ended) {
        e.ended = true;
        ReachedEnd(pool, e, stamp);
    }
}

TWEEN_HOT void MoveTween(TweenPool& pool, TweenEntry& e, double time, bool fire) {
    const uint32_t stamp = e.stamp;
    if (!e.started) {
        e.started = true;
        if (Alive(e)) CaptureStart(e);
    }
    e.elapsed = time;
    DrawTween(e, time);
    if (!Interrupted(e, stamp)) AfterDraw(pool, e, time, fire, stamp);
}

void MoveSequence(TweenPool& pool, TweenEntry& e, double time, bool fire) {
    const uint32_t stamp = e.stamp;
    e.started = true;
    if (WalkSequence(pool, e, time, fire)) AfterDraw(pool, e, time, fire, stamp);
}

// The time the pass moves a tween by; negative when the pass leaves it alone.
TWEEN_HOT double PassTime(TweenEntry& e, const TweenPass& pass) {
    if (e.timeMode == TimeMode::PhysicsSteps) {
        const double from = std::max(e.stepClock, pass.stepClockAtFrameStart);
        e.stepClock = pass.stepClock;
        return std::max(pass.stepClock - from, 0.0);
    }
    if (pass.physicsStep) return -1.0;
    return e.timeMode == TimeMode::Real ? pass.realDelta : pass.scaledDelta;
}

TWEEN_HOT void AdvanceOne(TweenPool& pool, TweenEntry& e, double step) {
    if (!e.playing) return;
    if (!Alive(e)) {
        pool.Kill(e);  // what it belongs to or moves is gone: it ends without completing
        return;
    }
    if (e.backwards) {
        double time = e.elapsed - step;
        if (time < Epsilon) time = 0.0;
        MoveTo(pool, e, time, true);
        if (!e.killed && e.backwards && e.elapsed <= 0.0) e.playing = false;
        return;
    }
    double time = e.elapsed + step;
    if (time < 0.0) {
        e.elapsed = time;
        if (time < -Epsilon) return;  // its delay is still running
        time = 0.0;
    }
    if (time > e.total - Epsilon) time = e.total;
    if (e.kind == TweenKind::Sequence)
        MoveSequence(pool, e, time, true);
    else
        MoveTween(pool, e, time, true);
}

}  // namespace

void MoveTo(TweenPool& pool, TweenEntry& e, double time, bool fire) {
    if (e.kind == TweenKind::Sequence)
        MoveSequence(pool, e, time, fire);
    else
        MoveTween(pool, e, time, fire);
}

void AdvanceAll(TweenPool& pool, const TweenPass& pass) {
    const std::size_t count = pool.OrderSize();  // tweens made during the step wait for the next one
    constexpr std::size_t Ahead = 8;             // the step is bound by memory: fetch ahead
    std::size_t i = 0;
    // A failing callback is logged, its tween stops where it is, and the step goes on. The try
    // block wraps the loop, not each tween, so the hot path stays a plain loop.
    while (i < count) {
        try {
            for (; i < count; ++i) {
                if (i + Ahead < count) pool.Prefetch(pool.OrderAt(i + Ahead).index);
                TweenEntry* e = pool.Find(pool.OrderAt(i));
                if (!e || !e->playing || !e->IsTopLevel()) continue;
                const double step = PassTime(*e, pass);
                if (step >= 0.0) AdvanceOne(pool, *e, step);
            }
        } catch (const std::exception& error) {
            Log::Error(std::string("Unhandled error in a tween callback: ") + error.what());
            if (TweenEntry* e = pool.Find(pool.OrderAt(i))) e->playing = false;
            ++i;
        } catch (...) {
            Log::Error("Unhandled error in a tween callback");
            if (TweenEntry* e = pool.Find(pool.OrderAt(i))) e->playing = false;
            ++i;
        }
    }
}

void Restart(TweenPool& pool, TweenEntry& e) {
    ++e.stamp;  // a pass drawing this tween stops where it is
    if (e.started) MoveTo(pool, e, 0.0, false);
    e.elapsed = -e.delay;
    e.loop = 0;
    e.ended = e.complete = e.backwards = false;
    e.playing = true;
}

void Complete(TweenPool& pool, TweenEntry& e) {
    if (e.complete) return;
    ++e.stamp;
    e.backwards = false;
    e.playing = true;
    if (!e.IsInfinite()) {
        MoveTo(pool, e, e.TotalDuration(), true);
        return;
    }
    // Endless loops complete at the end of the loop they are in.
    const double played = std::max(e.elapsed, 0.0);
    const double end = e.duration > 0.0f ? (std::floor(played / e.duration) + 1.0) * e.duration : 0.0;
    const uint32_t stamp = e.stamp;
    MoveTo(pool, e, end, true);
    if (Interrupted(e, stamp)) return;
    ReachedEnd(pool, e, stamp);
}

#undef TWEEN_HOT

}  // namespace engine::detail
