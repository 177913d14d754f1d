#pragma once
// A saved model object: writes its keys into the save document and reads them back.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Frameworks/Player/JsonHelper.h"
#include "engine/core/Event.h"

namespace Quarnel::Player {

class IPlayerDataHolder {
public:
    virtual ~IPlayerDataHolder() = default;

    // The ValueChanged event (no arguments): raised by the holder after a change that must be saved.
    virtual engine::SubscriptionId AddValueChanged(std::function<void()> handler) = 0;
    virtual void RemoveValueChanged(engine::SubscriptionId id) = 0;

    // Adds this holder's keys to the document being written (a JSON object).
    virtual void SerializeInto(Json& token) = 0;
    // Sets this holder's state from the loaded document; the document's root is passed.
    virtual void ApplyData(const Json& token) = 0;
    // The keys of the document's root that ApplyData reads; none when it may read any. The document
    // a holder is given holds at least these (a big save's other values are not built for it).
    virtual std::optional<std::vector<std::string>> ReadKeys() const { return std::nullopt; }
};

}  // namespace Quarnel::Player
