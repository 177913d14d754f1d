#include "Frameworks/Player/Player.h"

#include <exception>

#include "engine/core/Log.h"

namespace Quarnel::Player {

namespace {

// The JSON model's indented form, used for the stored text and for the log.
constexpr int documentIndent = 2;

}  // namespace

Player::~Player() {
    for (const Registration& r : holders) r.holder->RemoveValueChanged(r.subscription);
}

void Player::AddHolders(const std::vector<std::shared_ptr<IPlayerDataHolder>>& newHolders) {
    for (const auto& holder : newHolders) {
        if (!holder) {
            engine::Log::Error("Player: AddHolders was given no holder; skipped it");
            continue;
        }
        holders.push_back({holder, holder->AddValueChanged([this] { HolderOnValueChanged(); })});
        if (RegisteredBefore(holders.size() - 1))
            engine::Log::Warning("Player: a holder was registered twice; each of its changes saves twice");
    }
    LoadAll();
}

void Player::LoadAll() {
    const Json document = ReadDocument();
    engine::Log::Info("Loading player: \n" + document.dump(documentIndent));
    for (const Registration& r : holders) {
        // A holder that fails must not keep the holders after it from their data.
        try {
            r.holder->ApplyData(document);
        } catch (const std::exception& e) {
            engine::Log::Error(std::string("Player: a holder failed to load: ") + e.what());
        }
    }
}

void Player::SaveAll() {
    Json document = Json::object();
    std::string text;
    try {
        for (std::size_t i = 0; i < holders.size(); ++i)
            if (!RegisteredBefore(i)) holders[i].holder->SerializeInto(document);
        text = document.dump(documentIndent);
    } catch (const std::exception& e) {
        // Nothing is stored: the previous document stays whole.
        engine::Log::Error(std::string("Saving Player failed, nothing was stored: ") + e.what());
        return;
    }
    engine::Log::Info("Saving Player: \n" + text);
    storage.WriteString(DocumentKey, std::move(text));
    storage.Flush();
}

Json Player::ReadDocument() {
    const std::string text = storage.ReadString(DocumentKey, "{}");
    std::string problem;
    try {
        Json document = Json::parse(text);
        if (document.is_object()) return document;
        problem = std::string("its root is ") + document.type_name() + ", not an object";
    } catch (const Json::parse_error& e) {
        problem = e.what();
    }
    KeepAside(text, problem);
    return Json::object();
}

void Player::KeepAside(const std::string& text, const std::string& problem) {
    std::string key = UnreadableKey;
    for (int n = 2; storage.Contains(key); ++n) key = std::string(UnreadableKey) + "." + std::to_string(n);
    storage.WriteString(key, text);
    // The text is safe under its new key; the next start must not keep it aside a second time.
    storage.Remove(DocumentKey);
    storage.Flush();
    engine::Log::Warning("Player: the saved document under \"" + std::string(DocumentKey) +
                         "\" cannot be read (" + problem + "); kept it under \"" + key +
                         "\" and started from the defaults");
}

bool Player::RegisteredBefore(std::size_t index) const {
    for (std::size_t i = 0; i < index; ++i)
        if (holders[i].holder == holders[index].holder) return true;
    return false;
}

}  // namespace Quarnel::Player
