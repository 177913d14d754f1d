// The key-value store's file as a damaged disk or a hostile hand may leave it: loading never
// crashes, whatever loads is saved again, and what was saved reads back the same; the quick
// reader and printer agree with the JSON library.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/KeyValueStore.h"
#include "engine/core/StoreText.h"
#include "fuzz/FuzzSupport.h"

namespace {

// The store's quick reader and printer agree with the JSON library wherever they take a text.
void CheckQuickPathAgreesWithTheLibrary(std::string_view text) {
    const std::optional<engine::StoreValues> quick = engine::ReadPlainStoreText(text);
    if (!quick) return;
    const nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
    FUZZ_CHECK(!root.is_discarded() && root.is_object() && root.size() == quick->size());
    nlohmann::json printed = nlohmann::json::object();
    for (const auto& [key, value] : *quick) {
        FUZZ_CHECK(root.contains(key));
        if (const std::string* s = std::get_if<std::string>(&value)) {
            FUZZ_CHECK(root[key].is_string() && root[key].get<std::string>() == *s);
            printed[key] = *s;
        } else {
            FUZZ_CHECK(root[key].is_number_integer() && root[key].get<int64_t>() == std::get<int>(value));
            printed[key] = std::get<int>(value);
        }
    }
    const std::optional<std::string> ours = engine::PrintStoreText(*quick);
    FUZZ_CHECK(ours && *ours == printed.dump(2) + "\n");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::QuietLog quiet;
    CheckQuickPathAgreesWithTheLibrary(std::string_view(reinterpret_cast<const char*>(data), size));
    const std::filesystem::path folder = fuzzing::FreshScratch();
    std::ofstream(folder / "store.json", std::ios::binary)
        .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));

    std::string document;
    int level = 0;
    {
        engine::KeyValueStore store(folder);
        document = store.ReadString("p", "<none>");
        level = store.ReadInt("level", -7);
        store.WriteString("p", document + "x");
        store.WriteInt("fuzzed", 1);
        FUZZ_CHECK(store.Flush());
    }
    engine::KeyValueStore reopened(folder);
    FUZZ_CHECK(reopened.ReadString("p", "<none>") == document + "x");
    FUZZ_CHECK(reopened.ReadInt("level", -7) == level);
    FUZZ_CHECK(reopened.ReadInt("fuzzed") == 1);
    return 0;
}
