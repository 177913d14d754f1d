#pragma once
// The shapes an image can take, in its rectangle's own coordinates: the whole rectangle, a part of
// it cut by a fill amount, or a rounded plate built from the atlas disc (nine pieces).
#include "engine/ui/QuadSink.h"
#include "engine/ui/Sprite.h"

namespace engine {

enum class FillMethod : uint8_t { None, Horizontal, Vertical, Radial };

void AddSpriteRect(QuadSink& sink, const Sprite& sprite, const glm::vec4& color);
// Horizontal fills from the left, Vertical from the bottom, Radial clockwise from the top; `reverse`
// starts at the other end (anticlockwise for Radial).
void AddFilledSprite(QuadSink& sink, const Sprite& sprite, const glm::vec4& color, FillMethod method,
                     float amount, bool reverse);
void AddRoundedRect(QuadSink& sink, const Sprite& disc, const glm::vec4& color, float radius);

}  // namespace engine
