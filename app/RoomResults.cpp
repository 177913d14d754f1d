/*
 * Turns the LevelEnd event of a scene's pipeline into stored text lines. Follow finds the first
 * pipeline below the scene's roots and subscribes to it, and RoomEnded then builds a line at each
 * event and passes it on. The subscription id counts only together with the pipeline handle, so it
 * is used only while that handle still resolves.
 */
#include "app/RoomResults.h"

#include "Scripts/GamePipelineHandler.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Label.h"

namespace app {

// The subscribed callback captures this, so it has to leave the event before the object goes.
RoomResults::~RoomResults() {
    if (GamePipelineHandler* p = pipeline.Get()) p->LevelEnd.Unsubscribe(subscription);
}

bool RoomResults::Follow(engine::Engine& engine) {
    // Following again drops the earlier subscription first, or one room end could add two lines.
    if (GamePipelineHandler* p = pipeline.Get()) p->LevelEnd.Unsubscribe(subscription);
    pipeline = {};
    if (engine::Scene* scene = engine.scenes.ActiveScene())
        for (engine::SceneObject* root : scene->RootObjects())
            if (GamePipelineHandler* found = root->FindBelow<GamePipelineHandler>()) {
                pipeline = engine::Handle<GamePipelineHandler>(found);
                subscription = found->LevelEnd.Subscribe([this](bool won) { RoomEnded(won); });
                return true;
            }
    engine::Log::Error("RoomResults: the active scene has no GamePipelineHandler; no room result can be told");
    return false;
}

void RoomResults::RoomEnded(bool won) {
    // The pipeline has not advanced the progress yet: the caption still names the room that ended.
    const GamePipelineHandler* p = pipeline.Get();
    const engine::Label* caption = p ? p->levelText.Get() : nullptr;
    if (!caption) engine::Log::Error("RoomResults: the pipeline has no caption to name the room by");
    lines.push_back(Line(won, caption ? caption->Text() : std::string("Level ?")));
    if (onLine) onLine(lines.back());
}

}  // namespace app
