#include "Scripts/Missions/CollectMission.h"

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
    return actionName + "<color=white>\n" + std::to_string(val) + "</color>\n<size=28> " + itemShowName;
}

void CollectMission::ShowLabel(int val) {
    if (engine::Label* text = label.Get())
        text->SetText(BuildLabel(val));
    else
        ReportMissing("label");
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
