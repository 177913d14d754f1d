/*
 * Checks what CheckSoundFile says about small files: playable bytes give an empty text, the others
 * the exact reason. The damaged WAVs are made from one good file, by changing a header byte or
 * cutting off its end.
 */
#include "engine/audio/SoundFile.h"

#include <gtest/gtest.h>

#include "tests/engine/audio/SoundFolder.h"

namespace {

using audio_testing::SoundFolder;
using audio_testing::Wav;

struct FileCase {
    const char* what;
    std::string bytes;
    const char* problem;  // empty: playable
};

TEST(SoundFile, TellsWhatIsWrongWithAFile) {
    const std::string wav = Wav(100);
    std::string stereo8 = wav;
    stereo8[34] = 8;  // bits per sample
    std::string compressed = wav;
    compressed[20] = 3;  // float samples
    // Wav(100) holds 200 bytes of samples, so dropping 50 leaves 150 behind a header that still
    // claims 200. The Ogg case is a signature followed by zeros, which is enough to pass.
    const std::vector<FileCase> cases = {
        {"a good WAV", wav, ""},
        {"an Ogg stream", "OggS" + std::string(40, '\0'), ""},
        {"an empty file", "", "too short to be a sound"},
        {"a text file", "this is no sound at all", "neither a WAV nor an Ogg file"},
        {"8-bit samples", stereo8, "its samples are not 16-bit"},
        {"float samples", compressed, "it is not PCM"},
        {"samples cut short", wav.substr(0, wav.size() - 50), "its samples are cut short"},
        {"no samples", Wav(0), "it holds no samples"},
    };
    SoundFolder folder(R"({"sounds": {}})");
    for (const FileCase& c : cases) {
        folder.Write("sounds/case.wav", c.bytes);
        EXPECT_EQ(engine::CheckSoundFile(folder.path / "sounds/case.wav"), c.problem) << c.what;
    }
    EXPECT_EQ(engine::CheckSoundFile(folder.path / "sounds/none.wav"), "no such sound file");
}

}  // namespace
