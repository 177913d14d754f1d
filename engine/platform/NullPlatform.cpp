/*
 * Stands in for a window by passing size and full-screen state straight to Screen.
 */
#include "engine/platform/NullPlatform.h"

#include "engine/core/Log.h"
#include "engine/platform/Screen.h"

namespace engine {

NullPlatform::NullPlatform(int screenWidth, int screenHeight) {
    Screen::SetSize(screenWidth, screenHeight);
    Screen::SetFullScreen(false);
}

bool NullPlatform::CaptureScreen(Picture& picture) {
    // Emptied first, so a caller never keeps an older picture after the failure.
    picture = {};
    Log::Error("No window: nothing to capture");
    return false;
}

void NullPlatform::SetFullScreen(bool fullScreen) { Screen::SetFullScreen(fullScreen); }

}  // namespace engine
