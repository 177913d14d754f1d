#pragma once
// Easing curves: map a tween's progress (0 to 1) to the share of the way travelled.
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {

// One family of curves a line.
// clang-format off
enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};
// clang-format on

// The package-wide easing, used by every tween that is given none. Sequences themselves run linear
// time unless told otherwise; the tweens inside them keep their own easing.
inline constexpr Ease DefaultEase = Ease::OutQuad;

namespace detail::easing {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float BackOvershoot = 1.70158f;

inline float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

// The in-out form of a curve given by its "in" half: the first half speeds up, the second mirrors it.
template <class In>
inline float InOut(float t, In in) {
    return t < 0.5f ? in(2.0f * t) * 0.5f : 1.0f - in(2.0f - 2.0f * t) * 0.5f;
}

inline float InPower(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i) r *= t;
    return r;
}

inline float InBack(float t) {
    return t * t * ((BackOvershoot + 1.0f) * t - BackOvershoot);
}

inline float InElastic(float t) {
    return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * (2.0f * Pi / 3.0f));
}

}  // namespace detail::easing

// Exactly 0 at progress 0 and 1 at progress 1 for every curve (progress outside is clamped);
// back and elastic curves overshoot in between. Inline: the tween step runs it for every tween.
[[gnu::always_inline]] inline float EaseValue(Ease ease, float t) {
    using namespace detail::easing;
    if (t <= 0.0f) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    const float u = 1.0f - t;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - u * u;
        case Ease::InOutQuad:
            return InOut(t, [](float x) { return x * x; });
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - u * u * u;
        case Ease::InOutCubic:
            return InOut(t, [](float x) { return x * x * x; });
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return 1.0f - InPower(u, 4);
        case Ease::InOutQuart:
            return InOut(t, [](float x) { return InPower(x, 4); });
        case Ease::InSine:
            return 1.0f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine:
            return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine:
            return 0.5f - 0.5f * std::cos(Pi * t);
        case Ease::InExpo:
            return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo:
            return 1.0f - std::exp2(-10.0f * t);
        case Ease::InOutExpo:
            return InOut(t, [](float x) { return std::exp2(10.0f * x - 10.0f); });
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return 1.0f - InBack(u);
        // Each half is squeezed into half the time and height: a stronger overshoot swings as far.
        case Ease::InOutBack:
            return InOut(t, [](float x) {
                constexpr float s = BackOvershoot * 1.525f;
                return x * x * ((s + 1.0f) * x - s);
            });
        case Ease::InElastic:
            return InElastic(t);
        case Ease::OutElastic:
            return 1.0f - InElastic(u);
        case Ease::InOutElastic:
            return InOut(t, [](float x) {
                return -std::exp2(10.0f * x - 10.0f) * std::sin((10.0f * x - 11.125f) * (2.0f * Pi / 4.5f));
            });
        case Ease::InBounce:
            return 1.0f - OutBounce(u);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            return InOut(t, [](float x) { return 1.0f - OutBounce(1.0f - x); });
    }
    return t;
}

}  // namespace engine
