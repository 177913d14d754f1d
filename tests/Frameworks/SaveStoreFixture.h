#pragma once
// A key-value store in a fresh temporary folder of its own, which a test can close and open again as
// a restart of the game would, and the captured log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "engine/core/Log.h"

namespace frameworks_testing {

class SaveStoreFixture : public ::testing::Test {
protected:
    // Made here rather than in SetUp, so that members of derived fixtures can refer to the store.
    SaveStoreFixture() : folder(MakeFolder()), storage(std::make_unique<engine::KeyValueStore>(folder)) {}
    ~SaveStoreFixture() override {
        storage.reset();
        std::filesystem::remove_all(folder);
    }

    // Closes the store (as quitting the game does) and opens it again from disk. Whatever referred to
    // the old store must not be used afterwards.
    void Restart() {
        storage.reset();
        storage = std::make_unique<engine::KeyValueStore>(folder);
    }

    std::string StoredDocument() const { return storage->ReadString("p", "<none>"); }

    static std::filesystem::path MakeFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "sawrooms-save-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
        return pattern;
    }

    std::filesystem::path folder;
    std::unique_ptr<engine::KeyValueStore> storage;
    engine::LogCapture log;
};

}  // namespace frameworks_testing
