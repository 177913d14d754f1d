#include "engine/services/Advertising.h"

#include "engine/core/Log.h"

namespace engine {

namespace {
std::shared_ptr<Advertising>& Installed() {
    static std::shared_ptr<Advertising> provider = std::make_shared<LocalAdvertising>();
    return provider;
}
}  // namespace

Advertising& Advertising::Current() { return *Installed(); }

void Advertising::Install(std::shared_ptr<Advertising> provider) {
    Installed() = provider ? std::move(provider) : std::make_shared<LocalAdvertising>();
}

void LocalAdvertising::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    ++shown;
    Log::Info("Showing a demonstration interstitial");
}

}  // namespace engine
