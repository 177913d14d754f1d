#pragma once
// The room results of a run, as one line each: "won Level N" / "lost Level N", N as the caption
// shows it. Follows the game scene's pipeline.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class GamePipelineHandler;

namespace engine {
class Engine;
}

namespace app {

class RoomResults {
public:
    using LineCallback = std::function<void(const std::string&)>;

    // `onLine` hears each line as the room ends.
    explicit RoomResults(LineCallback onLine = {}) : onLine(std::move(onLine)) {}
    ~RoomResults();
    RoomResults(const RoomResults&) = delete;
    RoomResults& operator=(const RoomResults&) = delete;

    // Follows the pipeline of the engine's active scene; false (logged) when it has none.
    bool Follow(engine::Engine& engine);
    const std::vector<std::string>& Lines() const { return lines; }

    static std::string Line(bool won, const std::string& caption) { return (won ? "won " : "lost ") + caption; }

private:
    void RoomEnded(bool won);

    LineCallback onLine;
    engine::Handle<GamePipelineHandler> pipeline;
    engine::SubscriptionId subscription = 0;
    std::vector<std::string> lines;
};

}  // namespace app
