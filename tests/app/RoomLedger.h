#pragma once
// What one room's run shows, watched from inside the game: the chests the avatar opened and what
// each paid, every press of a shop row's BUY (bought or refused, at what balance), the keys it
// picked up and spent, and, at the room's end, the wallet, the abilities owned, the HUD's key row,
// the caption and the biome line. A frame system of the run's engine, made once the session is up.
#include <map>
#include <string>
#include <vector>

#include "Frameworks/CurrencyHolder/CurrencyHolder.h"
#include "Scripts/GamePipelineHandler.h"
#include "Scripts/KorrinImplementation/AbilitiesGameplay/AbilitiesController.h"
#include "Scripts/PickableKey.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RewardChest/Chest.h"
#include "Scripts/RoomsCore/Room.h"
#include "Scripts/ShopCore/LotView.h"
#include "Scripts/UI/CurrencyView.h"
#include "Scripts/UI/KeyReceiver.h"
#include "engine/core/Engine.h"
#include "engine/core/FrameSystem.h"
#include "engine/core/Handle.h"
#include "engine/ui/Label.h"
#include "tests/app/RoomLookups.h"

namespace whole_run {

inline const std::vector<std::string> KeyTypes = {UI::KeyReceiver::SilverKey, UI::KeyReceiver::GoldenKey};

// One press of a shop row's BUY.
struct Purchase {
    std::string item;  // the item's id
    int price = 0;
    int balanceBefore = 0;
    bool bought = false;
};

struct RoomLedger {
    bool roomSeen = false;
    bool ended = false, won = false;
    std::vector<int> chestsPaid;  // each opened chest's value, in order
    int chestCounter = 0;         // the avatar's "default_chest" increments
    std::vector<Purchase> presses;
    std::map<std::string, int> keysPicked, keysSpent;  // by key type
    int keysHeldAtStart = 0;                           // the avatar's key counters as the room began
    // At the room's end.
    int wallet = -1;
    std::vector<std::string> abilities;
    std::map<std::string, int> keysHeld, keyRow;  // the avatar's counters, the HUD row's slots
    std::string caption, biomeLine;
    // The HUD row once the run is over (after the win, as the next room loads).
    std::map<std::string, int> keyRowAtLastFrame;

    int Paid() const {
        int sum = 0;
        for (int value : chestsPaid) sum += value;
        return sum;
    }
    int Spent() const {
        int sum = 0;
        for (const Purchase& p : presses) sum += p.bought ? p.price : 0;
        return sum;
    }
    std::vector<std::string> Bought() const {
        std::vector<std::string> items;
        for (const Purchase& p : presses)
            if (p.bought) items.push_back(p.item);
        return items;
    }
};

using replay_testing::FindInActiveScene;

class RoomLedgerProbe final : public engine::FrameSystem {
public:
    RoomLedgerProbe(engine::Engine& engine, RoomLedger& ledger)
        : FrameSystem(engine::FrameSlot::Observer), engine(engine), ledger(ledger) {
        engine.AddSystem(*this);
        pipeline = FindInActiveScene<GamePipelineHandler>(engine);
        avatar = FindInActiveScene<PlayerCharacter>(engine);
        keyRow = FindInActiveScene<UI::KeyReceiver>(engine);
        if (const UI::CurrencyView* view = FindInActiveScene<UI::CurrencyView>(engine))
            wallet = view->currencyHolder;
        if (GamePipelineHandler* p = pipeline.Get())
            p->LevelEnd.Subscribe([this](bool won) { RoomEnded(won); }, this);
        if (PlayerCharacter* a = avatar.Get())
            a->OnCounterChanged.Subscribe(
                [this](const std::string& name, int change, engine::EngineObject* dealer) {
                    CounterChanged(name, change, dealer);
                },
                this);
    }
    ~RoomLedgerProbe() override {
        if (GamePipelineHandler* p = pipeline.Get()) p->LevelEnd.UnsubscribeAll(this);
        if (PlayerCharacter* a = avatar.Get()) a->OnCounterChanged.UnsubscribeAll(this);
        for (const Row& row : rows)
            if (ShopCore::LotView* view = row.view.Get()) view->BuyButtonClicked.UnsubscribeAll(this);
        engine.RemoveSystem(*this);
    }
    RoomLedgerProbe(const RoomLedgerProbe&) = delete;
    RoomLedgerProbe& operator=(const RoomLedgerProbe&) = delete;

    // Whether the game scene has everything the ledger reads.
    bool Complete() const { return pipeline && avatar && keyRow && wallet; }

