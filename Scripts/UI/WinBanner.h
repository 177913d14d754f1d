#pragma once
// The win moment's banner: when the pipeline reports a won room it pops up over the fade, holds and
// leaves before the next room's reveal (the fade takes 0.6 s, the reveal comes 0.5 s after it).
// A lost room shows nothing.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"

class GamePipelineHandler;
namespace engine {
class Group;
}

namespace UI {

class WinBanner : public engine::Component {
public:
    engine::Handle<GamePipelineHandler> pipeline;
    // The banner's group; it rests at alpha 0.
    engine::Handle<engine::Group> group;
    float showTime = 0.12f;  // scaled seconds, in step with the fade panel
    float holdTime = 0.45f;
    float hideTime = 0.25f;
    float kick = 0.2f;  // how far the pop swings the scale past 1

    void Show();
    bool IsShowing() const { return showing.IsActive(); }
    // From the start of Show until it has left again.
    float TotalTime() const { return showTime + holdTime + hideTime; }

    void OnCreated() override;
    void OnDestroyed() override;

private:
    engine::Sequence showing;
};

}  // namespace UI
