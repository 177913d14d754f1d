// `sawrooms --replay FILE --headless` as a player or CI runs it: the lines it prints and its exit
// status for a winning replay, a replay whose expectation fails, and files that are no replays.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

// Runs the built game as a child process through the shell and judges it from outside, by its exit
// status, its captured streams and the files it leaves. The fixture gives a test a scratch folder;
// Write() puts input files there, and Game() sends both output streams to files in it and reads
// them back into a Result. The last two tests build their own command lines but capture into the
// same folder.
struct Result {
    int status = -1;
    std::string out;  // stdout
    std::string err;  // stderr
};

class ReplayCommand : public ::testing::Test {
protected:
    // The process id keeps test processes running side by side apart. Tests within one process
    // share the name, so each relies on the destructor of the one before to start with an empty
    // folder.
    ReplayCommand() : folder(std::filesystem::temp_directory_path() / ("sawrooms-replaycmd-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(folder);
    }
    ~ReplayCommand() override { std::filesystem::remove_all(folder); }

    // A file that cannot be opened reads as an empty string, because the stream iterator is then
    // at its end from the start.
    static std::string Read(const std::filesystem::path& file) {
        std::ifstream in(file);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Both arguments are pasted into the command as they are: `environment` must end with a space,
    // as in "SDL_VIDEODRIVER=offscreen ", and paths inside `args` need their own single quotes.
    // Each call overwrites the files of the previous one, but the returned Result holds its own
    // copies.
    Result Game(const std::string& args, const std::string& environment = "") {
        const std::string command = environment + "'" + SAWROOMS_GAME + "' " + args + " >'" + (folder / "out").string() +
                                    "' 2>'" + (folder / "err").string() + "'";
        const int raw = std::system(command.c_str());
        Result r;
        // std::system returns a wait status, not the exit code, so it is unpacked before it is
        // compared; -1 marks a command that did not exit normally.
        r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        r.out = Read(folder / "out");
        r.err = Read(folder / "err");
        return r;
    }
    // The temporary stream closes at the end of its statement, so the text is on disk before the
    // path is returned. A name with a folder in it needs that folder created first.
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        std::ofstream(folder / name) << text;
        return folder / name;
    }
    // Without SAWROOMS_SOURCE_DIR the path is relative to the working directory, which must then
    // be the one that holds content/.
    static std::string Room0() {
        const char* source = std::getenv("SAWROOMS_SOURCE_DIR");
        return (std::filesystem::path(source ? source : ".") / "content" / "rooms" / "room-00.replay.json").string();
    }

    std::filesystem::path folder;
};

TEST_F(ReplayCommand, TheShippedReplayPrintsItsWinAndSucceeds) {
    const Result r = Game("--replay '" + Room0() + "' --headless");
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "won Level 1\n");
}

// A picture of a replay part-way (how a dark room is seen after its lights go out): the frame is
// written, and the results the replay did not reach by then are no failure.
TEST_F(ReplayCommand, APictureOfAReplayPartWayIsWrittenWithoutItsResults) {
    const std::filesystem::path picture = folder / "frame.png";
    // There is no --headless here because a picture needs a drawn frame; SDL's offscreen driver
    // does without a display.
    const Result r = Game("--replay '" + Room0() + "' --frames 120 --screenshot '" + picture.string() + "'", "SDL_VIDEODRIVER=offscreen ");
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "") << "the room is not won by frame 120";
    ASSERT_TRUE(std::filesystem::exists(picture));
    // A file that was only just begun would exist too, so its size is checked as well.
    EXPECT_GT(std::filesystem::file_size(picture), 1000u);
}

TEST_F(ReplayCommand, AnExpectationThatDoesNotComeTrueFails) {
    // The single entry stands for 120 frames of about 1/60 s, two seconds of stick held one way,
    // which ends short of the win.
    const std::filesystem::path file = Write("short.replay.json", R"({"format": "sawrooms-replay", "version": 1,
        "levelIndex": 0, "seed": 1, "expected": ["won Level 1"], "frames": [{"dt": 0.016666668, "v": 1, "n": 120}]})");
    const Result r = Game("--replay '" + file.string() + "' --headless");
    // Status 1 means the replay loaded and ran but missed its expectation; a file that cannot be
    // loaded gives 2.
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_NE(r.err.find("sawrooms: replay " + file.string() +
                         " failed: the replay ended before \"won Level 1\" (room result 1 of 1)"),
              std::string::npos)
        << r.err;
}

