#pragma once
// Keyframed float curves: cubic Hermite segments between keys, with wrap modes outside them.
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;   // slope (value per second) arriving at the key
    float outTangent = 0.0f;  // slope leaving the key
};

// How time outside the keys maps back onto them.
enum class WrapMode { Clamp, Loop, PingPong };

class Curve {
public:
    // Sorted by time (see Sort); keys sharing a time make a step.
    std::vector<Keyframe> keys;
    WrapMode preWrap = WrapMode::Clamp;
    WrapMode postWrap = WrapMode::Clamp;

    static Curve Constant(float value);
    // A straight line: both tangents are the slope.
    static Curve Linear(float t0, float v0, float t1, float v1);
    // Zero tangents at both ends: starts and stops gently.
    static Curve EaseInOut(float t0, float v0, float t1, float v1);

    // 0 for an empty curve, the key's value for a single key. Allocates nothing.
    float Evaluate(float t) const;
    // Orders the keys by time, keeping the order of keys that share a time.
    void Sort();
    // Last key's time minus the first's; 0 when there are fewer than two keys.
    float Duration() const;
};

}  // namespace engine
