#pragma once
// The shop window: one row per lot of its shop data, built once when the window is created. A
// pressed row is bought through the processor that sells its kind of item; a bought row goes for
// good, and with the last one gone the window reports itself closed, as its close button does.
#include <optional>
#include <vector>

#include "Scripts/ShopCore/ShopData.h"
#include "engine/content/Asset.h"
#include "engine/content/Template.h"
#include "engine/content/TransformRef.h"
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

namespace engine {
class Button;
}

namespace ShopCore {

class IBuyProcessorProvider;
class LotView;

class ShopScreen : public engine::Component {
public:
    engine::AssetRef<engine::Template> lotViewTemplate;  // its root carries a LotView
    engine::TransformRef rangeRoot;                      // the rows' container; its layout places them
    engine::AssetRef<ShopData> shopData;
    engine::Handle<engine::Button> closeButton;
    engine::Event<> CloseButtonClicked;
    // Given after creation (the injection setup beside the window); none until then.
    IBuyProcessorProvider* buyProcessorProvider = nullptr;

    // At least one row is on show.
    bool Available() const { return views && !views->empty(); }
    std::size_t RowCount() const { return views ? views->size() : 0; }
    void SetBuyProcessorProvider(IBuyProcessorProvider* provider) { buyProcessorProvider = provider; }
    // Replaces the rows by one per lot of `data`, in its order.
    void InitFrom(const ShopData& data);

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ProcessCloseButtonClick();
    void ProcessLotBuyButtonClick(LotView& lot);
    void Subscribe(LotView& lot);

    std::optional<std::vector<engine::Handle<LotView>>> views;  // none until first built
};

}  // namespace ShopCore
