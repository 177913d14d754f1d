/*
 * Builds small RGBA pictures with known pixel values, then checks row flipping, a PNG round trip
 * read back with stb_image, and the errors logged when a write fails.
 */
#include "engine/platform/Screenshot.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <stb_image.h>

#include "engine/core/Log.h"

namespace engine {
namespace {

// Red grows by 40 per column and green by 40 per row, so a pixel shows where it came from. This
// holds up to 7 columns or rows (6 * 40 = 240); an eighth would wrap past 255.
Picture Gradient(int width, int height) {
    Picture p{width, height, std::vector<uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            uint8_t* px = &p.rgba[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = static_cast<uint8_t>(x * 40);
            px[1] = static_cast<uint8_t>(y * 40);
            px[2] = 7;
            px[3] = 255;
        }
    return p;
}

TEST(Screenshot, FlipRowsTurnsBottomUpRowsTopDown) {
    // One row, an even count and an odd count with a middle row that stays put. At height 3 the
    // top row must show green (3 - 1 - 0) * 40 = 80.
    for (int height : {1, 2, 3}) {
        Picture p = Gradient(2, height);
        FlipRows(p);
        for (int y = 0; y < height; ++y) EXPECT_EQ(p.Pixel(1, y)[1], (height - 1 - y) * 40) << "height " << height;
        EXPECT_EQ(p.Pixel(1, 0)[0], 40) << "columns stay";
    }
}

TEST(Screenshot, WritesAPngThatReadsBackTheSame) {
    const auto path = std::filesystem::temp_directory_path() / "sawrooms-screenshot-test.png";
    const Picture p = Gradient(5, 3);
    ASSERT_TRUE(WritePng(path.string(), p));
    int w = 0, h = 0, n = 0;
    // Asking for 4 channels makes stb_image return RGBA whatever the file stores, so the bytes
    // line up with p.rgba.
    unsigned char* read = stbi_load(path.string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(w, 5);
    EXPECT_EQ(h, 3);
    EXPECT_TRUE(std::equal(p.rgba.begin(), p.rgba.end(), read));
    stbi_image_free(read);
    std::filesystem::remove(path);
}

TEST(Screenshot, FailuresAreLoggedWithTheFileName) {
    LogCapture log;
    EXPECT_FALSE(WritePng("/nonexistent-folder/shot.png", Gradient(2, 2)));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "/nonexistent-folder/shot.png could not be written"));
    EXPECT_FALSE(WritePng("empty.png", Picture{}));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "empty.png not written: no picture"));
}

}  // namespace
}  // namespace engine
