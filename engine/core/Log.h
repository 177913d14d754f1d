#pragma once
// The engine's log: three levels to standard error (from a lowest level on), every line to a log file
// when one is open, and a capture sink for tests.
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Warning, Error };

struct LogEntry {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text) { Write(LogLevel::Info, text); }
    static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
    static void Error(std::string_view text) { Write(LogLevel::Error, text); }
    static void Write(LogLevel level, std::string_view text);

    // While any capture is alive, lines still go to standard error unless echo is turned off.
    static void SetEcho(bool echo);
    // Lines below this level stay off standard error (they still reach the file and the captures).
    static void SetConsoleLevel(LogLevel lowest);
    // Every line from now on is appended to this file, which is emptied first; false (and a warning)
    // when it cannot be opened. CloseFile ends it.
    static bool OpenFile(const std::filesystem::path& path);
    static void CloseFile();
};

// Collects every line written while it lives (thread-safe; worker threads may log).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<LogEntry> Entries() const;
    // True if some line at the level (any level when none is given) contains the text.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    int Count(std::string_view text) const;
    void Clear();

private:
    friend class Log;
    void Add(LogLevel level, std::string_view text);
    mutable std::mutex mutex;
    std::vector<LogEntry> entries;
};

}  // namespace engine
