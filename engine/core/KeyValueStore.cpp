#include "engine/core/KeyValueStore.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <string_view>

#include "engine/core/JsonText.h"
#include "engine/core/Log.h"
#include "engine/core/StoreText.h"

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

// The text as valid UTF-8: each byte that is not part of a valid sequence becomes U+FFFD. A store
// that took the text as it is could never be written again (JSON text is UTF-8).
std::string ValidUtf8(std::string text, bool& changed) {
    changed = !IsValidUtf8(text);
    if (!changed) return text;
    const nlohmann::json value = std::move(text);
    return nlohmann::json::parse(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace))
        .get<std::string>();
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
    std::string text;
    if (in.is_open()) {
        in.seekg(0, std::ios::end);
        const std::streamoff size = in.tellg();
        in.seekg(0, std::ios::beg);
        if (size > 0) {
            text.resize(static_cast<std::size_t>(size));
            in.read(text.data(), size);
            text.resize(static_cast<std::size_t>(in.gcount()));
        }
    }
    if (!in.is_open() || in.bad()) return KeepAside("it could not be read");

    // The file as the store writes it is read in one quick pass; anything else goes to the JSON
    // library, which says what is wrong with it or which values to drop.
    if (std::optional<StoreValues> plain = ReadPlainStoreText(text)) {
        values = std::move(*plain);
        return;
    }
    std::string problem;
    const std::optional<nlohmann::json> root = ParseJsonText<nlohmann::json>(text, problem);
    if (!root) return KeepAside("it is not valid JSON: " + problem);
    if (!root->is_object()) return KeepAside("its root is not an object");
    StoreValues loaded;
    std::vector<std::string> dropped;
    for (const auto& [key, value] : root->items()) {
        if (value.is_string())
            loaded[key] = value.get<std::string>();
        else if (FitsInt(value))
            loaded[key] = value.get<int>();
        else
            dropped.push_back(key);
    }
    values = std::move(loaded);
    // One odd value must not cost the others: they load, and the file as it was is kept beside.
    if (!dropped.empty()) DropOddValues(dropped);
}

void KeyValueStore::DropOddValues(const std::vector<std::string>& keys) {
    std::error_code error;
    const fs::path copy = FreeAsidePath();
    fs::copy_file(filePath, copy, error);
    if (error) {
        mustNotOverwrite = true;
        Log::Error("Key-value store " + Quoted(filePath) + " holds values it cannot use and could not be copied to " +
                   Quoted(copy) + ": " + error.message() + "; nothing will be saved");
    }
    for (const std::string& key : keys)
        Log::Warning("Key-value store " + Quoted(filePath) + ": the value of '" + key +
                     "' is neither a string nor a 32-bit integer; dropped it" +
                     (error ? std::string() : ", the file as it was is kept as " + Quoted(copy)));
    dirty = !error;  // the next flush writes the store without them, so they are warned about once
}

fs::path KeyValueStore::FreeAsidePath() const {
    std::error_code error;
    fs::path aside;
    for (int n = 1;; ++n) {
        aside = filePath;
        aside += ".damaged-" + std::to_string(n);
        if (!fs::exists(fs::symlink_status(aside, error))) return aside;
    }
}

void KeyValueStore::KeepAside(const std::string& reason) {
    std::error_code error;
    const fs::path aside = FreeAsidePath();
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
    bool changed = false;
    std::string text = ValidUtf8(std::move(value), changed);
    if (changed)
        Log::Warning("Key-value store: the text for '" + key +
                     "' is not valid UTF-8; stored it with its invalid bytes replaced");
    Set(key, std::move(text));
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

    // Texts are valid UTF-8 by now (WriteString sees to it); a key that is not cannot be printed.
    const std::optional<std::string> printed = PrintStoreText(values);
    if (!printed) {
        Log::Error(failure + "a key is not valid UTF-8");
        return false;
    }
    const std::string& text = *printed;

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
