// A recording of play as anyone might have edited it: reading never crashes, and a recording that
// reads writes out and reads back to the same frames and expectations.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "app/Replay.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const fuzzing::QuietLog quiet;
    std::string error;
    const auto replay =
        app::ReplayFromText(std::string_view(reinterpret_cast<const char*>(data), size), "fuzz.replay.json", error);
    FUZZ_CHECK(replay.has_value() == error.empty());
    if (!replay) return 0;
    const auto again = app::ReplayFromJson(app::ReplayToJson(*replay), "again", error);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->levelIndex == replay->levelIndex);
    FUZZ_CHECK(again->seed == replay->seed);
    FUZZ_CHECK(again->expected == replay->expected);
    FUZZ_CHECK(again->FrameCount() == replay->FrameCount());
    return 0;
}
