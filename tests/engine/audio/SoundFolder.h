#pragma once
// A content folder of the test's own with a sound table and small WAV files, removed at the end.
#include <cstdint>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace audio_testing {

// A mono 16-bit PCM WAV file of `samples` samples of silence.
inline std::string Wav(int samples) {
    auto le32 = [](uint32_t v) { return std::string{char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; };
    auto le16 = [](uint16_t v) { return std::string{char(v), char(v >> 8)}; };
    const uint32_t bytes = static_cast<uint32_t>(samples) * 2;
    return "RIFF" + le32(36 + bytes) + "WAVE" + "fmt " + le32(16) + le16(1) + le16(1) + le32(22050) + le32(44100) +
           le16(2) + le16(16) + "data" + le32(bytes) + std::string(bytes, '\0');
}

class SoundFolder {
public:
    explicit SoundFolder(const std::string& table) {
        // Test programs run side by side: the process and a count make the folder this one's own.
        static int made = 0;
        path = std::filesystem::temp_directory_path() /
               ("sawrooms-sounds-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
        std::filesystem::create_directories(path / "sounds");
        Write("sounds/sounds.json", table);
    }
    ~SoundFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    SoundFolder(const SoundFolder&) = delete;
    SoundFolder& operator=(const SoundFolder&) = delete;

    void Write(const std::string& file, const std::string& bytes) const {
        std::ofstream(path / file, std::ios::binary) << bytes;
    }

    std::filesystem::path path;
};

}  // namespace audio_testing
