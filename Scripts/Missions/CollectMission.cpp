#include "Scripts/Missions/CollectMission.h"

#include <charconv>

#include "Scripts/Missions/CollectMissionLabelBuilderOverride.h"
#include "Scripts/PlayerCharacter.h"
#include "engine/ui/Label.h"

namespace Missions {

void CollectMission::Inject(PlayerCharacter* character) {
    playerCharacter = character;
}

void CollectMission::OnCreated() {
    // The full count shows from the room's load.
    ShowLabel(count);
}

void CollectMission::StartMission() {
    itemsLeft = count;
    PlayerCharacter* avatar = playerCharacter.Get();
    if (!avatar) {
        ReportMissing("playerCharacter");
        return;
    }
    // Started twice, it must still count each change once.
    Unsubscribe();
    counterSubscription = avatar->OnCounterChanged.Subscribe(
        [this](const std::string& name, int value, engine::EngineObject* dealer) {
            Refresh(name, value, dealer);
        },
        this);
}

void CollectMission::Refresh(const std::string& name, int value, engine::EngineObject*) {
    if (name != keyName) return;
    itemsLeft -= value;
    ShowLabel(itemsLeft);
    // Still listening afterwards: every further item completes it again.
    if (itemsLeft <= 0) CallCompleteEvent();
}

std::string CollectMission::BuildLabel(int val) const {
    if (const CollectMissionLabelBuilderOverride* builder = labelBuilderOverride.Get())
        return builder->BuildLabel(val);
    std::string text;
    WriteLabel(val, text);
    return text;
}

void CollectMission::WriteLabel(int val, std::string& out) const {
    char number[16];
    char* end = std::to_chars(number, number + sizeof number, val).ptr;
    out.clear();
    out.append(actionName).append("<color=white>\n").append(number, static_cast<std::size_t>(end - number));
    out.append("</color>\n<size=28> ").append(itemShowName);
}

void CollectMission::ShowLabel(int val) {
    engine::Label* text = label.Get();
    if (!text) {
        ReportMissing("label");
        return;
    }
    if (labelBuilderOverride.Get()) {
        text->SetText(BuildLabel(val));
        return;
    }
    // Written into a buffer kept from the last count, so a pick-up allocates nothing for its label.
    WriteLabel(val, shown);
    text->CopyText(shown);
}

void CollectMission::Unsubscribe() {
    if (counterSubscription == 0) return;
    if (PlayerCharacter* avatar = playerCharacter.Get())
        avatar->OnCounterChanged.Unsubscribe(counterSubscription);
    counterSubscription = 0;
}

void CollectMission::OnDestroyed() {
    Unsubscribe();
}

}  // namespace Missions
