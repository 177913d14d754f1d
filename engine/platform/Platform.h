#pragma once
// What the game loop needs from the machine it runs on: events, a surface to present and read back,
// pause state. Two backends: a window with a GL ES context (SdlPlatform) and none at all (NullPlatform).
// The backend is a frame system: in the engine's input step it moves the gathered events into Input.
#include "engine/core/FrameSystem.h"
#include "engine/platform/Screenshot.h"

namespace engine {

class Platform : public FrameSystem {
public:
    Platform() : FrameSystem(FrameSlot::Input) {}
    // A GL ES context is current and its functions are loaded.
    virtual bool HasGraphics() const = 0;
    // Frames follow the wall clock (and are paced to the target frame rate); false when they run
    // as fast as they can with a fixed frame time.
    virtual bool RealTime() const = 0;

    // Gathers the events that arrived since the last call (before each frame, and while paused).
    virtual void PumpEvents() = 0;
    // Sleeps until an event arrives or the time is up (used while paused).
    virtual void WaitForEvents(int milliseconds) = 0;
    virtual bool Paused() const = 0;
    virtual bool QuitRequested() const = 0;

    // Shows the frame just drawn.
    virtual void Present() = 0;
    // The frame just drawn, before it is presented; false (and an error logged) without a surface.
    virtual bool CaptureScreen(Picture& picture) = 0;

    virtual void SetFullScreen(bool fullScreen) = 0;
};

}  // namespace engine
