#pragma once
// Hands the purchase-processor provider to a shop window; injected when its object is created.
#include "Frameworks/njector/AutoInjectTarget.h"
#include "engine/core/Handle.h"

namespace ShopCore {
class BuyProcessorProvider;
class ShopScreen;
}  // namespace ShopCore

class ProcessorProviderInjectionSetup : public njector::AutoInjectTarget {
public:
    engine::Handle<ShopCore::ShopScreen> shopScreen;

    void Inject(ShopCore::BuyProcessorProvider* buyProcessorProvider);
};
