/*
 * Opens an SDL window with an OpenGL ES 3.0 context and turns SDL's events into the state the
 * engine reads. Create sets things up in a fixed order: video, window, context, GL functions, then
 * sizes; a failure on the way returns nothing and fills the error. Events pass through PumpEvents
 * into the translator, and ReadInput hands them on to the engine. Resizes and full-screen switches
 * end in UpdateSize, which keeps Screen and the translator on the same pixel size.
 */
#include "engine/platform/SdlPlatform.h"

#include <SDL.h>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/UncheckedAllocations.h"
#include "engine/platform/Gles.h"

namespace engine {

namespace {

// Starts SDL's video once and keeps it, with the GL driver loaded, for the rest of the process:
// drivers leave state behind when they are unloaded, and the next window would load them again.
bool StartVideo(std::string& error) {
    // Set only once everything below has succeeded, so after a failure the next call tries the
    // whole start again.
    static bool started = false;
    if (started) return true;
    [[maybe_unused]] UncheckedAllocations unchecked;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        error = std::string("SDL video could not start: ") + SDL_GetError();
        return false;
    }
    SDL_SetHint(SDL_HINT_ORIENTATIONS, "Portrait PortraitUpsideDown");
    // SDL reads these when it creates a window or context, so they must be set before Create opens
    // one, and after the video start, which resets them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    if (SDL_GL_LoadLibrary(nullptr) != 0) {
        error = std::string("No GL driver: ") + SDL_GetError();
        // Undoes the start above so that a retry begins afresh. The message is copied first,
        // because later SDL calls may replace it.
        SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        return false;
    }
    started = true;
    return true;
}

void* LoadProc(const char* name) { return SDL_GL_GetProcAddress(name); }

}  // namespace

