/*
 * Turns recordings into JSON text and back, and finds where two lists of room results part.
 * Reading goes from LoadReplay through ReplayFromText to ReplayFromJson, which checks the
 * top-level fields and passes the frame entries to ReadFrame, which in turn has ReadPointers read
 * their events. The readers share one error string through FieldReader: once it holds text,
 * further reads do nothing, so the first mistake is the one reported. Writing starts with
 * ReplayToJson, after which SaveReplay lays out the text by hand and swaps the finished file into
 * place.
 */
#include "app/Replay.h"

#include <fstream>
#include <limits>
#include <set>
#include <sstream>
#include <system_error>
#include <tuple>
#include <utility>

#include "engine/core/JsonText.h"
#include "engine/platform/GameLoop.h"

namespace app {

using nlohmann::json;

namespace {

constexpr float MaxFrameTime = engine::kLongestFrameTime;  // seconds

// These are the words ReadPointer accepts, so a new phase has to be added in both places. The
// return after the switch covers a value outside the three.
const char* PhaseName(engine::PointerPhase phase) {
    switch (phase) {
        case engine::PointerPhase::Down: return "down";
        case engine::PointerPhase::Move: return "move";
        case engine::PointerPhase::Up: return "up";
    }
    return "down";
}

// Reads one object's fields, naming the first mistake by its path in the document.
class FieldReader {
public:
    // Object and error are held by reference and must outlive the reader. The error must be empty
    // at the start, or the reader counts as failed before its first field.
    FieldReader(const json& object, std::string path, std::string& error)
        : object(object), path(std::move(path)), error(error) {}

    bool Ok() const { return error.empty(); }

