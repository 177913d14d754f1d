#pragma once
// A recording of play: the room it starts from, the random seed, the input of every frame and the
// room results it is expected to produce. Kept as JSON in files ending in ".replay.json".
//
//   {"format": "sawrooms-replay", "version": 1,
//    "levelIndex": 0,            the level counter the run starts at ("cl" in the save)
//    "shownLevel": 1,            optional: the number the caption shows ("gl"; default levelIndex + 1)
//    "seed": 1517801485,         the random numbers' seed
//    "expected": ["won Level 1"],
//    "save": {"c": 100},         optional: the player document the run starts from ("p" in the
//                                store); its "cl" and "gl", if written, agree with the two above
//    "frames": [{"dt": 0.016666668, "h": 0, "v": 1, "n": 90},
//               {"dt": 0.016666668, "touches": [{"id": 0, "phase": "down", "x": 825, "y": 1245}]},
//               {"dt": 0.016666668, "pointers": [{"id": 0, "phase": "up", "x": 412.5, "y": 622.5}]}]}
//
// A frame entry is one frame (frame time in seconds, keyboard axes, pointer events), or `n` frames
// in a row alike (without pointer events) when "n" is given. "touches" are pointer events in the
// interface's reference canvas (1080 wide, origin at the top left, y down; see ReferenceCanvas.h),
// so they land on the same button whatever the screen; "pointers" are screen pixels (older
// recordings). A frame with both plays its "pointers" first.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Input.h"

namespace app {

struct ReplayFrame {
    float frameTime = 1.0f / 60.0f;
    float horizontal = 0.0f;
    float vertical = 0.0f;
    std::vector<engine::PointerEvent> pointers;  // screen pixels
    int count = 1;  // this many frames alike in a row
    std::vector<engine::PointerEvent> touches;   // reference-canvas units

    // Same time and axes, and neither has pointer events: the two can share one entry.
    bool SameAs(const ReplayFrame& other) const;
};

struct Replay {
    static constexpr const char* Format = "sawrooms-replay";
    static constexpr int Version = 1;

    int levelIndex = 0;
    std::optional<int> shownLevel;  // none: levelIndex + 1 (a first pass)
    uint32_t seed = 0;
    std::vector<std::string> expected;
    std::optional<nlohmann::json> save;  // none: a fresh save holding only the progress
    std::vector<ReplayFrame> frames;

    int ShownLevel() const { return shownLevel ? *shownLevel : levelIndex + 1; }
    // Every frame, counting the repeated ones.
    std::size_t FrameCount() const;
    // Appends one frame, folding it into the last entry when they are alike.
    void AddFrame(const ReplayFrame& frame);
};

nlohmann::json ReplayToJson(const Replay& replay);
// On a mistake returns nothing and fills `error` with "<name>: <field>: <problem>".
std::optional<Replay> ReplayFromJson(const nlohmann::json& document, const std::string& name, std::string& error);

// The text of a replay file; `name` starts the error ("<name>: frames[3].dt: ...").
std::optional<Replay> ReplayFromText(std::string_view text, const std::string& name, std::string& error);
std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::string& error);
// Writes the whole file or, on failure, fills `error` and leaves any earlier file as it was.
bool SaveReplay(const std::filesystem::path& file, const Replay& replay, std::string& error);

// Empty when `actual` is exactly `expected`; otherwise says where they part.
std::string CompareResults(const std::vector<std::string>& expected, const std::vector<std::string>& actual);

}  // namespace app
