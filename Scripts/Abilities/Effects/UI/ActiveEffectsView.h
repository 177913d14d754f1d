#pragma once
// The HUD's row of effect icons: creates icon views from a template under `root` and removes them.
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"

namespace Abilities::Effects::UI {

class SingleEffectView;

class ActiveEffectsView : public engine::Component {
public:
    // Its root carries a SingleEffectView.
    engine::AssetRef<engine::Template> singleEffectViewTemplate;
    // The container of the icons; its layout arranges them.
    engine::TransformRef root;

    // A new icon view, the last child of root; none (with an error) if the set-up is incomplete.
    SingleEffectView* CreateEffectView();
    void RemoveView(SingleEffectView* view);
};

}  // namespace Abilities::Effects::UI
