#pragma once
// Where the app tests find the shipped content/: under SAWROOMS_SOURCE_DIR (ctest sets it), or
// under the folder the test runs in.
#include <cstdlib>
#include <filesystem>

namespace app_testing {

inline std::filesystem::path ContentFolder() {
    const char* source = std::getenv("SAWROOMS_SOURCE_DIR");
    return std::filesystem::path(source ? source : ".") / "content";
}

}  // namespace app_testing
