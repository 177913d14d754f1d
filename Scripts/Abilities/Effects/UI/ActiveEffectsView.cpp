/*
 * Creates effect icons by copying a template under root and destroys them on request. Creation can
 * fail and return null, so callers must check the view before using it.
 */
#include "Scripts/Abilities/Effects/UI/ActiveEffectsView.h"

#include "Scripts/Abilities/Effects/UI/SingleEffectView.h"
#include "engine/content/Copy.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

namespace Abilities::Effects::UI {

SingleEffectView* ActiveEffectsView::CreateEffectView() {
    engine::Transform* container = root.Get();
    if (!singleEffectViewTemplate || !container) {
        // Names one field per call: with both unset, only root is reported.
        ReportMissing(container ? "singleEffectViewTemplate" : "root");
        return nullptr;
    }
    engine::SceneObject* copy = engine::CreateCopy(*singleEffectViewTemplate, engine::Placement(container));
    if (!copy) return nullptr;  // the copy has said why
    copy->GetTransform().MoveToEnd();
    auto* view = copy->Find<SingleEffectView>();
    if (!view) {
        engine::Log::Error("Effect icon template " + singleEffectViewTemplate->Path() +
                           " has no SingleEffectView at its root");
        // The caller gets no pointer to such a copy and could not remove it later, so it is
        // destroyed here and the null view is returned.
        engine::Destroy(*copy);
    }
    return view;
}

void ActiveEffectsView::RemoveView(SingleEffectView* view) {
    if (view) engine::Destroy(view->Object());
}

}  // namespace Abilities::Effects::UI
