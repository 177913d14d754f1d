#pragma once
// The stored state of one tween or sequence (inside the package only; game code holds handles).
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TweenTypes.h"

namespace engine::detail {

enum class TweenKind : uint8_t {
    None,  // a delayed call or an empty span of time
    Position,
    LocalPosition,
    LocalAxis,
    Rotation,
    LocalRotation,
    LookAt,
    Scale,
    KickScale,
    Float,
    Vector,
    Path,
    Sequence,
};

struct VectorAccess {
    std::function<glm::vec3()> get;  // none: the start value was given
    std::function<void(const glm::vec3&)> set;
};

// One step of a sequence: a nested tween or sequence, or a callback.
struct SequenceItem {
    float time = 0.0f;  // where it starts on the sequence's timeline (a nested tween's delay included)
    double span = 0.0;  // how long a nested tween runs, its loops included
    TweenId child;      // none for a callback
    std::function<void()> callback;
    bool IsCallback() const { return child.generation == 0; }
};

// Laid out by use: what a step of a running float tween reads fills the first two cache lines
// (the step walks thousands of these); the rest is read when tweens start, end or are of rarer kinds.
struct alignas(64) TweenEntry {
    uint32_t generation = 0;  // 0 while the slot is free
    float rate = 0.0f;        // 1 / duration (0 for none): the step multiplies rather than divides
    TweenKind kind = TweenKind::None;
    Ease ease = DefaultEase;
    LoopType loopType = LoopType::Restart;
    TimeMode timeMode = TimeMode::Scaled;
    uint8_t option = 0;  // LocalAxis: the axis; LookAt: LookAxis; Path: Space and PathType
    bool playing = true;
    bool backwards = false;
    bool started = false;   // start values captured
    bool ended = false;     // stands at its end, reached going forward
    bool complete = false;  // a top-level tween that finished and was kept
    bool killed = false;
    bool keepWhenDone = false;
    bool relative = false;
    bool clampToUnit = false;  // float tweens of alphas stay within 0..1 under overshooting easings
    bool hasUpdate = false;    // onUpdate is set
    bool nested = false;       // run by a sequence, not by the system's step
    uint32_t stamp = 0;        // grows when a control moves or kills it, so a pass in progress stops
    int loops = 1;             // -1: for ever
    float duration = 0.0f;
    float delay = 0.0f;
    double elapsed = 0.0;        // time played, loops included; negative while the delay runs (from -delay)
    double total = 0.0;          // duration times loops; infinity for endless loops
    Handle<EngineObject> owner;  // its end kills the tween without completing it
    glm::vec4 from{0.0f}, to{0.0f};
    std::function<void(float)> setFloat;

    std::function<void()> onUpdate;
    std::function<void()> onComplete;
    uint32_t callbackEdits = 0;  // grows when code sets a callback (see CallGuarded)
    uint32_t index = 0;
    Handle<SceneObject> target;       // transform tweens: the object moved
    std::function<float()> getFloat;  // none: the start value was given
    VectorAccess vectorAccess;
    glm::vec4 param{0.0f};
    int loop = 0;                     // sequences: the loop last drawn
    float lastAddedTime = 0.0f;      // sequence: where the last added step starts (With's time)
    float position = 0.0f;            // sequence: eased timeline position last drawn
    double stepClock = 0.0;           // physics-step tweens: the system's step clock when last advanced
    std::vector<glm::vec3> points;    // path: the start point, then the waypoints
    std::vector<SequenceItem> items;  // sequence: steps ordered by time, ties in insertion order

    TweenId Id() const { return {index, generation}; }
    bool IsTopLevel() const { return !nested; }
    bool IsInfinite() const { return loops < 0; }
    double TotalDuration() const { return total; }
    void SetDuration(float seconds) {
        duration = seconds > 0.0f ? seconds : 0.0f;  // also turns NaN into 0
        rate = duration > 0.0f ? 1.0f / duration : 0.0f;
        Repeat(loops);
    }
    void Repeat(int count) {
        loops = count < 0 ? -1 : (count > 0 ? count : 1);
        total = loops < 0 ? std::numeric_limits<double>::infinity() : double(duration) * loops;
    }
    void After(float seconds) {
        delay = seconds > 0.0f ? seconds : 0.0f;
        elapsed = -delay;
    }
};

}  // namespace engine::detail
