/*
 * Judges a sound file by its headers, without decoding samples. CheckSoundFile looks at the first
 * 12 bytes: an Ogg mark is accepted as it is, while a RIFF/WAVE header sends the open stream on to
 * CheckWav, which goes from chunk to chunk until it meets the samples or a reason to refuse.
 */
#include "engine/audio/SoundFile.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <fstream>

namespace engine {

namespace {

// Joins the bytes lowest first, as RIFF stores them, whatever the machine's own byte order.
uint32_t Le32(const unsigned char* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
           static_cast<uint32_t>(p[3]) << 24;
}
uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

// Walks the RIFF chunks: a "fmt " of PCM with 16-bit samples, then a "data" chunk with samples.
std::string CheckWav(std::ifstream& in, uintmax_t size) {
    bool format = false;
    // The first chunk comes after "RIFF", a 4-byte size and "WAVE".
    uintmax_t at = 12;
    while (at + 8 <= size) {
        std::array<unsigned char, 24> head{};
        in.seekg(static_cast<std::streamoff>(at));
        in.read(reinterpret_cast<char*>(head.data()), 8);
        if (!in) return "its chunks are cut short";
        const uint32_t length = Le32(head.data() + 4);
        if (std::memcmp(head.data(), "fmt ", 4) == 0) {
            if (length < 16) return "its format chunk is too short";
            // These 16 bytes land behind the 8-byte chunk header, so offsets 8, 10 and 22 below
            // are 0, 2 and 14 within the format chunk.
            in.read(reinterpret_cast<char*>(head.data() + 8), 16);
            if (!in) return "its format chunk is cut short";
            if (Le16(head.data() + 8) != 1) return "it is not PCM";
            if (Le16(head.data() + 10) == 0 || Le16(head.data() + 10) > 2) return "it has neither one nor two channels";
            if (Le16(head.data() + 22) != 16) return "its samples are not 16-bit";
            format = true;
        } else if (std::memcmp(head.data(), "data", 4) == 0) {
            if (!format) return "its samples come before their format";
            if (length == 0) return "it holds no samples";
            if (at + 8 + length > size) return "its samples are cut short";
            return "";
        }
        at += 8 + length + (length & 1u);
    }
    return "it holds no samples";
}

}  // namespace

std::string CheckSoundFile(const std::filesystem::path& file) {
    std::error_code code;
    // With an error_code, a missing file is reported by value and nothing is thrown.
    const uintmax_t size = std::filesystem::file_size(file, code);
    if (code) return "no such sound file";
    std::ifstream in(file, std::ios::binary);
    std::array<char, 12> magic{};
    // Fewer than 12 bytes, or a file that does not open, leaves the stream failed.
    in.read(magic.data(), magic.size());
    if (!in) return "too short to be a sound";
    if (std::memcmp(magic.data(), "OggS", 4) == 0) return "";
    if (std::memcmp(magic.data(), "RIFF", 4) == 0 && std::memcmp(magic.data() + 8, "WAVE", 4) == 0)
        return CheckWav(in, size);
    return "neither a WAV nor an Ogg file";
}

}  // namespace engine
