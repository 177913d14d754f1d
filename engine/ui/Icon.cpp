/*
 * Decodes picture bytes once into RGBA pixels and makes textures from them on demand. Load builds
 * the icon, and TextureIn creates a texture when the slot for that filter does not already belong
 * to the asking store. Both GetSprite calls end in the same shared sprite, which keeps its last
 * texture when no store is given.
 */
#include "engine/ui/Icon.h"

#include <stb_image.h>

#include "engine/ui/UiSystem.h"

namespace engine {

Icon::Icon(int width, int height, std::vector<uint8_t> rgba) : width(width), height(height), rgba(std::move(rgba)) {}

std::shared_ptr<Icon> Icon::Load(const std::string&, const std::string& bytes, std::string& error) {
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                            static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) {
        const char* reason = stbi_failure_reason();
        error = std::string("not a picture (") + (reason ? reason : "unknown") + ")";
        return nullptr;
    }
    // Four channels were requested, so a 2 by 2 picture gives 16 bytes whatever the file holds.
    std::vector<uint8_t> rgba(pixels, pixels + static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    stbi_image_free(pixels);
    return std::make_shared<Icon>(w, h, std::move(rgba));
}

TextureId Icon::TextureIn(TextureStore& store, TextureFilter filter) const {
    Made& m = made[static_cast<std::size_t>(filter)];
    if (m.store != &store) {
        m.texture = store.Create(width, height, 4, rgba.data(), filter);
        m.store = &store;
    }
    return m.texture;
}

const Sprite& Icon::GetSprite(TextureStore* store) const {
    if (store) sprite.texture = TextureIn(*store, TextureFilter::Smooth);
    return sprite;
}

const Sprite& Icon::GetSprite() const {
    UiSystem* ui = UiSystem::Current();
    return GetSprite(ui ? ui->Textures() : nullptr);
}

}  // namespace engine