    bool Only(std::initializer_list<const char*> known) {
        if (!Ok()) return false;
        const std::set<std::string> names(known.begin(), known.end());
        // Stops at the first unknown key. A misspelt optional field is thus reported instead of
        // quietly leaving its default in force.
        for (auto it = object.begin(); it != object.end(); ++it)
            if (!names.count(it.key())) return Fail(it.key(), "is not a replay field");
        return true;
    }
    // Null means either that an optional field is absent or that a mistake was found, now or
    // earlier. Callers tell the two apart with Ok().
    const json* Find(const char* key, bool required) {
        if (!Ok()) return nullptr;
        const auto it = object.find(key);
        if (it != object.end()) return &*it;
        if (required) Fail(key, "is missing");
        return nullptr;
    }
    bool Int(const char* key, long long min, long long max, long long& out, bool required = true) {
        const json* value = Find(key, required);
        // An absent optional field leaves out untouched, so the caller's initial value serves as
        // the default.
        if (!value) return Ok();
        if (!value->is_number_integer()) return Fail(key, "must be a whole number");
        // Read as signed, 18446744073709551615 would become -1 and could pass a range that allows
        // it. Such a value is held at the largest long long, which lies above the max of the calls
        // below, and the message still prints the number as written.
        const bool isUnsigned = value->is_number_unsigned();
        const long long v = isUnsigned && value->get<unsigned long long>() >
                                              static_cast<unsigned long long>(std::numeric_limits<long long>::max())
                                ? std::numeric_limits<long long>::max()
                                : value->get<long long>();
        if (v < min || v > max)
            return Fail(key, "must be from " + std::to_string(min) + " to " + std::to_string(max) + ", not " +
                                 value->dump());
        out = v;
        return true;
    }
    bool Float(const char* key, float min, float max, bool minOpen, float& out, bool required) {
        const json* value = Find(key, required);
        if (!value) return Ok();
        if (!value->is_number()) return Fail(key, "must be a number");
        const double v = value->get<double>();
        // Judged as the float it becomes: a positive time too small for a float is a time of 0.
        const bool inRange = v >= min && v <= max;
        // A NaN fails both comparisons and ends here too. For "dt", 1e-60 is above 0 as a double
        // but becomes 0.0f, which equals min and is refused.
        if (!inRange || (minOpen && static_cast<float>(v) == min)) {
            std::ostringstream range;
            range << "must be " << (minOpen ? "above " : "from ") << min << (minOpen ? " and at most " : " to ")
                  << max << ", not " << value->dump();
            return Fail(key, range.str());
        }
        out = static_cast<float>(v);
        return true;
    }
    const json* Array(const char* key, bool required) {
        const json* value = Find(key, required);
        if (value && !value->is_array()) {
            Fail(key, "must be a list");
            return nullptr;
        }
        return value;
    }
    // Keeps an earlier error and returns false either way, so a check can fail and return in one
    // statement.
    bool Fail(const std::string& key, const std::string& problem) {
        if (Ok()) error = Field(key) + ": " + problem;
        return false;
    }
    // With path "frames[3]" the key "dt" gives "frames[3].dt"; at the root, where the path is
    // empty, the key stands alone.
    std::string Field(const std::string& key) const { return path.empty() ? key : path + "." + key; }

private:
    const json& object;
    std::string path;
    std::string& error;
};

bool ReadPointer(const json& item, const std::string& path, engine::PointerEvent& out, std::string& error) {
    if (!item.is_object()) {
        error = path + ": must be an object";
        return false;
    }
    FieldReader r(item, path, error);
    long long id = 0;
    // The id is bounded to a million either way, so the narrowing to int at the end keeps its
    // value.
    if (!r.Only({"id", "phase", "x", "y"}) || !r.Int("id", -1000000, 1000000, id)) return false;
    const json* phase = r.Find("phase", true);
    if (!phase) return false;
    // A phase that is not text matches none of the three words and ends in the same error as an
    // unknown word.
    const std::string name = phase->is_string() ? phase->get<std::string>() : std::string();
    if (name == "down") out.phase = engine::PointerPhase::Down;
    else if (name == "move") out.phase = engine::PointerPhase::Move;
    else if (name == "up") out.phase = engine::PointerPhase::Up;
    else return r.Fail("phase", "must be \"down\", \"move\" or \"up\", not " + phase->dump());
    const float big = 1e6f;
    if (!r.Float("x", -big, big, false, out.position.x, true) || !r.Float("y", -big, big, false, out.position.y, true))
        return false;
    out.id = static_cast<int>(id);
    return true;
}

bool ReadPointers(const json& list, const std::string& path, std::vector<engine::PointerEvent>& out,
                  std::string& error) {
    // Events read before a mistake stay in out; ReplayFromJson drops the whole frame when this
    // fails.
    for (std::size_t i = 0; i < list.size(); ++i) {
        engine::PointerEvent event;
        if (!ReadPointer(list[i], path + "[" + std::to_string(i) + "]", event, error)) return false;
        out.push_back(event);
    }
    return true;
}

bool ReadFrame(const json& item, const std::string& path, ReplayFrame& out, std::string& error) {
    if (!item.is_object()) {
        error = path + ": must be an object";
        return false;
    }
    FieldReader r(item, path, error);
    // Stands when "n" is missing: the entry is then a single frame.
    long long count = 1;
    if (!r.Only({"dt", "h", "v", "n", "pointers", "touches"}) || !r.Float("dt", 0.0f, MaxFrameTime, true, out.frameTime, true) ||
        !r.Float("h", -1.0f, 1.0f, false, out.horizontal, false) ||
        !r.Float("v", -1.0f, 1.0f, false, out.vertical, false) ||
        !r.Int("n", 1, std::numeric_limits<int>::max(), count, false))
        return false;
    out.count = static_cast<int>(count);
    for (const auto& [key, target] : {std::pair{"pointers", &out.pointers}, std::pair{"touches", &out.touches}}) {
        // Array gives null for a missing list as well as for a wrong one, so Ok() has to be asked
        // before the list is skipped.
        const json* list = r.Array(key, false);
        if (!r.Ok()) return false;
        if (!list) continue;
        // Repeating the entry would play its events again. Even an empty list beside "n": 2 is
        // refused, while "n": 1 passes.
        if (out.count > 1) return r.Fail(key, "cannot repeat: a frame with pointer events has no \"n\"");
        if (!ReadPointers(*list, r.Field(key), *target, error)) return false;
    }
    return true;
}

json PointersToJson(const std::vector<engine::PointerEvent>& events) {
    json list = json::array();
    for (const engine::PointerEvent& p : events)
        list.push_back({{"id", p.id}, {"phase", PhaseName(p.phase)}, {"x", p.position.x}, {"y", p.position.y}});
    return list;
}

// A carried save must not contradict the progress the replay names.
bool CheckSave(const json& save, long long levelIndex, long long shownLevel, std::string& error) {
    if (!save.is_object()) {
        error = std::string("save: must be an object (the player document), not ") + save.type_name();
        return false;
    }
    // With levelIndex 4 and no shownLevel in the replay, a "cl" in the save must be 4 and a "gl"
    // must be 5. A key the save does not have is no mistake.
    for (const auto& [key, wanted, field] : {std::tuple{"cl", levelIndex, "levelIndex"},
                                             std::tuple{"gl", shownLevel, "shownLevel"}}) {
        const auto it = save.find(key);
        if (it == save.end()) continue;
        // An unsigned number too large for long long turns negative here and cannot match, since
        // both wanted values are at least 0.
        if (!it->is_number_integer() || it->get<long long>() != wanted) {
            error = std::string("save.") + key + ": must agree with " + field + " (" + std::to_string(wanted) +
                    "), not " + it->dump();
            return false;
        }
    }
    return true;
}

json FrameToJson(const ReplayFrame& frame) {
    json out = json::object();
    // Written every time because ReadFrame requires it; the other fields are left out at the
    // values ReadFrame assumes without them. Widening the float to the JSON number's double loses
    // nothing.
    out["dt"] = frame.frameTime;
    if (frame.horizontal != 0.0f) out["h"] = frame.horizontal;
    if (frame.vertical != 0.0f) out["v"] = frame.vertical;
    if (frame.count > 1) out["n"] = frame.count;
    if (!frame.pointers.empty()) out["pointers"] = PointersToJson(frame.pointers);
    if (!frame.touches.empty()) out["touches"] = PointersToJson(frame.touches);
    return out;
}

}  // namespace

bool ReplayFrame::SameAs(const ReplayFrame& other) const {
    // Times and axes must be equal to the bit of a float comparison, without tolerance. The counts
    // are not compared, so a single frame can join an entry that already stands for many.
    return frameTime == other.frameTime && horizontal == other.horizontal && vertical == other.vertical &&
           pointers.empty() && other.pointers.empty() && touches.empty() && other.touches.empty();
}

std::size_t Replay::FrameCount() const {
    std::size_t total = 0;
    // Entries with counts 90, 1 and 1 make 92 frames.
    for (const ReplayFrame& f : frames) total += static_cast<std::size_t>(f.count);
    return total;
}

void Replay::AddFrame(const ReplayFrame& frame) {
    // Only the last entry is compared, which keeps the order of play: frames A, A, B, A become A
    // twice, B, then a new entry for A.
    if (!frames.empty() && frames.back().SameAs(frame) && frames.back().count < std::numeric_limits<int>::max()) {
        frames.back().count += frame.count;
        return;
    }
    frames.push_back(frame);
}

json ReplayToJson(const Replay& replay) {
    json out = json::object();
    out["format"] = Replay::Format;
    out["version"] = Replay::Version;
    out["levelIndex"] = replay.levelIndex;
    // Written only when set, so a replay that relies on levelIndex + 1 still does so after being
    // saved and loaded.
    if (replay.shownLevel) out["shownLevel"] = *replay.shownLevel;
    out["seed"] = replay.seed;
    out["expected"] = replay.expected;
    if (replay.save) out["save"] = *replay.save;
    json frames = json::array();
    for (const ReplayFrame& f : replay.frames) frames.push_back(FrameToJson(f));
    out["frames"] = std::move(frames);
    return out;
}

std::optional<Replay> ReplayFromJson(const json& document, const std::string& name, std::string& error) {
    error.clear();
    // Puts the document's name before the message; the readers below know only the path inside the
    // document.
    auto fail = [&](const std::string& message) {
        error = name + ": " + message;
        return std::nullopt;
    };
    if (!document.is_object()) return fail(std::string("is not a replay: its root is ") + document.type_name());
    std::string problem;
    FieldReader r(document, "", problem);
    Replay replay;
    long long version = 0, levelIndex = 0, shown = 1, seed = 0;
    // The calls from here to the Ok() check need no checks of their own, because after the first
    // mistake the rest do nothing. Format and version come before Only, so a document of another
    // kind is told that rather than the name of some unknown field.
    const json* format = r.Find("format", true);
    if (format && *format != Replay::Format)
        r.Fail("format", std::string("must be \"") + Replay::Format + "\", not " + format->dump());
    r.Int("version", Replay::Version, Replay::Version, version);
    r.Only({"format", "version", "levelIndex", "shownLevel", "seed", "expected", "save", "frames"});
    // The limit is one below the largest int because ShownLevel() may add 1 to it.
    r.Int("levelIndex", 0, std::numeric_limits<int>::max() - 1, levelIndex);
    // Remembers whether the field was there, since the 1 in shown cannot tell a missing number
    // from a written one.
    const bool hasShown = r.Ok() && r.Find("shownLevel", false);
    r.Int("shownLevel", 1, std::numeric_limits<int>::max(), shown, false);
    r.Int("seed", 0, std::numeric_limits<uint32_t>::max(), seed);
    const json* expected = r.Array("expected", true);
    const json* frames = r.Array("frames", true);
    const json* save = r.Find("save", false);
    // Past this check expected and frames are not null, as both are required lists. Only save may
    // still be null.
    if (!r.Ok()) return fail(problem);
    replay.levelIndex = static_cast<int>(levelIndex);
    if (hasShown) replay.shownLevel = static_cast<int>(shown);
    if (save) {
        if (!CheckSave(*save, levelIndex, replay.ShownLevel(), problem)) return fail(problem);
        replay.save = *save;
    }
    replay.seed = static_cast<uint32_t>(seed);

    for (std::size_t i = 0; i < expected->size(); ++i) {
        const json& item = (*expected)[i];
        const std::string text = item.is_string() ? item.get<std::string>() : std::string();
        // Searching backwards from position 0 tests the start of the text alone. An entry that is
        // not text fails both tests; what follows the first word is left to CompareResults.
        if (text.rfind("won ", 0) != 0 && text.rfind("lost ", 0) != 0)
            return fail("expected[" + std::to_string(i) + "]: must read \"won Level N\" or \"lost Level N\", not " +
                        item.dump());
        replay.expected.push_back(text);
    }
    if (frames->empty()) return fail("frames: must hold at least one frame");
    for (std::size_t i = 0; i < frames->size(); ++i) {
        ReplayFrame frame;
        // The problem string is still empty here, as ReadFrame needs it to be for its own
        // FieldReader.
        if (!ReadFrame((*frames)[i], "frames[" + std::to_string(i) + "]", frame, problem)) return fail(problem);
        replay.frames.push_back(std::move(frame));
    }
    return replay;
}

std::optional<Replay> LoadReplay(const std::filesystem::path& file, std::string& error) {
    const std::string name = file.string();
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = name + ": cannot be read";
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    return ReplayFromText(text.str(), name, error);
}

std::optional<Replay> ReplayFromText(std::string_view text, const std::string& name, std::string& error) {
    engine::JsonFault fault;
    // A json object holds one value for a key, so a key written twice has to be caught while
    // parsing; afterwards ReplayFromJson could not see it.
    const std::optional<json> document = engine::ParseJsonText<json>(text, fault, {.refuseDuplicateKeys = true});
    if (!document) {
        error = name + ": is not JSON: " + fault.ToString();
        return std::nullopt;
    }
    return ReplayFromJson(*document, name, error);
}

bool SaveReplay(const std::filesystem::path& file, const Replay& replay, std::string& error) {
    // One frame entry a line: readable, and a diff of two recordings shows where they part.
    const json document = ReplayToJson(replay);
    std::string text = "{\n";
    bool first = true;
    // Sets the order of the fields in the file. A top-level field added to ReplayToJson must be
    // listed here too, or it will not be written.
    for (const char* key : {"format", "version", "levelIndex", "shownLevel", "seed", "expected", "save"}) {
        // The document is const, and reading a missing key of a const json with [] is undefined,
        // so the optional fields are asked for first.
        if (!document.contains(key)) continue;
        text += std::string(first ? "" : ",\n") + "  \"" + key + "\": " + document[key].dump();
        first = false;
    }
    text += ",\n  \"frames\": [\n";
    const json& frames = document["frames"];
    for (std::size_t i = 0; i < frames.size(); ++i)
        text += "    " + frames[i].dump() + (i + 1 < frames.size() ? ",\n" : "\n");
    text += "  ]\n}\n";

    // The text goes to a neighbour in the same folder, so the rename below stays within one file
    // system and replaces the old file in one step.
    std::filesystem::path temporary = file;
    temporary += ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << text;
        // Buffered text may fail to reach the disk only when the file is closed, so the stream is
        // tested after that. A file that could not be opened is caught by the same test.
        out.close();
        if (!out) {
            error = file.string() + ": cannot be written";
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        // The message is built before the removal, which overwrites ec.
        error = file.string() + ": cannot be written (" + ec.message() + ")";
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

std::string CompareResults(const std::vector<std::string>& expected, const std::vector<std::string>& actual) {
    // Compares the part both lists have and reports the first difference; the lengths matter only
    // when that part agrees.
    for (std::size_t i = 0; i < expected.size() && i < actual.size(); ++i)
        if (expected[i] != actual[i])
            return "room result " + std::to_string(i + 1) + " was \"" + actual[i] + "\", expected \"" + expected[i] +
                   "\"";
    // With two expected results and one matching actual one, this names expected[1] as room result
    // 2 of 2.
    if (actual.size() < expected.size())
        return "the replay ended before \"" + expected[actual.size()] + "\" (room result " +
               std::to_string(actual.size() + 1) + " of " + std::to_string(expected.size()) + ")";
    if (actual.size() > expected.size())
        return "room result " + std::to_string(expected.size() + 1) + " \"" + actual[expected.size()] +
               "\" was not expected";
    return {};
}

}  // namespace app