std::unique_ptr<SdlPlatform> SdlPlatform::Create(const WindowSettings& settings, std::string& error) {
    if (!StartVideo(error)) return nullptr;

    // Owned from here on: an early return below runs the destructor, which frees whatever was made
    // so far.
    std::unique_ptr<SdlPlatform> platform(new SdlPlatform());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI;
    if (settings.resizable) flags |= SDL_WINDOW_RESIZABLE;
    // Multisampling belongs to the pixel format a window gets at creation, so another sample count
    // needs another window. A count of 4 asks for one buffer with 4 samples; 0 turns both off.
    auto open = [&](int samples) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        return SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                settings.width, settings.height, flags);
    };
    platform->window = open(settings.multisamples);
    if (!platform->window && settings.multisamples > 0) platform->window = open(0);
    if (!platform->window) {
        error = std::string("The window could not be opened: ") + SDL_GetError();
        return nullptr;
    }
    platform->context = SDL_GL_CreateContext(platform->window);
    if (!platform->context) {
        error = std::string("No OpenGL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    const char* missing = nullptr;
    // Must follow the context's creation, which also makes it current: the functions are looked up
    // for that context.
    if (!gles::Load(&LoadProc, &missing)) {
        error = std::string("The GL ES driver lacks ") + (missing ? missing : "a function");
        return nullptr;
    }
    // Some drivers refuse to change the interval (plain X11); the pacer keeps the rate anyway.
    SDL_GL_SetSwapInterval(settings.vsync ? 1 : 0);

    platform->events.SetPauseWhenUnfocused(settings.pauseWhenUnfocused);
    Screen::SetInsets(settings.safeAreaInsets);
    // Screen outlives the window, so a flag left by an earlier one is cleared; otherwise
    // SetFullScreen(true) below would return at once.
    Screen::SetFullScreen(false);
    platform->UpdateSize();
    if (settings.fullScreen) platform->SetFullScreen(true);
    Log::Info(std::string("Window open: ") + reinterpret_cast<const char*>(gles::glGetString(GL_VERSION)) + ", " +
              std::to_string(Screen::Width()) + "x" + std::to_string(Screen::Height()));
    return platform;
}

SdlPlatform::~SdlPlatform() {
    gles::Unload();
    // The context goes before the window it was made for. Either is null when Create gave up
    // early.
    if (context) SDL_GL_DeleteContext(context);
    if (window) SDL_DestroyWindow(window);
    // SDL's video stays up (see StartVideo).
}

// Publishes the drawable size in pixels and the pixels per window unit. A 400x800 window with an
// 800x1600 drawable gives a scale of 2 on both axes.
void SdlPlatform::UpdateSize() {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // Keeping the last good size avoids dividing by zero below and in the camera's aspect ratio.
    if (w <= 0 || h <= 0 || pw <= 0 || ph <= 0) return;  // minimised
    Screen::SetSize(pw, ph);
    events.SetSurfaceSize({static_cast<float>(pw), static_cast<float>(ph)});
    events.SetPixelScale({static_cast<float>(pw) / static_cast<float>(w), static_cast<float>(ph) / static_cast<float>(h)});
}

void SdlPlatform::PumpEvents() {
    SDL_Event event;
    while (SDL_PollEvent(&event)) events.Feed(event);
    // Checked after the queue is drained, so a burst of resize events costs one update.
    if (events.TakeResized()) UpdateSize();
    if (events.TakeFullScreenToggle()) SetFullScreen(!Screen::FullScreen());
}

void SdlPlatform::WaitForEvents(int milliseconds) {
    SDL_Event event;
    // The wait takes the event off the queue, so it has to be fed here or it would be lost;
    // PumpEvents then handles the rest.
    if (SDL_WaitEventTimeout(&event, milliseconds)) events.Feed(event);
    PumpEvents();
}

void SdlPlatform::ReadInput(Engine& engine) { events.TakeInto(engine.input); }

void SdlPlatform::Present() { SDL_GL_SwapWindow(window); }

// Reads the back buffer, so call it after drawing and before Present: a swap leaves that buffer's
// contents undefined.
bool SdlPlatform::CaptureScreen(Picture& picture) {
    using namespace gles;
    picture.width = Screen::Width();
    picture.height = Screen::Height();
    // Widened before multiplying, so the product is not computed in int. 1080x1920 takes 8,294,400
    // bytes.
    picture.rgba.assign(static_cast<std::size_t>(picture.width) * picture.height * 4, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.rgba.data());
    if (const GLenum e = glGetError(); e != GL_NO_ERROR) {
        Log::Error("Reading the screen failed (GL error " + std::to_string(e) + ")");
        picture = {};
        return false;
    }
    // GL delivers the bottom row first.
    FlipRows(picture);
    return true;
}

void SdlPlatform::SetFullScreen(bool fullScreen) {
    // Also protects the saved windowed place: entering twice would overwrite it with the
    // full-screen one.
    if (fullScreen == Screen::FullScreen()) return;
    if (fullScreen) {
        SDL_Rect bounds;
        // Asked before anything changes, so a failure leaves the window and the flag as they were.
        if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) != 0) {
            Log::Warning(std::string("Full screen could not be switched: ") + SDL_GetError());
            return;
        }
        SDL_GetWindowPosition(window, &windowedX, &windowedY);
        SDL_GetWindowSize(window, &windowedWidth, &windowedHeight);
        SDL_SetWindowBordered(window, SDL_FALSE);
        SDL_SetWindowPosition(window, bounds.x, bounds.y);
        SDL_SetWindowSize(window, bounds.w, bounds.h);
        SDL_RaiseWindow(window);
    } else {
        // The border returns first, since the saved size and place were taken with it on.
        SDL_SetWindowBordered(window, SDL_TRUE);
        SDL_SetWindowSize(window, windowedWidth, windowedHeight);
        SDL_SetWindowPosition(window, windowedX, windowedY);
    }
    Screen::SetFullScreen(fullScreen);
    // Read again here and at the size-change event that follows.
    UpdateSize();
}

}  // namespace engine
