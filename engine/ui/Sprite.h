#pragma once
// A picture for an image: a texture and the part of it to show.
#include <glm/glm.hpp>

#include "engine/render/ScreenQuads.h"
#include "engine/ui/PaintKey.h"

namespace engine {

struct Sprite {
    TextureId texture = 0;  // 0: plain colour
    glm::vec2 uvMin{0.0f};  // top-left corner of the shown part
    glm::vec2 uvMax{1.0f};
    bool coverage = false;  // a single-channel texture: the image's colour times its coverage

    bool IsSet() const { return texture != 0; }
    bool operator==(const Sprite&) const = default;
};

inline void WriteSprite(PaintKey& key, const Sprite& sprite) {
    key.Add(sprite.texture);
    key.Add(sprite.uvMin);
    key.Add(sprite.uvMax);
    key.Add(sprite.coverage);
}

}  // namespace engine
