/*
 * Turns a sprite, a colour and a fill setting into quads covering all or part of the sink's
 * rectangle. AddFilledSprite picks the shape: straight fills go through AddPart, partial radial
 * fills through AddRadial, and full ones through AddSpriteRect. Cut shapes take their texture
 * coordinates from UvAt, so a fill uncovers the picture instead of squeezing it. AddRoundedRect
 * works apart from these and stretches pieces of a disc sprite. Coordinates start at the top left
 * with y growing downwards.
 */
#include "engine/ui/ImageShapes.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace engine {

namespace {

// Maps a point linearly from the rectangle to the sprite's part of the texture: with u from 0.5 to
// 1, x = 25 of 100 gives 0.625. The lower bound on size avoids dividing by zero in an empty
// rectangle.
glm::vec2 UvAt(const Sprite& sprite, glm::vec2 point, glm::vec2 size) {
    return sprite.uvMin + (sprite.uvMax - sprite.uvMin) * (point / glm::max(size, glm::vec2(1e-6f)));
}

void AddPart(QuadSink& sink, const Sprite& sprite, const glm::vec4& color, glm::vec2 min, glm::vec2 max) {
    const glm::vec2 size = sink.Size();
    sink.AddRect(min, max, UvAt(sprite, min, size), UvAt(sprite, max, size), color, sprite.texture,
                 sprite.coverage);
}

// Where a ray from the centre at `angle` (clockwise from straight up) leaves the rectangle.
glm::vec2 EdgePoint(glm::vec2 size, float angle) {
    const glm::vec2 half = size * 0.5f;
    const glm::vec2 dir{std::sin(angle), -std::cos(angle)};
    float t = std::numeric_limits<float>::max();
    // The nearer side wins. An axis the ray hardly moves along is left out, as its division would
    // blow up. For 200 by 100 at a quarter turn, t is 100 and the point is (200, 50).
    if (std::abs(dir.x) > 1e-7f) t = std::min(t, half.x / std::abs(dir.x));
    if (std::abs(dir.y) > 1e-7f) t = std::min(t, half.y / std::abs(dir.y));
    return half + dir * t;
}

void AddRadial(QuadSink& sink, const Sprite& sprite, const glm::vec4& color, float amount, bool reverse) {
    constexpr float kTau = 2.0f * std::numbers::pi_v<float>;
    const glm::vec2 size = sink.Size();
    const float corner = std::atan2(size.x, size.y);  // angle of the top-right corner
    const float end = amount * kTau;
    // The fan's rim: the start, each corner passed, the end. Mirrored for anticlockwise fills.
    float angles[6];
    int count = 0;
    angles[count++] = 0.0f;
    // The corner angles come in ascending order, so the rim stays sorted. In a square at amount
    // 0.5 the end is 180 degrees and the rim is 0, 45, 135, 180: three triangles. With all four
    // corners passed, the six slots are full.
    for (float a : {corner, kTau * 0.5f - corner, kTau * 0.5f + corner, kTau - corner})
        if (a < end) angles[count++] = a;
    angles[count++] = end;

    const glm::vec2 centre = size * 0.5f;
    const glm::vec2 centreUv = UvAt(sprite, centre, size);
    for (int i = 0; i + 1 < count; ++i) {
        glm::vec2 a = EdgePoint(size, angles[i]), b = EdgePoint(size, angles[i + 1]);
        if (reverse) {
            a.x = size.x - a.x;
            b.x = size.x - b.x;
            std::swap(a, b);  // keep the triangle's winding
        }
        const glm::vec2 ua = UvAt(sprite, a, size), ub = UvAt(sprite, b, size);
        // The sink takes four points, so repeating b makes the quad a triangle.
        sink.Add({centre, a, b, b}, {centreUv, ua, ub, ub}, color, sprite.texture, sprite.coverage);
    }
}

}  // namespace

void AddSpriteRect(QuadSink& sink, const Sprite& sprite, const glm::vec4& color) {
    sink.AddRect({0.0f, 0.0f}, sink.Size(), sprite.uvMin, sprite.uvMax, color, sprite.texture,
                 sprite.coverage);
}

void AddFilledSprite(QuadSink& sink, const Sprite& sprite, const glm::vec4& color, FillMethod method,
                     float amount, bool reverse) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= 0.0f) return;
    const glm::vec2 size = sink.Size();
    switch (method) {
        case FillMethod::None:
            AddSpriteRect(sink, sprite, color);
            return;
        case FillMethod::Horizontal: {
            const float w = size.x * amount;
            if (reverse)
                AddPart(sink, sprite, color, {size.x - w, 0.0f}, size);
            else
                AddPart(sink, sprite, color, {0.0f, 0.0f}, {w, size.y});
            return;
        }
        case FillMethod::Vertical: {
            // As y grows downwards, filling from the bottom moves the top edge: height 200 at 0.25
            // covers y from 150 to 200.
            const float h = size.y * amount;
            if (reverse)
                AddPart(sink, sprite, color, {0.0f, 0.0f}, {size.x, h});
            else
                AddPart(sink, sprite, color, {0.0f, size.y - h}, size);
            return;
        }
        case FillMethod::Radial:
            // A full turn needs no fan, one quad covers it.
            if (amount >= 1.0f)
                AddSpriteRect(sink, sprite, color);
            else
                AddRadial(sink, sprite, color, amount, reverse);
            return;
    }
}

void AddRoundedRect(QuadSink& sink, const Sprite& disc, const glm::vec4& color, float radius) {
    const glm::vec2 size = sink.Size();
    // The radius can't pass half the shorter side, or opposite corners would overlap. For 100 by
    // 40 with radius 30, r becomes 20, the middle row has no height and is skipped below, and six
    // pieces remain.
    const float r = std::clamp(radius, 0.0f, std::min(size.x, size.y) * 0.5f);
    const glm::vec2 mid = (disc.uvMin + disc.uvMax) * 0.5f;
    // Corners are the disc's quarters; edges and middle stretch its centre line.
    const float xs[4] = {0.0f, r, size.x - r, size.x}, ys[4] = {0.0f, r, size.y - r, size.y};
    const float us[4] = {disc.uvMin.x, mid.x, mid.x, disc.uvMax.x},
                vs[4] = {disc.uvMin.y, mid.y, mid.y, disc.uvMax.y};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            sink.AddRect({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}, {us[i], vs[j]}, {us[i + 1], vs[j + 1]},
                         color, disc.texture, disc.coverage);
        }
}

}  // namespace engine
