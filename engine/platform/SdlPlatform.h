#pragma once
// The backend with a window: SDL2, an OpenGL ES 3.0 context, mouse, touch and keyboard.
// One at a time: the GL entry points it loads are the process's.
#include <memory>
#include <string>

#include "engine/platform/EventTranslator.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Screen.h"

struct SDL_Window;

namespace engine {

struct WindowSettings {
    std::string title = "Sawrooms";
    int width = Screen::DefaultWidth;  // window size in screen units (portrait by default)
    int height = Screen::DefaultHeight;
    bool resizable = true;
    bool fullScreen = false;
    bool vsync = false;               // frames are paced to the target frame rate either way
    int multisamples = 0;             // smoothed edges (e.g. 4); a driver that refuses gets none
    bool pauseWhenUnfocused = true;   // hidden or minimised windows always pause
    ScreenInsets safeAreaInsets;      // pixels a notch or rounded corners cover (desktop: none)
};

class SdlPlatform final : public Platform {
public:
    // Opens the window and its context; nothing (and `error` filled) if either cannot be made.
    static std::unique_ptr<SdlPlatform> Create(const WindowSettings& settings, std::string& error);
    ~SdlPlatform() override;
    SdlPlatform(const SdlPlatform&) = delete;
    SdlPlatform& operator=(const SdlPlatform&) = delete;

    bool HasGraphics() const override { return true; }
    bool RealTime() const override { return true; }
    void PumpEvents() override;
    void WaitForEvents(int milliseconds) override;
    bool Paused() const override { return events.Paused(); }
    bool QuitRequested() const override { return events.QuitRequested(); }
    void Present() override;
    bool CaptureScreen(Picture& picture) override;
    // A borderless window over the whole display, and back to the windowed place and size. Done by
    // hand rather than through the window manager's full-screen state: without a manager (a virtual
    // display) that state changes nothing but the size SDL reports, and leaving it does not restore it.
    void SetFullScreen(bool fullScreen) override;

    void ReadInput(Engine& engine) override;

    SDL_Window* Window() const { return window; }
    EventTranslator& Events() { return events; }

private:
    SdlPlatform() = default;
    void UpdateSize();

    SDL_Window* window = nullptr;
    void* context = nullptr;
    int windowedX = 0, windowedY = 0, windowedWidth = 0, windowedHeight = 0;  // before full screen
    EventTranslator events;
};

}  // namespace engine
