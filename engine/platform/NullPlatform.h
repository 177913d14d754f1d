#pragma once
// The backend without a window: no GL, no events, never paused. The screen keeps the size it is
// given, so layout and world-to-screen maths work as in a portrait window.
#include "engine/platform/Platform.h"

namespace engine {

class NullPlatform final : public Platform {
public:
    explicit NullPlatform(int screenWidth = 540, int screenHeight = 960);

    bool HasGraphics() const override { return false; }
    bool RealTime() const override { return false; }
    void PumpEvents() override {}
    void WaitForEvents(int) override {}
    bool Paused() const override { return false; }
    bool QuitRequested() const override { return false; }
    void Present() override {}
    bool CaptureScreen(Picture& picture) override;
    void SetFullScreen(bool fullScreen) override;
};

}  // namespace engine
