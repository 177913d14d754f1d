// One content file, read with every type of the game registered, as a designer's slip or a hostile
// file may have it: reading never crashes, and a failure always says which file.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "app/AllTypes.h"
#include "engine/content/Content.h"
#include "engine/content/FileSource.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::QuietLog quiet;
    auto files = std::make_shared<engine::MemoryFiles>();
    files->Add("fuzz.json", std::string(reinterpret_cast<const char*>(data), size));
    engine::Content content(files);
    app::RegisterAllTypes(content.types);
    content.assets.SetLogErrors(false);
    const engine::AssetStore::Result result = content.assets.LoadAny("fuzz.json");
    FUZZ_CHECK(result.asset || !result.errors->empty());
    for (const engine::ContentError& error : *result.errors) FUZZ_CHECK(!error.file.empty());
    return 0;
}
