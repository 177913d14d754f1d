#pragma once
// One row of a shop window: the item's icon, its price and a buy button that reports the row.
#include "Scripts/ShopCore/ShopLot.h"
#include "engine/content/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
class Image;
class Label;
}  // namespace engine

namespace ShopCore {

class LotView : public engine::Component {
public:
    engine::Handle<engine::Label> priceLabel;
    engine::Handle<engine::Image> icon;
    engine::Handle<engine::Button> buyButton;
    // The row's buy button was pressed.
    engine::Event<LotView&> BuyButtonClicked;

    const engine::AssetRef<ShopLot>& Lot() const { return lot; }
    // Shows the lot: its price as a decimal number and its item's sprite.
    void InitFrom(const engine::AssetRef<ShopLot>& shopLot);

    void OnFirstFrame() override;
    void OnDestroyed() override;

private:
    void ProcessBuyClick();

    engine::AssetRef<ShopLot> lot;
};

}  // namespace ShopCore
