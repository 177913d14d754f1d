/*
 * Fills in one effect's icon and its cooldown image. Each handle is looked up at use, so when one
 * image is missing it is reported and the other is still set.
 */
#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"

namespace Abilities::Effects::UI {

void SingleEffectView::Init(const engine::Sprite& sprite) {
    if (engine::Image* icon = effectIcon.Get())
        icon->SetSprite(sprite);
    else
        ReportMissing("effectIcon");
    SetCooldown01(0.0f);
}

void SingleEffectView::SetCooldown01(float cd01) {
    if (engine::Image* filler = cooldownFiller.Get())
        filler->SetFillAmount(cd01);
    else
        ReportMissing("cooldownFiller");
}

}  // namespace Abilities::Effects::UI
