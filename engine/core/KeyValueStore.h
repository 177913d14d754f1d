#pragma once
// String and integer values under string keys, kept in one JSON file in a folder.
// Writes are crash-safe: a flush never leaves a half-written store behind.
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/StoreText.h"

namespace engine {

class KeyValueStore {
public:
    // Loads the store at construction (creating the folder if missing). An unreadable store file is
    // kept aside under a new name, with a warning, and the store starts empty. A readable file with
    // a few values the store does not hold (a fraction, null, true, an integer beyond 32 bits, a list)
    // loads every other key; those are dropped with a warning naming each, and a copy of the file as
    // it was is kept aside.
    explicit KeyValueStore(std::filesystem::path folder, std::string fileName = "store.json");
    ~KeyValueStore();  // flushes if anything changed
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    bool Contains(const std::string& key) const;
    // A key holding the other type reads as the default.
    int ReadInt(const std::string& key, int defaultValue = 0) const;
    void WriteInt(const std::string& key, int value);
    std::string ReadString(const std::string& key, const std::string& defaultValue = "") const;
    // Text that is not valid UTF-8 is stored with its invalid bytes replaced by U+FFFD (with a
    // warning), so that whatever the store accepts it can also write.
    void WriteString(const std::string& key, std::string value);
    void Remove(const std::string& key);
    void Clear();

    // Writes the store if something changed since the last write. On failure logs an error, returns
    // false and keeps everything in memory (a later flush tries again).
    bool Flush();
    // Called after each write of the file has landed: a host whose files live in memory (a browser)
    // copies them to lasting storage then.
    void SetAfterWrite(std::function<void()> callback) { afterWrite = std::move(callback); }

    const std::filesystem::path& FilePath() const { return filePath; }
    // The temporary file a flush writes before renaming it over the store.
    std::filesystem::path TemporaryPath() const;

    // The data folder: the setting (from --data-dir) if not empty, else $SAWROOMS_DATA_DIR if set and
    // not empty, else the platform's default.
    static std::filesystem::path ResolveFolder(const std::string& setting,
                                               const std::filesystem::path& platformDefault);

private:
    using Value = StoreValue;

    void Load();
    void Set(const std::string& key, Value value);
    void KeepAside(const std::string& reason);
    void DropOddValues(const std::vector<std::string>& keys);
    std::filesystem::path FreeAsidePath() const;

    std::filesystem::path folder;
    std::filesystem::path filePath;
    StoreValues values;
    bool dirty = false;
    // Set when an unreadable store file could not be moved aside, so a flush must not replace it.
    bool mustNotOverwrite = false;
    std::function<void()> afterWrite;
};

}  // namespace engine
