// sawrooms-check over a content folder of the test's own: the sound table and the files it names.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include <sys/wait.h>
#include <unistd.h>

namespace {

struct CheckRun {
    int exitCode = -1;
    std::string output;
};

CheckRun Check(const std::filesystem::path& folder) {
    CheckRun run;
    const std::string command = std::string(SAWROOMS_CHECK) + " '" + folder.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class CheckSounds : public testing::Test {
protected:
    CheckSounds() : folder(std::filesystem::temp_directory_path() / ("sawrooms-check-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder / "sounds");
    }
    ~CheckSounds() override { std::filesystem::remove_all(folder); }
    void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

    std::filesystem::path folder;
};

TEST_F(CheckSounds, AMissingOrBrokenSoundFileIsAContentError) {
    Write("sounds/sounds.json", R"({"sounds": {"door": {"file": "sounds/door.wav"}, "hum": {"file": "sounds/hum.wav"}}})");
    Write("sounds/hum.wav", "this is no sound file at all");
    const CheckRun run = Check(folder);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("sounds/sounds.json: sounds.door.file: sounds/door.wav: no such sound file"),
              std::string::npos)
        << run.output;
    EXPECT_NE(run.output.find("sounds/sounds.json: sounds.hum.file: sounds/hum.wav: neither a WAV nor an Ogg file"),
              std::string::npos)
        << run.output;
    // The two sounds, and the game scene that this folder lacks.
    EXPECT_NE(run.output.find("scenes/game.json"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("3 errors"), std::string::npos) << run.output;
}

TEST_F(CheckSounds, AFolderWithoutASoundTableIsAContentError) {
    std::filesystem::remove_all(folder / "sounds");
    const CheckRun run = Check(folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("sounds/sounds.json: cannot be read"), std::string::npos) << run.output;
}

}  // namespace
