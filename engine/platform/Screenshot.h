#pragma once
// Writing pictures of the screen as PNG files.
#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// A picture in RGBA8, rows from the top.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool Empty() const { return width <= 0 || height <= 0; }
    const uint8_t* Pixel(int x, int y) const { return &rgba[(static_cast<std::size_t>(y) * width + x) * 4]; }
};

// Writes the picture; on failure logs an error naming the file and returns false.
bool WritePng(const std::string& path, const Picture& picture);

// Turns rows that run from the bottom (as GL reads them) into rows from the top, in place.
void FlipRows(Picture& picture);

}  // namespace engine
