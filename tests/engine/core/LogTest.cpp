/*
 * Checks where log lines go: to stderr from a chosen level on, and to an optional file whatever
 * their level. The logger's file and console level are shared by the whole process, so the fixture
 * restores them after each test.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace engine {
namespace {

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogOutputs : public ::testing::Test {
protected:
    void TearDown() override {
        // Closed before the file is removed, so that later tests do not go on writing to it.
        Log::CloseFile();
        Log::SetConsoleLevel(LogLevel::Info);
        std::filesystem::remove(file);
    }
    // The process id keeps test processes running at the same time from sharing a file.
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("sawrooms-log-" + std::to_string(::getpid()) + ".log");
};

TEST_F(LogOutputs, TheConsoleShowsFromItsLevelOnAndTheFileTakesEveryLineUnchanged) {
    ASSERT_TRUE(Log::OpenFile(file));
    Log::SetConsoleLevel(LogLevel::Warning);
    ::testing::internal::CaptureStderr();
    // The line break and braces must come out literally: the message is not treated as a format
    // string.
    Log::Info("Saving Player: \n{}");
    Log::Warning("No item with id 7");
    Log::Error("Error! Level is already loading.");
    const std::string console = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(console, "[warning] No item with id 7\n[error] Error! Level is already loading.\n");
    EXPECT_EQ(ReadAll(file),
              "[info] Saving Player: \n{}\n[warning] No item with id 7\n[error] Error! Level is already loading.\n");
}

TEST_F(LogOutputs, AtInformationLevelTheConsoleShowsEverything) {
    Log::SetConsoleLevel(LogLevel::Info);
    ::testing::internal::CaptureStderr();
    Log::Info(" ability added");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "[info]  ability added\n");
}

TEST_F(LogOutputs, AFileThatCannotBeOpenedIsAWarningAndTheConsoleGoesOn) {
    LogCapture capture;
    // Opening fails because the parent folder does not exist.
    EXPECT_FALSE(Log::OpenFile(file.parent_path() / "no-such-folder-here" / "x.log"));
    EXPECT_TRUE(capture.Contains(LogLevel::Warning, "could not be opened"));
}

}  // namespace
}  // namespace engine
