// The key-value store's file as a damaged disk or a hostile hand may leave it: loading never
// crashes, whatever loads is saved again, and what was saved reads back the same.
#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/core/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::QuietLog quiet;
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
