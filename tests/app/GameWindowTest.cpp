// The real game in a real window (under Xvfb where it is installed, else SDL's offscreen driver):
// its first frame is the loading picture; once the loading scene has handed over, the first room
// shows the avatar and shadows with nothing over the room; the fade panel covers everything, the
// room's hint included; F11 fills the display and comes back. (Room 0's caption comes and goes
// behind the loading picture; the headless game tests read it.)
#include <gtest/gtest.h>

#include <stb_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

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

    static bool HaveXvfb() { return std::system("command -v xvfb-run >/dev/null 2>&1") == 0; }

    // With `fullScreenToggles` the game runs under Xvfb and gets that many F11 presses, three seconds
    // apart, from xdotool once its window is mapped.
    Picture Shoot(int frames, int fullScreenToggles = 0) {
        const std::string png = (folder / "shot.png").string();
        const bool xvfb = HaveXvfb();
        const std::string game = std::string("'") + SAWROOMS_GAME + "' --frames " + std::to_string(frames) +
                                 " --screenshot '" + png + "' --data-dir '" + (folder / "data").string() + "'";
        std::string command = xvfb ? "xvfb-run -a -s '-screen 0 1280x1024x24' " + game + " >/dev/null 2>&1"
                                   : "SDL_VIDEODRIVER=offscreen " + game + " >/dev/null 2>&1";
        if (fullScreenToggles > 0) {
            const std::filesystem::path script = folder / "toggle.sh";
            std::ofstream(script) << game << " >/dev/null 2>&1 &\n"
                                  << "game=$!\n"
                                  << "window=$(xdotool search --sync --onlyvisible --name Sawrooms | head -1)\n"
                                  << "for i in $(seq " << fullScreenToggles << "); do sleep 3; "
                                  << "xdotool key --window \"$window\" F11; done\n"
                                  << "wait $game\n";
            command = "xvfb-run -a -s '-screen 0 1280x1024x24' bash '" + script.string() + "' >/dev/null 2>&1";
        }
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

bool Amber(const unsigned char* c) { return c[0] > 200 && c[1] > 130 && c[1] < 190 && c[2] < 90; }

TEST_F(GameWindow, TheFirstFrameIsTheLoadingPicture) {
    const Picture p = Shoot(1);
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    // "SAWROOMS" in amber across the middle, on the fade panel's near-black.
    EXPECT_GT(p.Count(20, 405, 520, 475, Amber), 2000) << "title";
    EXPECT_LT(p.Brightness(20, 340, 520, 380), 30) << "dark background";
    // The bands of grey blades above and below.
    const auto grey = [](const unsigned char* c) { return c[0] > 75 && c[0] < 110 && c[2] > 95 && c[2] < 125; };
    EXPECT_GT(p.Count(0, 0, 539, 300, grey), 5000) << "top band";
    EXPECT_GT(p.Count(0, 660, 539, 959, grey), 5000) << "bottom band";
}

TEST_F(GameWindow, ShowsTheFirstRoomWithTheAvatarAndShadowsOnceTheLoadingSceneHasGone) {
    const Picture p = Shoot(220);  // the hand-over's fade-out is over
    ASSERT_EQ(p.width, 540);
    ASSERT_EQ(p.height, 960);
    EXPECT_EQ(p.Count(20, 405, 520, 475, Amber), 0) << "no loading picture left";
    const double floor = p.Brightness(200, 470, 400, 600);
    EXPECT_GT(floor, 120) << "the room's light floor";
    // Where the caption sat once, over the north of the room, the floor shows while it is playable.
    EXPECT_GT(p.Brightness(150, 345, 400, 410), floor * 0.9) << "nothing over the room";

    // The teal avatar at its start point.
    const int teal = p.Count(245, 625, 295, 668, [](const unsigned char* c) {
        return c[1] > 150 && c[2] > 130 && c[0] < 120;
    });
    EXPECT_GT(teal, 30) << "avatar";

    // The west wall's shadow falls east onto the floor: darker than the open floor.
    EXPECT_LT(p.Brightness(49, 470, 56, 620), floor * 0.85) << "wall shadow";
}

TEST_F(GameWindow, TheFadePanelCoversTheWholePictureTheRoomsHintIncluded) {
    // The deepest point of the hand-over's dip: the loading picture under the panel, the first
    // room and its hint under both.
    const Picture p = Shoot(148);
    ASSERT_EQ(p.width, 540);
    // Nothing shows through but a trace of the loading picture: no hand, no hint text, no room.
    const int bright = p.Count(0, 0, p.width - 1, p.height - 1, [](const unsigned char* c) {
        return c[0] > 40 || c[1] > 40 || c[2] > 40;
    });
    EXPECT_EQ(bright, 0);
    EXPECT_LT(p.Brightness(190, 650, 350, 850), 30.0) << "the hint's hand and text under the panel";
}

// F11 makes the window fill the virtual display, with the room and the HUD drawn over all of it; a
// second F11 brings back the 540 x 960 window with the same picture as a run without either.
TEST_F(GameWindow, FullScreenFillsTheDisplayAndComesBack) {
    if (!HaveXvfb() || std::system("command -v xdotool >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "needs xvfb-run and xdotool";
    constexpr int Frames = 720;  // 12 s at least at the paced 60 frames a second: both presses land
    const Picture windowed = Shoot(Frames);

    const Picture full = Shoot(Frames, 1);
    ASSERT_EQ(full.width, 1280);
    ASSERT_EQ(full.height, 1024);
    // Drawn everywhere: the clear colour or the yard at the edges, never an undrawn white or black.
    for (const auto& [x, y] : {std::pair(5, 5), std::pair(1274, 5), std::pair(5, 1018), std::pair(1274, 1018)}) {
        const unsigned char* c = full.At(x, y);
        EXPECT_TRUE(c[1] > c[0] && c[1] > c[2] && c[1] > 40) << "corner " << x << ", " << y;
    }
    // The wallet's gold coin near the top right, where the HUD puts it on this wider screen.
    const int gold = full.Count(800, 0, 1279, 200, [](const unsigned char* c) {
        return c[0] > 200 && c[1] > 150 && c[2] < 120;
    });
    EXPECT_GT(gold, 200) << "the HUD in full screen";

    const Picture back = Shoot(Frames, 2);
    ASSERT_EQ(back.width, 540);
    ASSERT_EQ(back.height, 960);
    ASSERT_EQ(windowed.rgb.size(), back.rgb.size());
    int differing = 0;
    for (std::size_t i = 0; i < back.rgb.size(); i += 3)
        differing += std::abs(back.rgb[i] - windowed.rgb[i]) + std::abs(back.rgb[i + 1] - windowed.rgb[i + 1]) +
                             std::abs(back.rgb[i + 2] - windowed.rgb[i + 2]) >
                     30;
    EXPECT_LT(differing, 540 * 960 / 100) << "the same picture as without full screen";
}

}  // namespace
