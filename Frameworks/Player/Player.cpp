#include "Frameworks/Player/Player.h"

#include <exception>
#include <iterator>
#include <unordered_set>

#include "engine/core/JsonMembers.h"
#include "engine/core/JsonText.h"
#include "engine/core/Log.h"

namespace Quarnel::Player {

namespace {

// The JSON model's indented form, used for the stored text and for the log.
constexpr int documentIndent = 2;

std::string Printed(const Json& document) {
    // A text that is not UTF-8 is saved with its bad bytes replaced rather than not saved at all.
    return document.dump(documentIndent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace

std::string Player::LogForm(std::string_view text) {
    if (text.size() <= LoggedDocumentLimit) return std::string(text);
    std::size_t cut = LoggedDocumentLimit;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;  // not inside a character
    return std::string(text.substr(0, cut)) + "\n... (" + std::to_string(text.size()) + " bytes in all)";
}

std::optional<Json> Player::ParseDocument(const std::string& text, std::string& problem) {
    std::optional<Json> document = engine::ParseJsonText<Json>(text, problem);
    if (document && !document->is_object()) {
        problem = std::string("its root is ") + document->type_name() + ", not an object";
        document.reset();
    }
    return document;
}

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
    // A big document is shown as it is stored (the game stores it printed as the log prints it),
    // so that it is not printed whole only to show its first kilobytes.
    engine::Log::Info("Loading player: \n" +
                      LogForm(storedWhole && storedText.size() > LoggedDocumentLimit ? storedText
                                                                                     : WithStoredMembers(document)));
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
        text = WithStoredMembers(document);
    } catch (const std::exception& e) {
        // Nothing is stored: the previous document stays whole.
        engine::Log::Error(std::string("Saving Player failed, nothing was stored: ") + e.what());
        return;
    }
    engine::Log::Info("Saving Player: \n" + LogForm(text));
    storage.WriteString(DocumentKey, std::move(text));
    storage.Flush();
}

Json Player::ReadDocument() {
    storedMembers.clear();
    storedText = storage.ReadString(DocumentKey, "{}");
    storedWhole = true;
    // The common case in one quick pass over the text: only the values some holder reads are built.
    if (std::optional<std::vector<engine::JsonMember>> members = engine::SplitJsonObject(storedText)) {
        const std::optional<std::unordered_set<std::string>> wanted = WantedKeys();
        Json document = Json::object();
        bool built = true;
        for (const engine::JsonMember& member : *members) {
            const auto at = static_cast<std::size_t>(member.value.data() - storedText.data());
            storedMembers.push_back({member.key, at, member.value.size()});
            if (!built || (wanted && !wanted->contains(member.key))) continue;
            std::string problem;
            std::optional<Json> value = engine::ParseJsonText<Json>(member.value, problem);
            if (value)
                document.emplace(member.key, std::move(*value));
            else
                built = false;  // not expected: the library has the last word below
        }
        if (built) return document;
        storedMembers.clear();
    }

    // Anything else is the library's to judge. A text it refuses (a big damaged save, mostly) is
    // walked once without building it, for the same fault a parse would name.
    std::string problem;
    engine::JsonFault fault;
    std::optional<Json> document;
    if (engine::FindJsonFault(storedText, fault))
        problem = fault.ToString();
    else
        document = ParseDocument(storedText, problem);
    if (!document) {
        KeepAside(storedText, problem);
        storedText.clear();
        storedMembers.clear();
        return Json::object();
    }
    // The values as the library read them: whatever holders do not write is written back as this.
    std::string texts;
    for (const auto& [key, value] : document->items()) {
        const std::size_t at = texts.size();
        texts += value.dump(-1, ' ', false, Json::error_handler_t::replace);
        storedMembers.push_back({key, at, texts.size() - at});
    }
    storedText = std::move(texts);
    storedWhole = false;
    return std::move(*document);
}

std::optional<std::unordered_set<std::string>> Player::WantedKeys() const {
    std::unordered_set<std::string> wanted;
    for (const Registration& r : holders) {
        std::optional<std::vector<std::string>> keys = r.holder->ReadKeys();
        if (!keys) return std::nullopt;
        wanted.insert(std::make_move_iterator(keys->begin()), std::make_move_iterator(keys->end()));
    }
    return wanted;
}

std::string Player::WithStoredMembers(const Json& document) const {
    std::string text = Printed(document);
    std::unordered_set<std::string_view> held;
    for (const auto& [key, value] : document.items()) held.insert(key);
    std::string others;
    for (const StoredMember& member : storedMembers) {
        if (held.contains(member.key)) continue;
        others += others.empty() && document.empty() ? "\n  " : ",\n  ";
        others += Json(member.key).dump(-1, ' ', false, Json::error_handler_t::replace);
        others += ": ";
        others.append(storedText, member.at, member.size);
    }
    if (others.empty()) return text;
    if (document.empty()) return "{" + others + "\n}";
    text.insert(text.size() - 2, others);  // before the closing "\n}"
    return text;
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
