#pragma once
// A picture from a PNG file under content/: effect and item icons shown by interface images, and
// the palette images that materials lay on 3D surfaces. The pixels are decoded at load; a texture
// is made on first use in the store that asks (the running interface's, or the renderer's).
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/render/TextureSource.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Icon final : public Asset, public TextureSource {
public:
    Icon(int width, int height, std::vector<uint8_t> rgba);

    // Decodes PNG bytes; none with the reason in `error` when they are not a picture.
    static std::shared_ptr<Icon> Load(const std::string& path, const std::string& bytes, std::string& error);

    int Width() const { return width; }
    int Height() const { return height; }
    // The sprite in the given store (its smooth texture made once); a plain sprite without a store.
    const Sprite& GetSprite(TextureStore* store) const;
    // In the running interface's store.
    const Sprite& GetSprite() const;

    // One texture per store and filter, made on the first request.
    TextureId TextureIn(TextureStore& store, TextureFilter filter) const override;
    const std::string& SourcePath() const override { return Path(); }

private:
    struct Made {
        TextureStore* store = nullptr;
        TextureId texture = 0;
    };

    int width, height;
    std::vector<uint8_t> rgba;
    mutable std::array<Made, 2> made;  // by filter
    mutable Sprite sprite;
};

}  // namespace engine
