/*
 * Evaluates keyframed curves: a time outside the keys is first wrapped back into their range, then
 * a binary search finds its segment and a cubic Hermite polynomial blends the two keys. Evaluate
 * relies on the keys being sorted by time and does not check it, so Sort must follow any change
 * that breaks the order.
 */
#include "engine/core/Curve.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Maps t (outside [first, last]) back inside according to the wrap mode.
float Wrap(float t, float first, float last, WrapMode mode) {
    const float duration = last - first;
    switch (mode) {
        case WrapMode::Clamp:
            return std::clamp(t, first, last);
        case WrapMode::Loop: {
            // fmod keeps the sign of its first argument, hence the correction below: with keys
            // from 1 to 3, t = 0 gives -1, then 1, and the result is 2.
            float offset = std::fmod(t - first, duration);
            if (offset < 0.0f) offset += duration;
            return first + offset;
        }
        case WrapMode::PingPong: {
            const float period = 2.0f * duration;
            float offset = std::fmod(t - first, period);
            if (offset < 0.0f) offset += period;
            // The second half of the period runs backwards: with keys from 0 to 2, t = 3 becomes 4
            // - 3 = 1.
            if (offset > duration) offset = period - offset;
            return first + offset;
        }
    }
    return t;
}

float Hermite(const Keyframe& left, const Keyframe& right, float t) {
    const float length = right.time - left.time;
    // Two keys at one time would divide by zero below; the later one's value wins.
    if (length <= 0.0f) return right.value;
    const float s = (t - left.time) / length;
    const float s2 = s * s;
    const float s3 = s2 * s;
    // At s = 0 only h00 is 1 and at s = 1 only h01 is, the rest being 0, so the curve meets both
    // keys.
    const float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    const float h10 = s3 - 2.0f * s2 + s;
    const float h01 = -2.0f * s3 + 3.0f * s2;
    const float h11 = s3 - s2;
    // Tangents are slopes per second; the unit-interval basis needs them per segment.
    return h00 * left.value + h10 * length * left.outTangent + h01 * right.value +
           h11 * length * right.inTangent;
}

}  // namespace

Curve Curve::Constant(float value) {
    Curve curve;
    curve.keys.push_back({0.0f, value, 0.0f, 0.0f});
    return curve;
}

Curve Curve::Linear(float t0, float v0, float t1, float v1) {
    const float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    Curve curve;
    curve.keys = {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
    return curve;
}

Curve Curve::EaseInOut(float t0, float v0, float t1, float v1) {
    Curve curve;
    curve.keys = {{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
    return curve;
}

float Curve::Evaluate(float t) const {
    if (keys.empty()) return 0.0f;
    if (keys.size() == 1) return keys.front().value;

    const float first = keys.front().time;
    const float last = keys.back().time;
    if (t < first || t > last) {
        // All keys at one time: nothing to wrap onto.
        if (last <= first) return t < first ? keys.front().value : keys.back().value;
        t = Wrap(t, first, last, t < first ? preWrap : postWrap);
    }

    // The first key strictly after t is the right end of the segment holding t.
    const auto right = std::upper_bound(keys.begin() + 1, keys.end() - 1, t,
                                        [](float time, const Keyframe& key) { return time < key.time; });
    // The search skips the first and last key, so right has a left neighbour and t at the last
    // key's time still finds a segment.
    return Hermite(*(right - 1), *right, t);
}

void Curve::Sort() {
    std::stable_sort(keys.begin(), keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

float Curve::Duration() const {
    return keys.size() < 2 ? 0.0f : keys.back().time - keys.front().time;
}

}  // namespace engine
