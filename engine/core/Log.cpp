/*
 * Sends each line to the live captures, to standard error and to an open log file, in that order.
 * One mutex guards the list of captures, the settings and the file, so lines from several threads
 * do not mix. Captures join that list when constructed and leave it when destroyed; each guards
 * its entries with a mutex of its own, which Write takes second.
 */
#include "engine/core/Log.h"

#include <algorithm>
#include <cstdio>

namespace engine {

namespace {
std::mutex sinksMutex;
std::vector<LogCapture*> sinks;
bool echo = true;
LogLevel consoleLevel = LogLevel::Info;
std::FILE* file = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(sinksMutex);
    for (LogCapture* sink : sinks) sink->Add(level, text);
    // Turning echo off silences standard error only while a capture is alive; with none, lines
    // from consoleLevel up are still printed.
    if ((echo || sinks.empty()) && level >= consoleLevel)
        std::fprintf(stderr, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
    if (file) {
        std::fprintf(file, "%s%.*s\n", Prefix(level), static_cast<int>(text.size()), text.data());
        std::fflush(file);  // a crash keeps what came before it
    }
}

void Log::SetConsoleLevel(LogLevel lowest) {
    std::lock_guard lock(sinksMutex);
    consoleLevel = lowest;
}

bool Log::OpenFile(const std::filesystem::path& path) {
    CloseFile();
    std::FILE* opened = std::fopen(path.string().c_str(), "w");
    if (!opened) {
        // Warning locks sinksMutex through Write, and that mutex is not recursive, so the lock
        // below must come after this call.
        Warning("The log file " + path.string() + " could not be opened; the log goes to the console only");
        return false;
    }
    std::lock_guard lock(sinksMutex);
    file = opened;
    return true;
}

void Log::CloseFile() {
    std::lock_guard lock(sinksMutex);
    if (file) std::fclose(file);
    file = nullptr;
}

void Log::SetEcho(bool value) {
    std::lock_guard lock(sinksMutex);
    echo = value;
}

LogCapture::LogCapture() {
    std::lock_guard lock(sinksMutex);
    sinks.push_back(this);
}

LogCapture::~LogCapture() {
    // Waits for a Write under way, which may be calling Add on this capture.
    std::lock_guard lock(sinksMutex);
    sinks.erase(std::remove(sinks.begin(), sinks.end(), this), sinks.end());
}

void LogCapture::Add(LogLevel level, std::string_view text) {
    std::lock_guard lock(mutex);
    entries.push_back({level, std::string(text)});
}

std::vector<LogEntry> LogCapture::Entries() const {
    std::lock_guard lock(mutex);
    return entries;
}

bool LogCapture::Contains(std::string_view text) const { return Count(text) > 0; }

bool LogCapture::Contains(LogLevel level, std::string_view text) const {
    std::lock_guard lock(mutex);
    return std::any_of(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.level == level && e.text.find(text) != std::string::npos;
    });
}

// Counts lines, not occurrences: a line holding the text twice adds 1, and an empty text matches
// every line.
int LogCapture::Count(std::string_view text) const {
    std::lock_guard lock(mutex);
    return static_cast<int>(std::count_if(entries.begin(), entries.end(), [&](const LogEntry& e) {
        return e.text.find(text) != std::string::npos;
    }));
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex);
    entries.clear();
}

}  // namespace engine
