/*
 * Describes the shop's data assets and components, the injection setup and the merchant to the
 * type registry. The listed fields are what content can fill in; Required() applies to the field
 * just before it. The data flows from ShopLot through ShopData to ShopScreen, which makes a
 * LotView row per lot.
 */
#include "Scripts/ShopTypes.h"

#include "Frameworks/njector/AutoInjectTarget.h"
#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/Merchant/MerchantBehaviour.h"
#include "Scripts/Merchant/RandomMerchantCharacter.h"
#include "Scripts/ProcessorProviderInjectionSetup.h"
#include "Scripts/ShopCore/BuyProcessorProvider.h"
#include "Scripts/ShopCore/LotView.h"
#include "Scripts/ShopCore/ShopData.h"
#include "Scripts/ShopCore/ShopLot.h"
#include "Scripts/ShopCore/ShopScreen.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "engine/ui/Group.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

void RegisterShopTypes(engine::TypeRegistry& types) {
    using namespace ShopCore;
    // price may be left out and is then 0, but a lot must name its item, since the purchase starts
    // from it.
    types.DataAsset<ShopLot>("ShopCore.ShopLot")
        .Field("item", &ShopLot::item).Required()
        .Field("price", &ShopLot::price);
    // range is optional; an empty one gives a window without rows.
    types.DataAsset<ShopData>("ShopCore.ShopData").Field("range", &ShopData::range);
    // The row's code also checks these three handles and reports a missing one. The lot is not a
    // field, because InitFrom() sets it.
    types.Component<LotView>("ShopCore.LotView")
        .Field("priceLabel", &LotView::priceLabel).Required()
        .Field("icon", &LotView::icon).Required()
        .Field("buyButton", &LotView::buyButton).Required();
    // buyProcessorProvider is absent here because it is handed over after creation; until then a
    // pressed row only logs a warning.
    types.Component<ShopScreen>("ShopCore.ShopScreen")
        .Field("lotViewTemplate", &ShopScreen::lotViewTemplate).Required()
        .Field("rangeRoot", &ShopScreen::rangeRoot).Required()
        .Field("shopData", &ShopScreen::shopData).Required()
        .Field("closeButton", &ShopScreen::closeButton).Required();

    // Held in a variable so that the inject operation can be attached to it.
    auto setup = types.Component<ProcessorProviderInjectionSetup>("ProcessorProviderInjectionSetup")
                     .Base<njector::AutoInjectTarget>()
                     .Field("shopScreen", &ProcessorProviderInjectionSetup::shopScreen).Required();
    njector::AddInjectOperation(setup, &ProcessorProviderInjectionSetup::Inject);

    using Merchant::MerchantBehaviour;
    // Everything but camTweenInd is required. OpenStore and ResumeGame are exposed as actions,
    // callable by name.
    types.Component<MerchantBehaviour>("Merchant.MerchantBehaviour")
        .Field("characterPositions", &MerchantBehaviour::characterPositions).Required()
        .Field("cameraPositions", &MerchantBehaviour::cameraPositions).Required()
        .Field("characterLookAt", &MerchantBehaviour::characterLookAt).Required()
        .Field("cam", &MerchantBehaviour::cam).Required()
        .Field("canvasGroup", &MerchantBehaviour::canvasGroup).Required()
        .Field("shopScreen", &MerchantBehaviour::shopScreen).Required()
        .Field("camTweenInd", &MerchantBehaviour::camTweenInd)
        .Action("OpenStore", &MerchantBehaviour::OpenStore)
        .Action("ResumeGame", &MerchantBehaviour::ResumeGame);
    types.Component<Merchant::RandomMerchantCharacter>("Merchant.RandomMerchantCharacter")
        .Field("merchants", &Merchant::RandomMerchantCharacter::merchants).Required();
}
