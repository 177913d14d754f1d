#pragma once
// The output for a game with a window: the machine's audio device through the mixer, or silence
// (said once in the log) when there is no device or the build has no mixer.
#include <memory>

#include "engine/audio/SoundOutput.h"

namespace engine {

std::unique_ptr<SoundOutput> OpenDeviceOutput();

}  // namespace engine
