#pragma once
// The save-data store: one JSON document under the storage key "p", written whole from every
// registered holder whenever any of them reports a change.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <unordered_set>
#include <vector>

#include "Frameworks/Player/IPlayerDataHolder.h"
#include "engine/core/KeyValueStore.h"

namespace Quarnel::Player {

class Player {
public:
    static constexpr const char* DocumentKey = "p";
    // Where a stored document that cannot be read is kept, so that no progress is thrown away.
    static constexpr const char* UnreadableKey = "p.unreadable";

    // The log shows this much of a loaded or saved document, then its size: a huge save must not
    // flood the log.
    static constexpr std::size_t LoggedDocumentLimit = 4096;

    explicit Player(engine::KeyValueStore& storage) : storage(storage) {}
    // Drops the store's subscriptions; the holders may outlive it.
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    // Appends the holders, subscribes to their ValueChanged, then loads all of them. The store
    // shares ownership so that a holder can never report to a store that lost it.
    void AddHolders(const std::vector<std::shared_ptr<IPlayerDataHolder>>& newHolders);
    // Reads the document (the empty object when there is none) into every holder, in order.
    void LoadAll();

    // The first registered holder whose class is exactly T (a derived class does not match).
    template <class T>
    std::shared_ptr<T> GetHolder() const {
        for (const Registration& r : holders)
            if (typeid(*r.holder) == typeid(T)) return std::dynamic_pointer_cast<T>(r.holder);
        return nullptr;
    }

    int HolderCount() const { return static_cast<int>(holders.size()); }

    // The stored text as a document: none, with the reason, when it is not JSON the library reads
    // (any of its errors), is nested deeper than engine::kMaxJsonDepth, or its root is no object.
    // Whatever reads the save outside the store reads it through this, so both agree.
    static std::optional<Json> ParseDocument(const std::string& text, std::string& problem);
    // The text as the log shows it: at most LoggedDocumentLimit bytes, then the whole size.
    static std::string LogForm(std::string_view text);

private:
    struct Registration {
        std::shared_ptr<IPlayerDataHolder> holder;
        engine::SubscriptionId subscription;
    };

    // A key of the stored document with the text of its value, as it was loaded.
    struct StoredMember {
        std::string key;
        std::size_t at = 0, size = 0;  // the value's text in storedText
    };

    void HolderOnValueChanged() { SaveAll(); }
    void SaveAll();
    Json ReadDocument();  // also fills storedText and storedMembers
    // The keys some holder reads; none when one of them may read any.
    std::optional<std::unordered_set<std::string>> WantedKeys() const;
    // The document as the game prints it, followed by the stored members it does not hold, as
    // they were: a key the game does not know (of a later version, say) is never lost or rewritten.
    std::string WithStoredMembers(const Json& document) const;
    void KeepAside(const std::string& text, const std::string& problem);
    bool RegisteredBefore(std::size_t index) const;

    engine::KeyValueStore& storage;
    // In registration order; a holder registered twice is here twice.
    std::vector<Registration> holders;
    // The document as last loaded (or the texts of its values, when the library had to read it).
    std::string storedText;
    std::vector<StoredMember> storedMembers;
    bool storedWhole = false;  // storedText is the stored document itself
};

}  // namespace Quarnel::Player