    void Draw(engine::Engine&) override {
        if (const UI::KeyReceiver* row = keyRow.Get()) ledger.keyRowAtLastFrame = RowOf(*row);
        if (ledger.ended) return;
        Room* current = replay_testing::CurrentRoom(engine);
        if (!current) return;
        if (!room) {
            room = current;
            ledger.roomSeen = true;
            if (const PlayerCharacter* a = avatar.Get())
                for (const std::string& type : KeyTypes) ledger.keysHeldAtStart += a->GetCount(type);
        }
        if (current != room.Get()) return;  // only the room the run began in counts
        Follow(*current);
    }

private:
    struct ChestSeen {
        engine::Handle<RewardChest::Chest> chest;
        int value;
    };
    struct Row {
        engine::Handle<ShopCore::LotView> view;
    };

    // A chest that goes while its room stays was opened (nothing else removes one); shop rows
    // are made when the window first opens, so both are looked for every frame.
    void Follow(Room& current) {
        for (auto it = chests.begin(); it != chests.end();) {
            if (const RewardChest::Chest* chest = it->chest.Get(); chest && !chest->Object().IsDestroying()) {
                ++it;
                continue;
            }
            ledger.chestsPaid.push_back(it->value);
            it = chests.erase(it);
        }
        for (RewardChest::Chest* chest : current.Object().FindAllBelow<RewardChest::Chest>(true))
            if (!Known(chest)) chests.push_back({engine::Handle<RewardChest::Chest>(chest), chest->value});
        for (ShopCore::LotView* view : current.Object().FindAllBelow<ShopCore::LotView>(true)) {
            bool known = false;
            for (const Row& row : rows) known = known || row.view.Get() == view;
            if (known) continue;
            rows.push_back({engine::Handle<ShopCore::LotView>(view)});
            // After the shop window's own subscription: the press has been dealt with when this runs.
            view->BuyButtonClicked.Subscribe([this](ShopCore::LotView& pressed) { Pressed(pressed); }, this);
        }
    }
    bool Known(const RewardChest::Chest* chest) const {
        for (const ChestSeen& seen : chests)
            if (seen.chest.Get() == chest) return true;
        return false;
    }

    void Pressed(ShopCore::LotView& view) {
        Purchase press;
        if (const ShopCore::ShopLot* lot = view.Lot().Get()) {
            press.price = lot->Price();
            if (const auto* item = lot->Item().Get()) press.item = item->GetItem().id;
        }
        // A bought row is removed at once; a refused one stays.
        press.bought = view.Object().IsDestroying();
        const int balance = wallet ? wallet->Currency() : 0;
        press.balanceBefore = press.bought ? balance + press.price : balance;
        ledger.presses.push_back(press);
    }

    void CounterChanged(const std::string& name, int change, engine::EngineObject* dealer) {
        if (ledger.ended) return;
        if (name == RewardChest::Chest::CounterName && change > 0) ledger.chestCounter += change;
        for (const std::string& type : KeyTypes) {
            if (name != type) continue;
            if (change > 0 && dynamic_cast<PickableKey*>(dealer)) ledger.keysPicked[type] += change;
            if (change < 0) ledger.keysSpent[type] -= change;
        }
    }

    void RoomEnded(bool won) {
        if (ledger.ended) return;
        // The last frame's chests: one taken on the exit's frame is paid before the room ends.
        if (Room* current = room.Get()) Follow(*current);
        ledger.ended = true;
        ledger.won = won;
        ledger.wallet = wallet ? wallet->Currency() : -1;
        if (const PlayerCharacter* a = avatar.Get()) {
            if (const auto* controller = a->SharedAbilitiesController())
                ledger.abilities = controller->CurrentAbilityIds();
            for (const std::string& type : KeyTypes) ledger.keysHeld[type] = a->GetCount(type);
        }
        if (const UI::KeyReceiver* row = keyRow.Get()) ledger.keyRow = RowOf(*row);
        if (const GamePipelineHandler* p = pipeline.Get()) {
            if (const engine::Label* caption = p->levelText.Get()) ledger.caption = caption->Text();
            if (const engine::Label* biome = p->biomeText.Get()) ledger.biomeLine = biome->Text();
        }
    }

    static std::map<std::string, int> RowOf(const UI::KeyReceiver& row) {
        std::map<std::string, int> slots;
        for (const std::string& type : KeyTypes) slots[type] = row.SlotCount(type);
        return slots;
    }

    engine::Engine& engine;
    RoomLedger& ledger;
    engine::Handle<GamePipelineHandler> pipeline;
    engine::Handle<PlayerCharacter> avatar;
    engine::Handle<UI::KeyReceiver> keyRow;
    Quarnel::CurrencyHolder::CurrencyHolder* wallet = nullptr;  // the composition root's, for the session
    engine::Handle<Room> room;
    std::vector<ChestSeen> chests;
    std::vector<Row> rows;
};

}  // namespace whole_run
