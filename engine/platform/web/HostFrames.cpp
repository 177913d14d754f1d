#include "engine/platform/HostFrames.h"

#include <emscripten.h>

#include "engine/platform/GameLoop.h"

namespace engine {

namespace {

// One animation callback: one frame. The browser paces it (and holds it back in a hidden tab), so
// nothing here sleeps; a paused game simply skips its frame.
void OneFrame(void* loop) {
    if (static_cast<GameLoop*>(loop)->Step() == GameLoop::StepOutcome::Over) emscripten_cancel_main_loop();
}

// The callers' frames (the session, the store, the loop itself) must outlive the unwinding back to
// the browser, but each C++ call site on the way out resets the stack pointer above itself, and
// whatever runs next (a frame, an input handler) would write over them. So once the unwinding is
// over, and before any other event, the stack pointer goes back to here for good.
EM_JS(void, KeepStackBelowHere, (), {
    var here = stackSave();
    Promise.resolve().then(function() { stackRestore(here); });
});

}  // namespace

int RunFrames(GameLoop& loop) {
    KeepStackBelowHere();
    // 0 frames per second: follow the browser's animation frames. Simulating an endless loop unwinds
    // back to the browser without running the callers' destructors, so what they own lives on.
    emscripten_set_main_loop_arg(&OneFrame, &loop, 0, 1);
    return loop.Result();  // not reached
}

}  // namespace engine
