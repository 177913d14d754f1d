// sawrooms-check [DIR]: loads every content file under DIR (default: content/) with every module's
// types registered, prints every error of every file and whatever would stop the game from starting
// on the folder, and exits 1 when there is one.
#include <cstdio>
#include <filesystem>
#include <string>

#include "app/ContentCheckRun.h"

namespace {

std::filesystem::path DefaultFolder() {
    if (std::filesystem::is_directory("content")) return "content";
    return SAWROOMS_CONTENT_DIR;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string first = argc > 1 ? argv[1] : "";
    if (argc > 2 || first == "-h" || first == "--help") {
        std::fputs(
            "usage: sawrooms-check [DIR]\n"
            "Loads every content file under DIR (default: content/), prints every error, and exits 1\n"
            "when there is one.\n",
            argc > 2 ? stderr : stdout);
        return argc > 2 ? 2 : 0;
    }
    const std::filesystem::path folder = argc > 1 ? std::filesystem::path(first) : DefaultFolder();
    if (!std::filesystem::is_directory(folder)) {
        std::fprintf(stderr, "sawrooms-check: '%s' is not a folder\n", folder.string().c_str());
        return 1;
    }

    const engine::CheckReport report = app::CheckGameContent(folder);
    for (const engine::ContentError& error : report.errors) std::printf("%s\n", error.ToString().c_str());
    std::printf("%d files checked in %s, %zu error%s\n", report.filesChecked, folder.string().c_str(),
                report.errors.size(), report.errors.size() == 1 ? "" : "s");
    return report.errors.empty() ? 0 : 1;
}
