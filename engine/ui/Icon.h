#pragma once
// A picture from a PNG file under content/ (effect icons, item icons), shown by interface images.
// The pixels are decoded at load; the texture is made on first use by the running interface.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/content/Asset.h"
#include "engine/ui/Sprite.h"

namespace engine {

class TextureStore;

class Icon final : public Asset {
public:
    Icon(int width, int height, std::vector<uint8_t> rgba);

    // Decodes PNG bytes; none with the reason in `error` when they are not a picture.
    static std::shared_ptr<Icon> Load(const std::string& path, const std::string& bytes, std::string& error);

    int Width() const { return width; }
    int Height() const { return height; }
    // The sprite in the given store (its texture made once); a plain sprite without a store.
    const Sprite& GetSprite(TextureStore* store) const;
    // In the running interface's store.
    const Sprite& GetSprite() const;

private:
    int width, height;
    std::vector<uint8_t> rgba;
    mutable TextureStore* madeIn = nullptr;
    mutable Sprite sprite;
};

}  // namespace engine
