/*
 * Each change updates its field before raising events, so a save or listener they trigger sees the
 * new amount.
 */
#include "Frameworks/CurrencyHolder/CurrencyHolder.h"

#include "Frameworks/Player/Int32Math.h"
#include "Frameworks/Player/JsonHelper.h"

namespace Quarnel::CurrencyHolder {

using Player::AddWrapping;
using Player::JsonHelper;

void CurrencyHolder::AddCurrency(int value) {
    // Earlier unsaved changes are already in currency, so this save includes them: from 100,
    // AddCurrencyNoSave(-30) then AddCurrency(5) saves 75 and leaves UnsavedAmount at 0.
    UnsavedAmount = 0;
    currency = AddWrapping(currency, value);
    FireValueChangeEvent();
    CurrencyChange.Invoke(currency);
}

void CurrencyHolder::AddSubs(int value) {
    subs = AddWrapping(subs, value);
    FireValueChangeEvent();
    CurrencyChange.Invoke(currency);
}

void CurrencyHolder::AddCurrencyNoSave(int value) {
    UnsavedAmount = AddWrapping(UnsavedAmount, value);
    currency = AddWrapping(currency, value);
    CurrencyChange.Invoke(currency);
}

void CurrencyHolder::SerializeInto(Player::Json& token) {
    JsonHelper::Add(token, CurrencyKey, currency);
    JsonHelper::Add(token, SubsKey, subs);
}

void CurrencyHolder::ApplyData(const Player::Json& token) {
    subs = JsonHelper::TryParse(token, SubsKey, 0);
    currency = JsonHelper::TryParse(token, CurrencyKey, 0);
}

}  // namespace Quarnel::CurrencyHolder
