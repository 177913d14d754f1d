#pragma once
// Counts one of the avatar's named counters down from `count` ("collect / 3 / chests") and raises
// the completion event whenever the count left is 0 or less. Every change counts with its sign, so
// a gate spending the counted key raises the count left again.
#include <string>

#include "Scripts/Missions/BaseMission.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"

class PlayerCharacter;

namespace engine {
class Label;
}

namespace Missions {

class CollectMissionLabelBuilderOverride;

class CollectMission : public BaseMission {
public:
    std::string itemShowName = "chests";
    std::string actionName = "collect";
    int count = 0;
    std::string keyName;
    engine::Handle<engine::Label> label;
    engine::Handle<CollectMissionLabelBuilderOverride> labelBuilderOverride;  // optional
    int itemsLeft = 0;
    engine::Handle<PlayerCharacter> playerCharacter;  // injected

    void Inject(PlayerCharacter* character);

    // Starts counting from `count`; the label keeps what it shows until the first change.
    void StartMission() override;
    // The avatar's counter event: `value` is the change, not the new total.
    void Refresh(const std::string& name, int value, engine::EngineObject* dealer);
    std::string BuildLabel(int val) const;

    void OnCreated() override;
    void OnDestroyed() override;

private:
    void ShowLabel(int val);
    void WriteLabel(int val, std::string& out) const;
    void Unsubscribe();

    engine::SubscriptionId counterSubscription = 0;
    std::string shown;  // the label last written, kept for its buffer
};

}  // namespace Missions
