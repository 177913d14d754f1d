/*
 * Shows one lot in a shop row and turns a press of its buy button into BuyButtonClicked, carrying
 * the row itself. The row buys nothing; ShopScreen listens and does that.
 */
#include "Scripts/ShopCore/LotView.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace ShopCore {

void LotView::InitFrom(const engine::AssetRef<ShopLot>& shopLot) {
    lot = shopLot;
    // A null lot leaves the price blank rather than showing 0.
    if (engine::Label* label = priceLabel.Get())
        label->SetText(shopLot ? std::to_string(shopLot->Price()) : std::string());
    else
        ReportMissing("priceLabel");
    if (engine::Image* image = icon.Get()) {
        // The item's own picture; a sprite set by code would hide it.
        image->SetSprite({});
        // A lot without an item gets an empty icon, which also clears the picture of an earlier
        // lot.
        image->SetIcon(shopLot && shopLot->Item() ? shopLot->Item()->GetItem().sprite : engine::AssetRef<engine::Icon>());
    } else {
        ReportMissing("icon");
    }
}

void LotView::OnFirstFrame() {
    if (engine::Button* button = buyButton.Get())
        button->clicked.Listen(*this, "ProcessBuyClick",
                               [](engine::EngineObject& self) { static_cast<LotView&>(self).ProcessBuyClick(); });
    else
        ReportMissing("buyButton");
}

void LotView::ProcessBuyClick() { BuyButtonClicked.Invoke(*this); }

void LotView::OnDestroyed() {
    // The button may already be gone here, so its handle is checked again.
    if (engine::Button* button = buyButton.Get()) button->clicked.ClearListeners();
    BuyButtonClicked.Clear();
}

}  // namespace ShopCore