TEST_F(ReplayCommand, AFileThatIsNoReplayIsRefusedWithItsFieldAndStatus2) {
    const std::filesystem::path file = Write("room.replay.json", R"({"format": "sawrooms-replay", "version": 1,
        "levelIndex": "first", "seed": 1, "expected": [], "frames": [{"dt": 0.02}]})");
    const Result r = Game("--replay '" + file.string() + "' --headless");
    EXPECT_EQ(r.status, 2);
    // The whole of stderr is compared, so any extra line printed there breaks this test.
    EXPECT_EQ(r.err, "sawrooms: " + file.string() + ": levelIndex: must be a whole number\n");
    const Result missing = Game("--replay '" + (folder / "none.replay.json").string() + "' --headless");
    EXPECT_EQ(missing.status, 2);
    EXPECT_EQ(missing.err, "sawrooms: " + (folder / "none.replay.json").string() + ": cannot be read\n");
}

TEST_F(ReplayCommand, ARecordingOfHeadlessPlayReplaysToTheSameResults) {
    const std::string file = (folder / "idle.replay.json").string();
    // The data folder lies inside the scratch folder, so the recording starts without a save and
    // is cleaned up with the rest.
    const Result recorded = Game("--record '" + file + "' --headless --frames 100 --data-dir '" +
                                 (folder / "data").string() + "'");
    ASSERT_EQ(recorded.status, 0) << recorded.err;
    const Result replayed = Game("--replay '" + file + "' --headless");
    EXPECT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.out, "") << "an idle run ends no room";
    EXPECT_NE(Read(file).find("\"n\":100"), std::string::npos) << "100 still frames in one entry";
}

// The game's own command: --level starts at a room over a save of its own, and the console keeps to
// warnings and errors while the information lines go to the data folder's log file.
TEST_F(ReplayCommand, ALevelRunLeavesThePlayersSaveAsItWasAndLogsIntoTheDataFolder) {
    const std::filesystem::path data = folder / "data";
    std::filesystem::create_directories(data);
    // The value of "p" is itself a JSON document stored as a string, hence the doubled escaping.
    // The test compares the file byte for byte, so even a rewrite with other spacing would show.
    const std::string save = "{\n  \"p\": \"{\\\"cl\\\":1,\\\"gl\\\":2}\"\n}\n";
    Write("data/store.json", save);
    const std::string env = "SAWROOMS_DATA_DIR='" + data.string() + "' ";
    const int raw = std::system((env + "'" + SAWROOMS_GAME + "' --headless --frames 90 --level 3 >'" +
                                 (folder / "out").string() + "' 2>'" + (folder / "err").string() + "'")
                                    .c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0) << Read(folder / "err");
    EXPECT_EQ(Read(data / "store.json"), save) << "the player's save is untouched";
    EXPECT_EQ(Read(folder / "err").find("[info]"), std::string::npos) << "no information lines on the console";
    const std::string log = Read(data / "sawrooms.log");
    EXPECT_NE(log.find("[info] Loading player: "), std::string::npos) << log;
    EXPECT_NE(log.find("Ran 90 frames headless"), std::string::npos) << log;
}

TEST_F(ReplayCommand, VerboseShowsTheInformationLinesOnTheConsole) {
    const std::string env = "SAWROOMS_DATA_DIR='" + (folder / "data").string() + "' ";
    // Only stderr is kept, since that is where the console's log lines are looked for.
    const int raw = std::system((env + "'" + SAWROOMS_GAME + "' --headless --frames 5 --verbose >/dev/null 2>'" +
                                 (folder / "err").string() + "'")
                                    .c_str());
    EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 0);
    EXPECT_NE(Read(folder / "err").find("[info] Ran 5 frames headless"), std::string::npos);
}

}  // namespace
