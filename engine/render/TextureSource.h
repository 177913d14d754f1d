#pragma once
// Pixels a material can show (a palette image read from content, say): they become a texture in a
// texture store the first time something draws them there, so loading needs no GPU and a headless
// run gets ids from its null store like any other.
#include <string>

#include "engine/render/ScreenQuads.h"

namespace engine {

class TextureSource {
public:
    virtual ~TextureSource() = default;
    // The texture of these pixels in `store` with `filter`, made there on the first call.
    virtual TextureId TextureIn(TextureStore& store, TextureFilter filter) const = 0;
    // Where the pixels come from ("textures/sawmill-floor.png"): how dumps write the texture back.
    virtual const std::string& SourcePath() const = 0;
};

}  // namespace engine
