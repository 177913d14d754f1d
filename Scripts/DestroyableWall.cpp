/*
 * Turns a solid contact with a tagged object into the break. Drawing and blocking are switched off
 * separately, so a missing renderer is reported and the collider still opens the way.
 */
#include "Scripts/DestroyableWall.h"

#include "Scripts/Audio/GameSound.h"
#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"

void DestroyableWall::Destroy() {
    GameSound::Play(*this, GameSound::WallBreak);
    // Unset is allowed here, so nothing is reported, unlike the two handles below.
    if (engine::SceneObject* fx = destroyFx.Get()) fx->Activate(true);
    if (engine::MeshRenderer* renderer = geometry.Get())
        renderer->SetEnabled(false);
    else
        ReportMissing("geometry");
    if (engine::Collider* solid = collider.Get())
        solid->SetEnabled(false);
    else
        ReportMissing("collider");
}

void DestroyableWall::OnCollided(const engine::Contact& contact) {
    // Trigger contacts (a saw's wall-hit volume) never come here: only solid ones do.
    if (contact.otherCollider && contact.otherCollider->Object().HasTag(destroyerTag)) Destroy();
}
