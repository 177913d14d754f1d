#pragma once
// What every harness shares: a quiet log (captured and dropped after each input, so a long run
// neither floods the terminal nor grows), a scratch folder of the process's own, and a check that
// stops the run at once when a promise of the code under test is broken.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/core/Log.h"

namespace fuzzing {

class QuietLog {
public:
    QuietLog() { engine::Log::SetEcho(false); }
    ~QuietLog() {
        capture.Clear();
        engine::Log::SetEcho(true);
    }

private:
    engine::LogCapture capture;
};

// A folder of the process's own, emptied for each input: in memory where the system offers a
// folder there (the store syncs every write to the disk, which would be most of the time spent).
inline const std::filesystem::path& ScratchFolder() {
    static const std::filesystem::path folder = [] {
        std::error_code ignored;
        const std::filesystem::path base = std::filesystem::is_directory("/dev/shm", ignored)
                                               ? std::filesystem::path("/dev/shm")
                                               : std::filesystem::temp_directory_path();
        std::string pattern = (base / "sawrooms-fuzz-XXXXXX").string();
        if (!mkdtemp(pattern.data())) std::abort();
        std::atexit([] {
            std::error_code ignored;
            std::filesystem::remove_all(ScratchFolder(), ignored);
        });
        return std::filesystem::path(pattern);
    }();
    return folder;
}

inline std::filesystem::path FreshScratch() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(ScratchFolder(), ignored))
        std::filesystem::remove_all(entry.path(), ignored);
    return ScratchFolder();
}

// A broken promise is a finding: say which and stop (the fuzzer keeps the input).
#define FUZZ_CHECK(condition)                                                                  \
    do {                                                                                       \
        if (!(condition)) {                                                                    \
            std::fprintf(stderr, "fuzz check failed: %s (%s:%d)\n", #condition, __FILE__, __LINE__); \
            std::abort();                                                                      \
        }                                                                                      \
    } while (false)

}  // namespace fuzzing
