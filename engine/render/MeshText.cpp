/*
 * Turns mesh text into a Mesh and a Mesh back into text. ParseMeshText reads line by line into a
 * Parsed, checks vertex numbers and per-vertex counts, and only then calls Build, which indexes
 * the arrays without checks of its own. The result still has to pass Mesh::Create. LoadMeshFile
 * feeds a file's content to the same parser.
 */
#include "engine/render/MeshText.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <vector>


namespace engine {

namespace {

// One `f` statement. The line is kept because a missing vertex is noticed only after the whole
// text is read, and the error must still point to the face.
struct Face {
    std::vector<uint32_t> corners;
    int line;
};

// What the statements said, before they are checked against each other. `parts` starts with one
// empty list, so faces ahead of the first `part` have a place and parts.back() is valid from the
// start.
struct Parsed {
    std::vector<glm::vec3> positions, normals;
    std::vector<glm::vec2> uv0, uv1;
    std::vector<std::vector<Face>> parts{1};
};

// Takes words off the front of one line. It holds only a view, so the text must outlive it. A
// carriage return counts as a blank, which lets files with Windows line ends read the same.
class LineReader {
public:
    explicit LineReader(std::string_view line) : rest(line) {}
    // An empty word means the line is used up.
    std::string_view Word() {
        Skip();
        std::size_t end = 0;
        while (end < rest.size() && rest[end] != ' ' && rest[end] != '\t' && rest[end] != '\r') ++end;
        std::string_view word = rest.substr(0, end);
        rest.remove_prefix(end);
        return word;
    }
    bool Float(float& out) {
        const std::string_view w = Word();
        if (w.empty()) return false;
        // from_chars stops at the first character it cannot use: `1.5x` converts to 1.5 with ptr
        // short of the end, and the comparison with the word's end refuses it.
        auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), out);
        // "nan" and "inf" read as floats, but no vertex can be drawn or collided there.
        return ec == std::errc() && ptr == w.data() + w.size() && std::isfinite(out);
    }
    bool AtEnd() {
        Skip();
        return rest.empty();
    }

private:
    void Skip() {
        while (!rest.empty() && (rest.front() == ' ' || rest.front() == '\t' || rest.front() == '\r'))
            rest.remove_prefix(1);
    }
    std::string_view rest;
};

// Built by appending: g++ 12 warns falsely about "'" + std::string(...).
std::string Quoted(std::string_view word) {
    std::string quoted(1, '\'');
    quoted.append(word);
    quoted.push_back('\'');
    return quoted;
}

std::string At(const std::string& source, int line, const std::string& what) {
    return source + ":" + std::to_string(line) + ": " + what;
}

// Succeeds only when exactly `count` numbers fill the rest of the line, so a fourth number after
// `v` is an error. On failure `out` may be partly written.
bool ReadVector(LineReader& r, int count, float* out) {
    for (int i = 0; i < count; ++i)
        if (!r.Float(out[i])) return false;
    return r.AtEnd();
}

bool CheckCount(std::size_t given, std::size_t vertices, const char* what, const std::string& source,
                std::string& error) {
    // Zero means the values were left out, which Build fills in. Any other count must match,
    // because Build uses one vertex number for all the arrays.
    if (given == 0 || given == vertices) return true;
    error = source + ": " + std::to_string(given) + " " + what + " for " + std::to_string(vertices) + " vertices";
    return false;
}

// Without normals, each face gets its own copies of its corners, so faces that meet at a position
// can have different normals there: a cube of 8 vertices and 6 quads becomes 24 vertices. With
// normals, faces keep their vertex numbers and the arrays are copied whole at the end.
MeshData Build(const Parsed& p) {
    const bool flat = p.normals.empty();
    auto uvOf = [&](const std::vector<glm::vec2>& channel, uint32_t v) {
        return channel.empty() ? glm::vec2(0.0f) : channel[v];
    };
    MeshData data;
    for (std::size_t part = 0; part < p.parts.size(); ++part) {
        if (part > 0) data.subMeshes.push_back({static_cast<uint32_t>(data.indices.size()), 0});
        else data.subMeshes.push_back({0, 0});
        for (const Face& f : p.parts[part]) {
            const glm::vec3& a = p.positions[f.corners[0]];
            glm::vec3 n = glm::cross(p.positions[f.corners[1]] - a, p.positions[f.corners[2]] - a);
            // A face without area has no direction, and normalising a zero vector would give NaN,
            // so it points up. For a quad, only the first three corners decide the normal.
            n = glm::length(n) > 0.0f ? glm::normalize(n) : glm::vec3(0.0f, 1.0f, 0.0f);
            std::vector<uint32_t> corners;
            for (uint32_t v : f.corners) {
                if (!flat) {
                    corners.push_back(v);
                    continue;
                }
                corners.push_back(static_cast<uint32_t>(data.positions.size()));
                data.positions.push_back(p.positions[v]);
                data.normals.push_back(n);
                data.uvs[0].push_back(uvOf(p.uv0, v));
                data.uvs[1].push_back(uvOf(p.uv1.empty() ? p.uv0 : p.uv1, v));
            }
            // A fan from the first corner, which keeps the winding: corners 0 1 2 3 give triangles
            // 0 1 2 and 0 2 3.
            for (std::size_t i = 1; i + 1 < corners.size(); ++i)
                data.indices.insert(data.indices.end(), {corners[0], corners[i], corners[i + 1]});
        }
        // firstIndex was noted before this part's faces were added, so the difference is the
        // part's own share. A quad followed by a part with one triangle gives ranges {0, 6} and
        // {6, 3}.
        data.subMeshes.back().indexCount = static_cast<uint32_t>(data.indices.size()) - data.subMeshes.back().firstIndex;
    }
    if (!flat) {
        data.positions = p.positions;
        data.normals = p.normals;
        data.uvs[0] = p.uv0.empty() ? std::vector<glm::vec2>(p.positions.size(), glm::vec2(0.0f)) : p.uv0;
        data.uvs[1] = p.uv1.empty() ? data.uvs[0] : p.uv1;
    }
    return data;
}

}  // namespace

