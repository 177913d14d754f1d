#pragma once
// The bots that record the rooms a fixed route cannot win (saws bouncing at random, boss fights):
// each frame a stick for a goal, pushed away from the blades judged where they will be a moment
// ahead. Their arithmetic is what the checked-in replays were recorded with: change it and the
// recordings change.
#include <functional>
#include <optional>

#include <glm/glm.hpp>

#include "Scripts/RewardChest/Chest.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "engine/core/Engine.h"
#include "tests/app/RoomLookups.h"

namespace replay_testing {

// Adds to `push` the way away from a blade at `at` going at `velocity`, now and a moment ahead,
// stronger the deeper the avatar at `p` stands inside `reach`.
inline void PushAwayAhead(glm::vec2& push, glm::vec2 p, glm::vec2 at, glm::vec2 velocity, float reach) {
    for (float ahead : {0.0f, 0.15f, 0.3f, 0.45f}) {
        const glm::vec2 away = p - (at + velocity * ahead);
        const float d = glm::length(away);
        if (d < reach && d > 1e-4f) push += away / d * (reach - d) / reach * 3.0f;
    }
}

// The way out of a boss room: into the exit niche, then on through it.
inline glm::vec2 ExitGoal(glm::vec2 p) {
    return p.y < 5.5f ? glm::vec2(0.0f, 5.8f) : glm::vec2(0.0f, 8.0f);
}

// The room's first chest still standing, if any.
inline std::optional<glm::vec2> ChestLeft(Room& room) {
    for (const RewardChest::Chest* chest : room.Object().FindAllBelow<RewardChest::Chest>())
        if (!chest->Object().IsDestroying()) {
            const glm::vec3 c = chest->GetTransform().Position();
            return glm::vec2(c.x, c.z);
        }
    return std::nullopt;
}

// Steers for a goal, pushed away from every ping-pong saw of the room (their own direction and
// speed tell where they will be), each within a reach of its own.
class PingPongDodging {
public:
    using Goal = std::function<glm::vec2(Room& room, glm::vec2 avatar)>;
    using Reach = std::function<float(const Saw::PingPongSaw&)>;
    PingPongDodging(engine::Engine& engine, Goal goal, Reach reach)
        : engine(engine), goal(std::move(goal)), reach(std::move(reach)) {}
    glm::vec2 Stick(glm::vec2 p) {
        Room* room = CurrentRoom(engine);
        if (!room) return {0.0f, 0.0f};
        glm::vec2 want = goal(*room, p) - p;
        if (glm::length(want) > 1e-4f) want = glm::normalize(want);
        glm::vec2 push(0.0f);
        for (const Saw::PingPongSaw* saw : room->Object().FindAllBelow<Saw::PingPongSaw>()) {
            const glm::vec3 at = saw->GetTransform().Position();
            const glm::vec3 v = saw->currentDirection * saw->currSpeedInternal;
            PushAwayAhead(push, p, {at.x, at.z}, {v.x, v.z}, reach(*saw));
        }
        const glm::vec2 s = want + push;
        const float length = glm::length(s);
        return length > 1e-4f ? s / length : glm::vec2(0.0f);
    }

private:
    engine::Engine& engine;
    Goal goal;
    Reach reach;
};

}  // namespace replay_testing
