#pragma once
// The avatar scene with a wallet, the ability purchase processor behind a provider, and a shop
// window built in code over lots of the fixture catalogue (rows from fixtures/avatar/shop/row.json).
#include <memory>
#include <string>
#include <vector>

#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Frameworks/njector/NjectorTypes.h"
#include "Scripts/KorrinImplementation/BuyProcessors/AbilityBuyProcessor.h"
#include "Scripts/ShopCore/BuyProcessorProvider.h"
#include "Scripts/ShopCore/LotView.h"
#include "Scripts/ShopCore/ShopData.h"
#include "Scripts/ShopCore/ShopScreen.h"
#include "Scripts/ShopTypes.h"
#include "tests/Scripts/AvatarTestScene.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Label.h"
#include "engine/ui/UiRect.h"

namespace shop_testing {

class ShopScene : public avatar_testing::AvatarScene {
protected:
    ShopScene() {
        content.types.BeginModule("engine-for-tests");
        content.types.Component<engine::UiRect>("UiRect");
        content.types.Component<engine::Label>("Label");
        content.types.Component<engine::Button>("Button");
        njector::RegisterTypes(content.types);
        content.types.BeginModule("game");
        RegisterShopTypes(content.types);
        processors.emplace(typeid(Abilities::Items::Ability),
                           std::make_shared<KorrinImplementation::BuyProcessors::AbilityBuyProcessor>(*abilities, wallet));
        provider = std::make_unique<ShopCore::BuyProcessorProvider>(processors);
    }

    // A lot of the fixture catalogue's asset with this id.
    engine::AssetRef<ShopCore::ShopLot> Lot(const std::string& id, int price) {
        auto lot = std::make_shared<ShopCore::ShopLot>();
        for (const auto& asset : catalogue->items)
            if (asset->Item().id == id) lot->item = asset;
        EXPECT_TRUE(lot->item) << id;
        lot->price = price;
        return engine::AssetRef<ShopCore::ShopLot>(lot);
    }

    // The window over these lots, created as a scene load creates it, its provider given.
    ShopCore::ShopScreen& MakeWindow(std::vector<engine::AssetRef<ShopCore::ShopLot>> lots, bool withProvider = true) {
        auto data = std::make_shared<ShopCore::ShopData>();
        data->range = std::move(lots);
        windowObject = &scene.CreateObject("Shop");
        windowObject->Activate(false);
        window = &windowObject->Add<ShopCore::ShopScreen>();
        window->shopData = engine::AssetRef<ShopCore::ShopData>(data);
        window->lotViewTemplate = content.assets.Load<engine::Template>("shop/row.json");
        window->rangeRoot = &scene.CreateObject("Range", &windowObject->GetTransform()).GetTransform();
        closeButton = &scene.CreateObject("Close", &windowObject->GetTransform()).Add<engine::Button>();
        window->closeButton = closeButton;
        if (withProvider) window->SetBuyProcessorProvider(provider.get());
        window->CloseButtonClicked.Subscribe([this] { ++closes; });
        windowObject->Activate(true);
        runner.RunFrames(1);  // the rows' first frame: their buttons are wired
        return *window;
    }

    ShopCore::LotView& Row(int index) {
        return *window->rangeRoot->ChildAt(index)->Object().Find<ShopCore::LotView>();
    }
    // Presses a row's BUY as a finger would, and lets the frame end (a bought row goes then).
    void Buy(int index) {
        EXPECT_TRUE(Row(index).buyButton->Click());
        runner.RunFrames(1);
    }
    int Rows() const { return window->rangeRoot->ChildCount(); }

    Quarnel::CurrencyHolder::CurrencyHolder wallet;
    ShopCore::BuyProcessorProvider::Map processors;
    std::unique_ptr<ShopCore::BuyProcessorProvider> provider;
    engine::SceneObject* windowObject = nullptr;
    ShopCore::ShopScreen* window = nullptr;
    engine::Button* closeButton = nullptr;
    int closes = 0;
};

}  // namespace shop_testing
