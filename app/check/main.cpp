// sawrooms-check [DIR]: loads every content file under DIR (default: content/) with every module's
// types registered, prints every error of every file and whatever would stop the game from starting
// on the folder, and exits 1 when there is one.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/ContentCheckRun.h"
#include "engine/audio/SoundFile.h"
#include "engine/audio/SoundTable.h"

namespace {

// The sound table and every file it names; each problem as one line naming the file and the field.
std::vector<std::string> CheckSounds(const std::filesystem::path& folder) {
    engine::SoundTable table = engine::SoundTable::Load(folder);
    for (const engine::SoundEntry& sound : table.entries) {
        const std::string problem = engine::CheckSoundFile(folder / sound.file);
        if (!problem.empty())
            table.errors.push_back(std::string(engine::SoundTable::FileName) + ": sounds." + sound.name + ".file: " +
                                   sound.file + ": " + problem);
    }
    return table.errors;
}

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
    const std::vector<std::string> soundErrors = CheckSounds(folder);
    for (const std::string& error : soundErrors) std::printf("%s\n", error.c_str());
    const std::size_t errors = report.errors.size() + soundErrors.size();
    std::printf("%d files checked in %s, %zu error%s\n", report.filesChecked + 1, folder.string().c_str(), errors,
                errors == 1 ? "" : "s");
    return errors == 0 ? 0 : 1;
}
