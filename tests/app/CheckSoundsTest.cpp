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

// An exitCode of -1 means that the program could not be started through the pipe or did not end by
// a normal exit, so it cannot be mistaken for the 1 that the tests expect.
struct CheckRun {
    int exitCode = -1;
    std::string output;
};

CheckRun Check(const std::filesystem::path& folder) {
    CheckRun run;
    // The quotes keep a folder path with spaces together as one argument, and 2>&1 sends the error
    // stream into the same pipe, so output holds both.
    const std::string command = std::string(SAWROOMS_CHECK) + " '" + folder.string() + "' 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    // A read stops at a line's end or after 511 characters. The pieces are appended, so a longer
    // line still arrives whole.
    std::array<char, 512> buffer{};
    while (std::fgets(buffer.data(), buffer.size(), pipe)) run.output += buffer.data();
    // pclose waits for the program and returns a wait status, not the exit code; the code can be
    // taken from it only after a normal exit.
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class CheckSounds : public testing::Test {
protected:
    CheckSounds()
        : folder(std::filesystem::temp_directory_path() / ("sawrooms-check-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder / "sounds");
    }
    ~CheckSounds() override { std::filesystem::remove_all(folder); }
    // Replaces the file if it exists. Its directory must be there already, since ofstream creates
    // none; that is why the constructor makes sounds and a test makes levels and mech.
    void Write(const std::string& file, const std::string& text) { std::ofstream(folder / file) << text; }

    std::filesystem::path folder;
};

TEST_F(CheckSounds, AMissingOrBrokenSoundFileIsAContentError) {
    Write("sounds/sounds.json",
          R"({"sounds": {"door": {"file": "sounds/door.wav"}, "hum": {"file": "sounds/hum.wav"}}})");
    // This file exists with the wrong content while door.wav is never written, so the two entries
    // fail for different reasons.
    Write("sounds/hum.wav", "this is no sound file at all");
    const CheckRun run = Check(folder);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(run.output.find("sounds/sounds.json: sounds.door.file: sounds/door.wav: no such sound file"),
              std::string::npos)
        << run.output;
    EXPECT_NE(
        run.output.find("sounds/sounds.json: sounds.hum.file: sounds/hum.wav: neither a WAV nor an Ogg file"),
        std::string::npos)
        << run.output;
    // The two sounds, the game scene that this folder lacks, and the game's own sounds that this
    // table does not name.
    EXPECT_NE(run.output.find("scenes/game.json"), std::string::npos) << run.output;
    // The unnamed sounds are counted from the output, so the test holds when the game comes to use
    // more or fewer of them.
    std::size_t unnamed = 0;
    for (std::size_t at = run.output.find("no sound named"); at != std::string::npos;
         at = run.output.find("no sound named", at + 1))
        ++unnamed;
    EXPECT_GT(unnamed, 0u) << run.output;
    // With 5 unnamed sounds the total must read ", 8 errors". The leading comma and space keep a
    // count such as 18 from matching.
    EXPECT_NE(run.output.find(", " + std::to_string(3 + unnamed) + " errors\n"), std::string::npos)
        << run.output;
}

TEST_F(CheckSounds, AFolderWithoutASoundTableIsAContentError) {
    // Takes away the directory that the constructor made, so the table is absent, not merely
    // empty.
    std::filesystem::remove_all(folder / "sounds");
    const CheckRun run = Check(folder);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.output.find("sounds/sounds.json: cannot be read"), std::string::npos) << run.output;
}

// A sound named by content or by the game's code that the table lacks would only be silence at
// play: each such name is one error, where it is first used.
TEST_F(CheckSounds, EverySoundThatContentOrTheGameNamesIsInTheTable) {
    Write("sounds/sounds.json",
          R"({"sounds": {"win": {"file": "sounds/win.wav"}, "gate-open": {"file": "sounds/win.wav"}}})");
    // Both entries name this one file, so a single copy of a real sound gives each of them a file
    // to find.
    std::filesystem::copy_file(std::filesystem::path(SAWROOMS_CONTENT_DIR) / "sounds/win.wav",
                               folder / "sounds/win.wav");
    std::filesystem::create_directories(folder / "levels");
    std::filesystem::create_directories(folder / "mech");
    Write("levels/one.json", R"({"asset": "Quarnel.Leveling.Biome", "fields": {"music": "music-nowhere"}})");
    Write("levels/two.json", R"({"asset": "Quarnel.Leveling.Biome", "fields": {"music": "gate-open"}})");
    // The component sits on a child object, so the error has to give the path Door/Leaf. The same
    // text goes into a.json and b.json to show that a name used twice is reported for the first
    // file alone.
    const std::string door = R"({"name": "Door", "children": [{"name": "Leaf", "components": [
        {"type": "GameplayMisc.InterLevelDoor", "fields": {"sound": "creak"}}]}]})";
    Write("mech/a.json", door);
    Write("mech/b.json", door);
    const CheckRun run = Check(folder);
    EXPECT_EQ(run.exitCode, 1) << run.output;
    // Counts the places where the text occurs, because a plain find could not tell one report from
    // two.
    const auto count = [&](const std::string& text) {
        std::size_t n = 0;
        for (std::size_t at = run.output.find(text); at != std::string::npos;
             at = run.output.find(text, at + 1))
            ++n;
        return n;
    };
    EXPECT_EQ(
        count("levels/one.json: field 'Biome.music': no sound named \"music-nowhere\" in sounds/sounds.json"),
        1u)
        << run.output;
    EXPECT_EQ(
        count("mech/a.json: object 'Door/Leaf', field 'InterLevelDoor.sound': no sound named \"creak\""), 1u)
        << run.output;
    EXPECT_EQ(count("\"creak\""), 1u) << "once, where first used:\n" << run.output;
    EXPECT_EQ(count("gate-open\""), 0u) << "a name the table has:\n" << run.output;
    // The game's own names: this table has "win" and none of the others.
    EXPECT_EQ(count("sounds/sounds.json: field 'sounds': no sound named \"death\""), 1u) << run.output;
    EXPECT_EQ(count("no sound named \"win\""), 0u) << run.output;
}

}  // namespace
