/*
 * Tries the mixer where the build has one and otherwise falls back to silence, so the caller gets
 * a non-null output either way.
 */
#include "engine/audio/DeviceOutput.h"

#include "engine/audio/SilentOutput.h"
#include "engine/core/Log.h"
#if SAWROOMS_HAS_MIXER
#include "engine/audio/MixerOutput.h"
#endif

namespace engine {

std::unique_ptr<SoundOutput> OpenDeviceOutput() {
#if SAWROOMS_HAS_MIXER
    std::string error;
    // Open returns null only after setting error, so the warning below has a reason to quote.
    if (std::unique_ptr<MixerOutput> mixer = MixerOutput::Open(error)) return mixer;
    Log::Warning("Audio: no audio device (" + error + "); playing silently");
#else
    Log::Warning("Audio: this build has no mixer; playing silently");
#endif
    return std::make_unique<SilentOutput>();
}

}  // namespace engine
