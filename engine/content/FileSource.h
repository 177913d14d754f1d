#pragma once
// Where content files come from: a folder on disk (the game, the checker) or memory (tests, tools).
// Paths are relative to the content folder and use '/'.
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class FileSource {
public:
    virtual ~FileSource() = default;
    // The file's bytes, or none if there is no such file.
    virtual std::optional<std::string> Read(std::string_view path) const = 0;
    // Every file, sorted by path.
    virtual std::vector<std::string> List() const = 0;
};

class DirectoryFiles final : public FileSource {
public:
    explicit DirectoryFiles(std::filesystem::path root) : root(std::move(root)) {}
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List() const override;
    const std::filesystem::path& Root() const { return root; }

private:
    std::filesystem::path root;
};

class MemoryFiles final : public FileSource {
public:
    MemoryFiles() = default;
    MemoryFiles(std::initializer_list<std::pair<const std::string, std::string>> files) : files(files) {}
    void Add(std::string path, std::string text) { files[std::move(path)] = std::move(text); }
    std::optional<std::string> Read(std::string_view path) const override;
    std::vector<std::string> List() const override;

private:
    std::map<std::string, std::string, std::less<>> files;
};

}  // namespace engine
