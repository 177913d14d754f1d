#pragma once
// What makes a sound file usable: a WAV file of 16-bit PCM or an Ogg Vorbis stream.
#include <filesystem>
#include <string>

namespace engine {

// Empty when the file can be played; otherwise what is wrong with it.
std::string CheckSoundFile(const std::filesystem::path& file);

}  // namespace engine
