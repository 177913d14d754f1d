/*
 * Steps the game loop on the calling thread until a step reports it over, then returns its result;
 * the loop does its own waiting between steps.
 */
#include "engine/platform/HostFrames.h"

#include "engine/platform/GameLoop.h"

namespace engine {

int RunFrames(GameLoop& loop) {
    for (;;) {
        switch (loop.Step()) {
            case GameLoop::StepOutcome::Over:
                return loop.Result();
            case GameLoop::StepOutcome::Paused:
                loop.WaitWhilePaused();
                break;
            case GameLoop::StepOutcome::Ran:
                loop.WaitForNextFrame();
                break;
        }
    }
}

}  // namespace engine