std::shared_ptr<Mesh> ParseMeshText(std::string_view text, const std::string& source, std::string& error) {
    Parsed p;
    int lineNumber = 0;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        std::string_view line = text.substr(0, end);
        // The last line may lack a newline. Then `end` is npos, and end + 1 would wrap to 0,
        // removing nothing and looping forever.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        if (const std::size_t hash = line.find('#'); hash != std::string_view::npos) line = line.substr(0, hash);
        LineReader r(line);
        const std::string_view word = r.Word();
        // Blank and comment-only lines are skipped after lineNumber has been raised, so reported
        // numbers match the text.
        if (word.empty()) continue;
        float f[3];
        if (word == "v" || word == "n") {
            if (!ReadVector(r, 3, f)) {
                error = At(source, lineNumber, Quoted(word) + " needs three numbers");
                return nullptr;
            }
            (word == "v" ? p.positions : p.normals).push_back({f[0], f[1], f[2]});
        } else if (word == "t" || word == "t2") {
            if (!ReadVector(r, 2, f)) {
                error = At(source, lineNumber, Quoted(word) + " needs two numbers");
                return nullptr;
            }
            (word == "t" ? p.uv0 : p.uv1).push_back({f[0], f[1]});
        } else if (word == "f") {
            Face face{{}, lineNumber};
            for (std::string_view w = r.Word(); !w.empty(); w = r.Word()) {
                uint32_t index = 0;
                // Reading into an unsigned type refuses a minus sign, and a value beyond 32 bits
                // sets ec, so neither can wrap round to a valid vertex number.
                auto [ptr, ec] = std::from_chars(w.data(), w.data() + w.size(), index);
                if (ec != std::errc() || ptr != w.data() + w.size()) {
                    error = At(source, lineNumber, Quoted(w) + " is not a vertex number");
                    return nullptr;
                }
                face.corners.push_back(index);
            }
            if (face.corners.size() < 3 || face.corners.size() > 4) {
                error = At(source, lineNumber, "a face needs three or four vertices");
                return nullptr;
            }
            p.parts.back().push_back(std::move(face));
        } else if (word == "part") {
            p.parts.emplace_back();
        } else {
            error = At(source, lineNumber, "unknown statement " + Quoted(word));
            return nullptr;
        }
    }
    // Vertex numbers are checked once all vertices are known, so faces may come first.
    for (const auto& part : p.parts)
        for (const Face& face : part)
            for (uint32_t v : face.corners)
                if (v >= p.positions.size()) {
                    error = At(source, face.line,
                               "vertex " + std::to_string(v) + " does not exist (" + std::to_string(p.positions.size()) +
                                   " vertices)");
                    return nullptr;
                }
    const std::size_t n = p.positions.size();
    if (!CheckCount(p.normals.size(), n, "normals", source, error) ||
        !CheckCount(p.uv0.size(), n, "first-channel coordinates", source, error) ||
        !CheckCount(p.uv1.size(), n, "second-channel coordinates", source, error))
        return nullptr;

    // The mesh is named after what follows the last slash: `a/b.txt` gives `b.txt`.
    std::string name = source;
    if (const std::size_t slash = name.find_last_of('/'); slash != std::string::npos) name = name.substr(slash + 1);
    auto mesh = Mesh::Create(name, Build(p), error);
    // Create is handed only the short name, so the full source is put in front here.
    if (!mesh) error = source + ": " + error;
    return mesh;
}

std::shared_ptr<Mesh> LoadMeshFile(const std::string& path, std::string& error) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        error = path + ": cannot be opened";
        return nullptr;
    }
    std::ostringstream text;
    text << file.rdbuf();
    // The temporary string lives until the call returns, long enough for the views the parser
    // takes into it.
    return ParseMeshText(text.str(), path, error);
}

// Faces come out as triangles, so a quad that was read in returns as two `f` lines. When normals
// are written, reading the text back takes Build's shared path and keeps the vertex numbers.
std::string MeshToText(const Mesh& mesh) {
    std::ostringstream out;
    out.precision(9);  // enough digits to read back the same floats
    out << "# " << mesh.Name() << "\n";
    const MeshData& d = mesh.Data();
    for (const auto& p : d.positions) out << "v " << p.x << ' ' << p.y << ' ' << p.z << '\n';
    for (const auto& n : d.normals) out << "n " << n.x << ' ' << n.y << ' ' << n.z << '\n';
    for (const auto& t : d.uvs[0]) out << "t " << t.x << ' ' << t.y << '\n';
    for (const auto& t : d.uvs[1]) out << "t2 " << t.x << ' ' << t.y << '\n';
    for (std::size_t s = 0; s < d.subMeshes.size(); ++s) {
        if (s > 0) out << "part\n";
        const SubMesh& sm = d.subMeshes[s];
        // Steps through whole triangles, so it relies on indexCount being a multiple of three and
        // the range lying inside the indices.
        for (uint32_t i = sm.firstIndex; i < sm.firstIndex + sm.indexCount; i += 3)
            out << "f " << d.indices[i] << ' ' << d.indices[i + 1] << ' ' << d.indices[i + 2] << '\n';
    }
    return out.str();
}

}  // namespace engine
