#pragma once
// The game's own time factor: 1 normally, 0 while the avatar is dying. Moving hazards, bosses and
// the timer mission multiply it into their motion; it is independent of the engine's time scale.
class World {
public:
    World() = delete;

    static inline float TimeScale = 1.0f;
};
