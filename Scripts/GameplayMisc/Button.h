#pragma once
// A floor button: the first touch presses it (a counter may count it, `onButtonPushed` is raised and
// the press animation plays); when the animation ends the effect plays and the plate turns green.
#include <string>

#include "Scripts/Interactor/IInteractable.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/SceneEvent.h"
#include "engine/render/Material.h"

namespace engine {
class MeshRenderer;
class ParticleEffect;
class TweenComponent;
}  // namespace engine

namespace GameplayMisc {

class Button : public engine::Component, public Interactor::IInteractable {
public:
    // The renderer's id of the material colour.
    static constexpr int Color = engine::Material::PropertyId("_Color");

    std::string counterName;  // empty: no counter
    engine::Handle<engine::ParticleEffect> fx;
    engine::Handle<engine::TweenComponent> tween;  // the press animation
    engine::Handle<engine::MeshRenderer> meshRenderer;
    engine::SceneEvent onButtonPushed;
    bool interacted = false;

    void Interact(PlayerCharacter& playerCharacter) override;

private:
    void ShowPressed();
};

}  // namespace GameplayMisc
