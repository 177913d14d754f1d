/*
 * Builds the shop window's rows from its data and carries out purchases. Each row's
 * BuyButtonClicked leads to ProcessLotBuyButtonClick(), which finds a processor for the item, runs
 * it and removes the row on success. The list in views decides whether anything is left to sell;
 * once it is empty, the window raises the same event as its close button.
 */
#include "Scripts/ShopCore/ShopScreen.h"

#include <algorithm>
#include <filesystem>
#include <typeinfo>

#include "Scripts/Audio/GameSound.h"
#include "Scripts/Items/BaseItemAsset.h"
#include "Scripts/ShopCore/IBuyProcessor.h"
#include "Scripts/ShopCore/IBuyProcessorProvider.h"
#include "Scripts/ShopCore/LotView.h"
#include "engine/content/Copy.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeNames.h"
#include "engine/ui/Button.h"

namespace ShopCore {

namespace {
// "speed-up (Abilities.Items.AbilityAsset)": the asset's name and its full type name.
std::string TextForm(const engine::Asset& asset) {
    const std::string name = std::filesystem::path(asset.Path()).stem().string();
    // An asset whose path gives no stem is shown as "unnamed".
    return (name.empty() ? std::string("unnamed") : name) + " (" + engine::FullTypeName(typeid(asset)) + ")";
}
}  // namespace

void ShopScreen::OnCreated() {
    if (engine::Button* button = closeButton.Get())
        button->clicked.Listen(*this, "ProcessCloseButtonClick", [](engine::EngineObject& self) {
            static_cast<ShopScreen&>(self).ProcessCloseButtonClick();
        });
    else
        ReportMissing("closeButton");
    // An empty list counts as built too, so an earlier InitFrom() call is not overridden by
    // shopData.
    if (views) return;  // built already
    if (const ShopData* data = shopData.Get())
        InitFrom(*data);
    else
        ReportMissing("shopData");
}

void ShopScreen::InitFrom(const ShopData& data) {
    if (views) {
        for (const engine::Handle<LotView>& row : *views)
            if (LotView* view = row.Get()) {
                // Cut off first, so an old row can no longer call into this window.
                view->BuyButtonClicked.UnsubscribeAll(this);
                engine::Destroy(view->Object());
            }
        views->clear();
    } else {
        // Set before the checks below: even a failed build leaves an empty list, with Available()
        // false and RowCount() 0.
        views.emplace();
    }
    engine::Transform* container = rangeRoot.Get();
    if (!lotViewTemplate || !container) {
        // When both are missing, only rangeRoot is reported.
        ReportMissing(container ? "lotViewTemplate" : "rangeRoot");
        return;
    }
    views->reserve(data.Range().size());
    for (const engine::AssetRef<ShopLot>& lot : data.Range()) {
        engine::SceneObject* copy = engine::CreateCopy(*lotViewTemplate, engine::Placement(container));
        if (!copy) continue;  // the copy has said why
        // Placing each copy last keeps the rows in the order of the data.
        copy->GetTransform().MoveToEnd();
        auto* view = copy->Find<LotView>();
        if (!view) {
            engine::Log::Error("Shop row template " + lotViewTemplate->Path() + " has no ShopCore.LotView at its root");
            engine::Destroy(*copy);
            continue;
        }
        view->InitFrom(lot);
        views->push_back(engine::Handle<LotView>(view));
        Subscribe(*view);
    }
}

void ShopScreen::Subscribe(LotView& lot) {
    // Passing this as the owner is what lets InitFrom() unsubscribe by it.
    lot.BuyButtonClicked.Subscribe([this](LotView& pressed) { ProcessLotBuyButtonClick(pressed); }, this);
}

void ShopScreen::ProcessCloseButtonClick() { CloseButtonClicked.Invoke(); }

void ShopScreen::ProcessLotBuyButtonClick(LotView& lot) {
    if (!buyProcessorProvider) {
        engine::Log::Warning("No shop processor provider found!");
        return;
    }
    const Items::BaseItemAsset<>* asset = lot.Lot() ? lot.Lot()->Item().Get() : nullptr;
    if (!asset) {
        engine::Log::Warning("Shop row on " + lot.Object().Name() + " shows no item to sell");
        return;
    }
    // The lookup goes by the class of the item inside the asset, while the warning below names the
    // class of the asset.
    IBuyProcessor* processor = buyProcessorProvider->GetProcessorFor(asset->GetItem());
    if (!processor) {
        engine::Log::Warning("No processor found for type " + engine::FullTypeName(typeid(*asset)));
        return;
    }
    // With a BuyProcessor, false means a mismatched item type, a refused validation or a failed
    // grant. The row stays, so the player can try again.
    if (!processor->Process(*lot.Lot())) {
        engine::Log::Warning(TextForm(*asset) + " processed with result==false");
        return;
    }
    GameSound::Play(*this, GameSound::Purchase);
    // Removed from the list while the handle still resolves to this row, and before Available() is
    // asked below.
    if (views) std::erase_if(*views, [&](const engine::Handle<LotView>& row) { return row.Get() == &lot; });
    engine::Destroy(lot.Object());
    // With three rows, the first two purchases leave the window open and the third closes it.
    if (!Available()) CloseButtonClicked.Invoke();
}

void ShopScreen::OnDestroyed() {
    if (engine::Button* button = closeButton.Get()) button->clicked.ClearListeners();
    CloseButtonClicked.Clear();
}

}  // namespace ShopCore
