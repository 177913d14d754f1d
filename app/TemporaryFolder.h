#pragma once
// A data folder of its own for one run (a replay, a designer's --level run), removed afterwards.
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <system_error>

namespace app {

class TemporaryFolder {
public:
    explicit TemporaryFolder(const std::string& purpose = "replay") {
        static std::atomic<int> runs{0};
        path = std::filesystem::temp_directory_path() /
               ("sawrooms-" + purpose + "-" + std::to_string(::getpid()) + "-" + std::to_string(++runs));
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    std::filesystem::path path;
};

}  // namespace app
