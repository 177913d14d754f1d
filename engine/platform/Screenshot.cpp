/*
 * Checks and writes RGBA pictures through stb_image_write, and reverses row order for pictures
 * read bottom-up.
 */
#include "engine/platform/Screenshot.h"

#include <algorithm>
#include <cstring>

#include <stb_image_write.h>

#include "engine/core/Log.h"

namespace engine {

bool WritePng(const std::string& path, const Picture& picture) {
    // The cast makes the product size_t, so large sizes do not overflow int; a buffer that is too
    // short would be read past its end.
    if (picture.Empty() || picture.rgba.size() < static_cast<std::size_t>(picture.width) * picture.height * 4) {
        Log::Error("Screenshot " + path + " not written: no picture");
        return false;
    }
    if (!stbi_write_png(path.c_str(), picture.width, picture.height, 4, picture.rgba.data(), picture.width * 4)) {
        Log::Error("Screenshot " + path + " could not be written");
        return false;
    }
    Log::Info("Screenshot written to " + path);
    return true;
}

void FlipRows(Picture& picture) {
    const std::size_t stride = static_cast<std::size_t>(picture.width) * 4;
    std::vector<uint8_t> row(stride);
    // Swaps rows from the outside in; with height 5, rows 0 and 4 then 1 and 3 trade places and
    // row 2 stays.
    for (int top = 0, bottom = picture.height - 1; top < bottom; ++top, --bottom) {
        uint8_t* a = &picture.rgba[top * stride];
        uint8_t* b = &picture.rgba[bottom * stride];
        std::memcpy(row.data(), a, stride);
        std::memcpy(a, b, stride);
        std::memcpy(b, row.data(), stride);
    }
}

}  // namespace engine
