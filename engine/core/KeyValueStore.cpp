#include "engine/core/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

bool FitsInt(const nlohmann::json& value) {
    if (value.is_number_unsigned())
        return value.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    if (!value.is_number_integer()) return false;
    const auto number = value.get<int64_t>();
    return number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
}

std::string Quoted(const fs::path& path) {
    // Appended piece by piece: g++ 12 warns falsely (-Wrestrict) about "'" + string in Release.
    std::string quoted = "'";
    quoted += path.string();
    quoted += '\'';
    return quoted;
}

// Writes all of text to path and syncs it to the disk; on failure returns the reason.
std::string WriteAndSync(const fs::path& path, const std::string& text) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return std::strerror(errno);
    std::string error;
    size_t written = 0;
    while (error.empty() && written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n >= 0)
            written += static_cast<size_t>(n);
        else if (errno != EINTR)
            error = std::strerror(errno);
    }
    if (error.empty() && ::fsync(fd) != 0) error = std::strerror(errno);
    if (::close(fd) != 0 && error.empty()) error = std::strerror(errno);
    return error;
}

// Makes a rename inside the folder durable. Some file systems cannot sync a folder; the rename
// itself has happened by then, so a failure here is not worth reporting.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

KeyValueStore::KeyValueStore(fs::path folderPath, std::string fileName)
    : folder(std::move(folderPath)), filePath(folder / fileName) {
    std::error_code error;
    fs::create_directories(folder, error);
    if (error) Log::Error("Could not create the data folder " + Quoted(folder) + ": " + error.message());
    Load();
}

KeyValueStore::~KeyValueStore() {
    if (dirty) Flush();
}

fs::path KeyValueStore::TemporaryPath() const {
    fs::path path = filePath;
    path += ".tmp";
    return path;
}

void KeyValueStore::Load() {
    // A temporary file is only ever left by a flush that did not finish; the store beside it is intact.
    std::error_code error;
    fs::remove(TemporaryPath(), error);

    if (!fs::exists(filePath, error)) return;
    std::ifstream in(filePath, std::ios::binary);
    std::stringstream text;
    if (in.is_open()) text << in.rdbuf();
    if (!in.is_open() || in.bad()) return KeepAside("it could not be read");

    const nlohmann::json root = nlohmann::json::parse(text.str(), nullptr, false);
    if (root.is_discarded()) return KeepAside("it is not valid JSON");
    if (!root.is_object()) return KeepAside("its root is not an object");
    std::map<std::string, Value> loaded;
    for (const auto& [key, value] : root.items()) {
        if (value.is_string()) {
            loaded[key] = value.get<std::string>();
        } else if (FitsInt(value)) {
            loaded[key] = value.get<int>();
        } else {
            return KeepAside("the value of '" + key + "' is neither a string nor an integer");
        }
    }
    values = std::move(loaded);
}

void KeyValueStore::KeepAside(const std::string& reason) {
    std::error_code error;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = filePath;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, error))) break;
    }
    fs::rename(filePath, aside, error);
    if (error) {
        // Keep the file where it is rather than lose it to the next flush.
        mustNotOverwrite = true;
        Log::Error("Key-value store " + Quoted(filePath) + " cannot be used (" + reason +
                   ") and could not be kept aside as " + Quoted(aside) + ": " + error.message() +
                   "; nothing will be saved");
        return;
    }
    Log::Warning("Key-value store " + Quoted(filePath) + " cannot be used (" + reason + "); kept it as " +
                 Quoted(aside) + " and starting from defaults");
}

bool KeyValueStore::Contains(const std::string& key) const {
    return values.count(key) != 0;
}

int KeyValueStore::ReadInt(const std::string& key, int defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

std::string KeyValueStore::ReadString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values.find(key);
    if (found == values.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

void KeyValueStore::WriteInt(const std::string& key, int value) {
    Set(key, value);
}

void KeyValueStore::WriteString(const std::string& key, std::string value) {
    Set(key, std::move(value));
}

void KeyValueStore::Set(const std::string& key, Value value) {
    auto [slot, inserted] = values.try_emplace(key, value);
    if (!inserted) {
        if (slot->second == value) return;
        slot->second = std::move(value);
    }
    dirty = true;
}

void KeyValueStore::Remove(const std::string& key) {
    if (values.erase(key) != 0) dirty = true;
}

void KeyValueStore::Clear() {
    if (values.empty()) return;
    values.clear();
    dirty = true;
}

bool KeyValueStore::Flush() {
    if (!dirty) return true;
    const std::string failure = "Could not save key-value store " + Quoted(filePath) + ": ";
    if (mustNotOverwrite) {
        Log::Error(failure + "the unreadable file there was not kept aside");
        return false;
    }

    nlohmann::json root = nlohmann::json::object();
    for (const auto& [key, value] : values)
        std::visit([&root, &name = key](const auto& v) { root[name] = v; }, value);
    std::string text;
    try {
        text = root.dump(2) + "\n";
    } catch (const nlohmann::json::exception& e) {  // a string that is not UTF-8
        Log::Error(failure + e.what());
        return false;
    }

    std::error_code error;
    fs::create_directories(folder, error);
    const fs::path temporary = TemporaryPath();
    const std::string writeError = WriteAndSync(temporary, text);
    if (!writeError.empty()) {
        fs::remove(temporary, error);
        Log::Error(failure + "writing " + Quoted(temporary) + " failed: " + writeError);
        return false;
    }
    fs::rename(temporary, filePath, error);
    if (error) {
        Log::Error(failure + "renaming " + Quoted(temporary) + " failed: " + error.message());
        fs::remove(temporary, error);
        return false;
    }
    SyncFolder(folder);
    dirty = false;
    if (afterWrite) afterWrite();
    return true;
}

fs::path KeyValueStore::ResolveFolder(const std::string& setting, const fs::path& platformDefault) {
    if (!setting.empty()) return setting;
    const char* environment = std::getenv("SAWROOMS_DATA_DIR");
    if (environment != nullptr && *environment != '\0') return environment;
    return platformDefault;
}

}  // namespace engine
