/*
 * Serves content files by relative path, either from a directory on disk or from texts held in
 * memory, with a missing file reported as an empty optional.
 */
#include "engine/content/FileSource.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace engine {

std::optional<std::string> DirectoryFiles::Read(std::string_view path) const {
    // Binary mode keeps the bytes as stored, without newline translation. An empty file gives an
    // empty string, distinct from none.
    std::ifstream in(root / std::filesystem::path(std::string(path)), std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

std::vector<std::string> DirectoryFiles::List() const {
    std::vector<std::string> paths;
    std::error_code error;
    // The error_code overloads report failures without throwing: a missing root gives an empty
    // list, and an error midway ends the walk with the paths found so far.
    for (std::filesystem::recursive_directory_iterator it(root, error), end; !error && it != end;
         it.increment(error))
        if (it->is_regular_file())
            paths.push_back(std::filesystem::relative(it->path(), root).generic_string());
    // Directory iteration order is unspecified, so sorting makes the result repeatable.
    std::sort(paths.begin(), paths.end());
    return paths;
}

std::optional<std::string> MemoryFiles::Read(std::string_view path) const {
    auto it = files.find(path);
    if (it == files.end()) return std::nullopt;
    return it->second;
}

std::vector<std::string> MemoryFiles::List() const {
    std::vector<std::string> paths;
    for (const auto& [path, text] : files) paths.push_back(path);
    return paths;
}

}  // namespace engine
