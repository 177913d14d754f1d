// The save document under "p" as anyone might have edited it, read by the game's own three holders:
// loading never crashes, a save after it stores a document the game reads back to the same state.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Frameworks/Leveling/ProgressHolder.h"
#include "Frameworks/Player/Player.h"
#include "Scripts/Abilities/Effects/EffectsFactory.h"
#include "Scripts/Abilities/Items/AbilitiesProvider.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "engine/core/JsonMembers.h"
#include "engine/core/KeyValueStore.h"
#include "fuzz/FuzzSupport.h"

namespace {

using KorrinImplementation::AbilitiesGameplay::AbilitiesController;
using Quarnel::CurrencyHolder::CurrencyHolder;
using Quarnel::Leveling::ProgressHolder;

// One set of the three holders that share the document. The harness builds two sets, so that the
// state one has saved can be compared with the state the other loads.
struct Holders {
    std::shared_ptr<ProgressHolder> progress = std::make_shared<ProgressHolder>(0, 8, 3);
    std::shared_ptr<AbilitiesController> abilities;
    std::shared_ptr<CurrencyHolder> wallet = std::make_shared<CurrencyHolder>();

    // The controller gets the addresses of both arguments, so they must outlive the set; the
    // harness keeps them static for that.
    Holders(const Abilities::Effects::EffectsFactory& effects, const Abilities::Items::AbilitiesProvider& catalogue)
        : abilities(std::make_shared<AbilitiesController>(&effects, &catalogue)) {}
    // Handing the holders to a player is also what loads them from its store; no separate load
    // call follows.
    void Register(Quarnel::Player::Player& player) { player.AddHolders({progress, abilities, wallet}); }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Built once and reused for each input, since nothing in them depends on the data.
    static const Abilities::Effects::EffectsFactory effects({});
    static const Abilities::Items::AbilitiesProvider catalogue;
    const fuzzing::QuietLog quiet;
    const std::filesystem::path folder = fuzzing::FreshScratch();
    engine::KeyValueStore store(folder);
    const std::string input(reinterpret_cast<const char*>(data), size);
    // The input goes in as a string value through the store, so the store's own file stays well
    // formed and only the document inside is arbitrary.
    store.WriteString(Quarnel::Player::Player::DocumentKey, input);
    // The quick split vouches only for documents the library reads too.
    std::string inputProblem;
    // This holds one way only: text that the quick split refuses may still parse, and is not
    // checked here.
    if (engine::SplitJsonObject(input)) FUZZ_CHECK(Quarnel::Player::Player::ParseDocument(input, inputProblem));

    // Declared outside the block so that the loaded state outlives its player and can be compared
    // below.
    Holders first(effects, catalogue);
    {
        Quarnel::Player::Player player(store);
        first.Register(player);
        // Adding zero leaves the balance as it was loaded, so the save does not disturb the values
        // compared later.
        first.wallet->AddCurrency(0);  // saves the whole document
    }
    std::string problem;
    FUZZ_CHECK(Quarnel::Player::Player::ParseDocument(store.ReadString(Quarnel::Player::Player::DocumentKey), problem));

    Holders second(effects, catalogue);
    // A new player over the same store loads what the first one saved. The sets are compared with
    // each other and not with the input, because damaged input has no expected values of its own.
    Quarnel::Player::Player player(store);
    second.Register(player);
    FUZZ_CHECK(second.progress->CurrentLevel() == first.progress->CurrentLevel());
    FUZZ_CHECK(second.progress->CurrentGlobalLevelIndex() == first.progress->CurrentGlobalLevelIndex());
    FUZZ_CHECK(second.progress->GameGlobalIdx() == first.progress->GameGlobalIdx());
    FUZZ_CHECK(second.abilities->CurrentAbilityIds() == first.abilities->CurrentAbilityIds());
    FUZZ_CHECK(second.wallet->Currency() == first.wallet->Currency());
    FUZZ_CHECK(second.wallet->Subs() == first.wallet->Subs());
    return 0;
}
