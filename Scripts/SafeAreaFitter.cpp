/*
 * Reads the safe area and screen size once at creation and turns them into anchors for the
 * object's own rectangle.
 */
#include "Scripts/SafeAreaFitter.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiSystem.h"

void SafeAreaFitter::OnCreated() {
    root = Object().Find<engine::UiRect>();
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!ui) {
        engine::Log::Error("SafeAreaFitter on " + Object().Name() + ": no interface is running");
        return;
    }
    safeArea = ui->Screen().SafeArea();
    screenSize = ui->Screen().size;
    Fit();
}

void SafeAreaFitter::Fit() {
    engine::UiRect* rect = root.Get();
    if (!rect) {
        engine::Log::Error("SafeAreaFitter on " + Object().Name() + ": the object has no UiRect");
        return;
    }
    // Guards the division below and leaves the anchors alone. On a 1000 x 2000 screen, a safe area
    // from (0, 100) to (1000, 1950) gives anchors (0, 0.05) and (1, 0.975).
    if (screenSize.x <= 0.0f || screenSize.y <= 0.0f) return;
    // Screen pixels and anchors both run from the top left, y down.
    rect->SetAnchors(safeArea.min / screenSize, safeArea.max / screenSize);
}
