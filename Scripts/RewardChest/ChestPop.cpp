/*
 * Plays the coin burst and detaches the model from its chest, then runs a tween sequence of 0.3 s
 * kick and 0.15 s shrink that removes the model after 0.45 s.
 */
#include "Scripts/RewardChest/ChestPop.h"

#include "Scripts/AutoDestroyableVFX.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tweens.h"

namespace RewardChest {

void ChestPop::Play(engine::Transform* model, const engine::AssetRef<engine::Template>& coins,
                    const glm::vec3& position) {
    if (coins) AutoDestroyableVFX::PlayAt(*coins, position);
    if (!model) return;
    // Out of the chest, to the chest's own parent (the room), where it stays put.
    const engine::Transform* chest = model->Parent();
    model->SetParent(chest ? chest->Parent() : nullptr, true);
    // Read after the change of parent, since a local scale is relative to the parent; both tweens
    // are multiples of it.
    const glm::vec3 rest = model->LocalScale();
    // The model may be gone before the sequence ends, for example with its room, so the last step
    // goes through a handle and not a raw pointer.
    engine::Handle<engine::SceneObject> object(&model->Object());
    engine::Tweens::NewSequence()
        .Then(engine::Tweens::KickScale(*model, rest * Kick, KickTime, 6, 0.7f))
        .Then(engine::Tweens::Scale(*model, rest * 0.001f, ShrinkTime).Easing(engine::Ease::InBack))
        .ThenCall([object] {
            if (engine::SceneObject* o = object.Get()) engine::Destroy(*o);
        });
}

}  // namespace RewardChest
