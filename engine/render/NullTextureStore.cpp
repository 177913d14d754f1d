#include "engine/render/NullTextureStore.h"

#include <string>

#include "engine/core/Log.h"

namespace engine {

bool CheckTextureArguments(const char* operation, int width, int height, int channels, const uint8_t* pixels) {
    if (width < 1 || height < 1 || (channels != 1 && channels != 4) || !pixels) {
        Log::Error(std::string("Texture ") + operation + " refused: " + std::to_string(width) + "x" +
                   std::to_string(height) + " with " + std::to_string(channels) + " channels" +
                   (pixels ? "" : " and no pixels"));
        return false;
    }
    return true;
}

TextureId NullTextureStore::Create(int width, int height, int channels, const uint8_t* pixels,
                                   TextureFilter filter) {
    if (!CheckTextureArguments("creation", width, height, channels, pixels)) return 0;
    entries.push_back({width, height, channels, filter});
    return static_cast<TextureId>(entries.size());
}

void NullTextureStore::Update(TextureId id, int width, int height, int channels, const uint8_t* pixels) {
    if (id == 0 || id > entries.size()) {
        Log::Error("Texture update refused: no texture " + std::to_string(id));
        return;
    }
    if (!CheckTextureArguments("update", width, height, channels, pixels)) return;
    entries[id - 1] = {width, height, channels, entries[id - 1].filter};
}

const NullTextureStore::Entry* NullTextureStore::Find(TextureId id) const {
    if (id == 0 || id > entries.size()) return nullptr;
    return &entries[id - 1];
}

}  // namespace engine
