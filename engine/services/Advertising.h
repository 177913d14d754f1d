#pragma once
// The advertising network the game asks for interstitial adverts, behind an interface of our own.
#include <memory>

#include "engine/core/Event.h"

namespace engine {

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // For a provider without a picture of its own (the local one): the game's interface draws the
    // interstitial while this holds, and tells the provider when the player has closed it. A
    // network whose SDK draws its own adverts keeps the defaults and never raises the event.
    virtual bool IsInterstitialShowing() const { return false; }
    virtual void CloseInterstitial() {}
    // Raised on the main thread as an interstitial goes on the screen.
    Event<> InterstitialShown;

    // The provider the game talks to; a local one until another is installed.
    static Advertising& Current();
    // The same, shared: for whoever listens to its event and must outlive a later Install.
    static std::shared_ptr<Advertising> CurrentShared();
    static void Install(std::shared_ptr<Advertising> provider);
};

// No network behind it: never has an advert ready, unless its demonstration mode is on, in which
// case an advert is ready once initialised and while none is showing. A shown one stays on the
// screen until it is closed.
class LocalAdvertising : public Advertising {
public:
    explicit LocalAdvertising(bool demonstrationMode = false) : demonstrationMode(demonstrationMode) {}
    void Initialize() override { initialized = true; }
    bool IsInterstitialReady() const override { return initialized && demonstrationMode && !showing; }
    void ShowInterstitial() override;
    bool IsInterstitialShowing() const override { return showing; }
    void CloseInterstitial() override;

    bool Initialized() const { return initialized; }
    bool DemonstrationMode() const { return demonstrationMode; }
    int ShownCount() const { return shown; }

private:
    bool demonstrationMode;
    bool initialized = false;
    bool showing = false;
    int shown = 0;
};

}  // namespace engine
