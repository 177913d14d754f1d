#pragma once
// Who calls the game loop's frames; one implementation per host, chosen by the build
// (engine/platform/desktop/ or engine/platform/web/).
namespace engine {

class GameLoop;

// Runs the loop's frames (after its Begin) until it is over and returns its result. The desktop
// runs them in a loop of its own that sleeps to the target rate. A browser calls one frame from each
// of its animation callbacks and must never be blocked: there this hands the loop over and does not
// return, and its callers' locals stay alive for as long as the page runs.
int RunFrames(GameLoop& loop);

}  // namespace engine
