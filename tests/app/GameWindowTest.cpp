// The real game in a real window (under Xvfb where it is installed, else SDL's offscreen driver):
// its screenshot of the first room after the reveal shows the caption, the avatar and shadows.
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<unsigned char> rgb;
    const unsigned char* At(int x, int y) const { return &rgb[(static_cast<std::size_t>(y) * width + x) * 3]; }
    // Mean brightness 0..255 of a box (inclusive corners).
    double Brightness(int x0, int y0, int x1, int y1) const {
        double sum = 0;
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x, ++n) sum += (At(x, y)[0] + At(x, y)[1] + At(x, y)[2]) / 3.0;
        return sum / n;
    }
    template <class Pred>
    int Count(int x0, int y0, int x1, int y1, Pred pred) const {
        int n = 0;
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) n += pred(At(x, y)) ? 1 : 0;
        return n;
    }
};

class GameWindow : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("sawrooms-window-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    Picture Shoot(int frames) {
        const std::string png = (folder / "shot.png").string();
        const bool xvfb = std::system("command -v xvfb-run >/dev/null 2>&1") == 0;
        const std::string game = std::string("'") + SAWROOMS_GAME + "' --frames " + std::to_string(frames) +
                                 " --screenshot '" + png + "' --data-dir '" + (folder / "data").string() + "'";
        const std::string command = xvfb ? "xvfb-run -a -s '-screen 0 1280x1024x24' " + game + " >/dev/null 2>&1"
                                         : "SDL_VIDEODRIVER=offscreen " + game + " >/dev/null 2>&1";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        Picture picture;
        int channels = 0;
        unsigned char* pixels = stbi_load(png.c_str(), &picture.width, &picture.height, &channels, 3);
        if (!pixels) {
            ADD_FAILURE() << "no picture at " << png;
            return picture;
        }
        picture.rgb.assign(pixels, pixels + static_cast<std::size_t>(picture.width) * picture.height * 3);
        stbi_image_free(pixels);
        return picture;
    }

    std::filesystem::path folder;
};

TEST_F(GameWindow, ShowsTheFirstRoomWithItsCaptionTheAvatarAndShadows) {
    const Picture p = Shoot(100);  // the reveal is over; the caption still shows
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);

    // "Level 1" in white on its dark plate, centred at (270, 380).
    const int white = p.Count(150, 350, 400, 410, [](const unsigned char* c) {
        return c[0] > 235 && c[1] > 235 && c[2] > 235;
    });
    EXPECT_GT(white, 300) << "caption text";
    const double floor = p.Brightness(200, 470, 400, 600);
    EXPECT_LT(p.Brightness(116, 345, 135, 360), floor * 0.8) << "caption plate over the floor";

    // The teal avatar at its start point.
    const int teal = p.Count(245, 625, 295, 668, [](const unsigned char* c) {
        return c[1] > 150 && c[2] > 130 && c[0] < 120;
    });
    EXPECT_GT(teal, 30) << "avatar";

    // The west wall's shadow falls east onto the floor: darker than the open floor.
    EXPECT_LT(p.Brightness(49, 470, 56, 620), floor * 0.85) << "wall shadow";
}

}  // namespace
