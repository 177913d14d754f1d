/*
 * Passes the injected purchase-processor provider on to the screen held by its handle, or reports
 * that handle when it is empty.
 */
#include "Scripts/ProcessorProviderInjectionSetup.h"

#include "Scripts/ShopCore/BuyProcessorProvider.h"
#include "Scripts/ShopCore/ShopScreen.h"

void ProcessorProviderInjectionSetup::Inject(ShopCore::BuyProcessorProvider* buyProcessorProvider) {
    if (ShopCore::ShopScreen* screen = shopScreen.Get())
        screen->buyProcessorProvider = buyProcessorProvider;
    else
        ReportMissing("shopScreen");
}
