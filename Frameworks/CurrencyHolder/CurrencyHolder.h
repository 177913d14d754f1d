#pragma once
// The player's wallet: the currency balance and a second counter, both saved in the save document.
//
// The balance changes either with a save at once (AddCurrency) or in memory only
// (AddCurrencyNoSave), to be written by the next save that any holder causes.
#include "Frameworks/Player/PlayerDataHolder.h"
#include "engine/core/Event.h"

namespace Quarnel::CurrencyHolder {

class CurrencyHolder : public Player::PlayerDataHolder {
public:
    static constexpr const char* CurrencyKey = "c";
    static constexpr const char* SubsKey = "subs";

    int Currency() const { return currency; }
    int Subs() const { return subs; }

    // The sum of the AddCurrencyNoSave changes since the last AddCurrency; not saved, and not reset
    // by a save.
    int UnsavedAmount = 0;

    // The new balance, after every change of it (and after AddSubs, with the unchanged balance).
    engine::Event<int> CurrencyChange;

    // Adds to the balance and saves. There are no bounds: callers that take money check first.
    void AddCurrency(int value);
    // Adds to Subs and saves.
    void AddSubs(int value);
    // Adds to the balance (a purchase passes minus the price) without saving.
    void AddCurrencyNoSave(int value);

    void SerializeInto(Player::Json& token) override;
    // Raises no event and leaves UnsavedAmount as it is.
    void ApplyData(const Player::Json& token) override;
    std::optional<std::vector<std::string>> ReadKeys() const override {
        return std::vector<std::string>{CurrencyKey, SubsKey};
    }

private:
    int currency = 0;
    int subs = 0;
};

}  // namespace Quarnel::CurrencyHolder
