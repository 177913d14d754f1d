#pragma once
// The advertising network the game asks for interstitial adverts, behind an interface of our own.
#include <memory>

namespace engine {

class Advertising {
public:
    virtual ~Advertising() = default;
    virtual void Initialize() = 0;
    virtual bool IsInterstitialReady() const = 0;
    virtual void ShowInterstitial() = 0;

    // The provider the game talks to; a local one until another is installed.
    static Advertising& Current();
    static void Install(std::shared_ptr<Advertising> provider);
};

// No network behind it: never has an advert ready, unless its demonstration mode is on, in which
// case an advert is ready once initialised and "showing" one is counted (the interface layer may
// draw a panel for it).
class LocalAdvertising : public Advertising {
public:
    explicit LocalAdvertising(bool demonstrationMode = false) : demonstrationMode(demonstrationMode) {}
    void Initialize() override { initialized = true; }
    bool IsInterstitialReady() const override { return initialized && demonstrationMode; }
    void ShowInterstitial() override;

    bool Initialized() const { return initialized; }
    int ShownCount() const { return shown; }

private:
    bool demonstrationMode;
    bool initialized = false;
    int shown = 0;
};

}  // namespace engine
