#include "Scripts/DestroyableWall.h"

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/render/MeshRenderer.h"

void DestroyableWall::Destroy() {
    if (engine::SceneObject* fx = destroyFx.Get()) fx->Activate(true);
    if (engine::MeshRenderer* renderer = geometry.Get())
        renderer->SetEnabled(false);
    else
        engine::Log::Error("DestroyableWall on " + Object().Name() + ": geometry is not set");
    if (engine::Collider* solid = collider.Get())
        solid->SetEnabled(false);
    else
        engine::Log::Error("DestroyableWall on " + Object().Name() + ": collider is not set");
}

void DestroyableWall::OnCollided(const engine::Contact& contact) {
    // Trigger contacts (a saw's wall-hit volume) never come here: only solid ones do.
    if (contact.otherCollider && contact.otherCollider->Object().HasTag(destroyerTag)) Destroy();
}
