#pragma once
// The loading scene's one behaviour: its pictures scroll while the game scene is loaded beside it;
// then it hands the game over to that scene, starts the advertising, dips the game's fade panel in
// and out, and unloads its own scene.
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Canvas;
class TextureImage;
}

class InterLevelLoadScreen;

class LoadscreenScene : public engine::Component {
public:
    // Build indices of the two scenes of the game.
    static constexpr int LoadingSceneIndex = 0;
    static constexpr int GameSceneIndex = 1;

    // Images whose texture rectangle scrolls upwards through a repeating texture.
    std::vector<engine::Handle<engine::TextureImage>> images;
    // Texture units per second (scaled time) added to the rectangles' vertical position.
    float speed = 0.0f;
    // The picture's canvas: above the game's fade panel, which starts opaque for the first room's
    // reveal, until the hand-over, when it goes below the panel so that the panel's dip covers it.
    engine::Handle<engine::Canvas> canvas;

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    engine::Routine Load();

    // The game scene's fade panel, if the loading routine found one.
    engine::Handle<InterLevelLoadScreen> screen;
    bool isScreenFound = false;
};
