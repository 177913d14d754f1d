/*
 * Keeps one process-wide advertising provider, a local one until Install replaces it, and runs the
 * local provider's demonstration interstitial.
 */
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

std::shared_ptr<Advertising> Advertising::CurrentShared() { return Installed(); }

void Advertising::Install(std::shared_ptr<Advertising> provider) {
    // Null installs a fresh local provider, so Current has one to dereference.
    Installed() = provider ? std::move(provider) : std::make_shared<LocalAdvertising>();
}

void LocalAdvertising::ShowInterstitial() {
    if (!IsInterstitialReady()) return;
    ++shown;
    showing = true;
    Log::Info("Showing a demonstration interstitial");
    // Raised after the state is set, so a listener already finds the interstitial showing.
    InterstitialShown.Invoke();
}

void LocalAdvertising::CloseInterstitial() {
    if (!showing) return;
    showing = false;
    Log::Info("The demonstration interstitial was closed");
}

}  // namespace engine
