/*
 * Registers the mission components by name, with the fields and actions that content can reach.
 * What the missions share, the completion event and the start action, is registered once on the
 * base, and the concrete missions link to it through their base entry. State that belongs to a
 * run, such as the items or time left, is not registered, because starting a mission sets it again
 * from the registered settings.
 */
#include "Scripts/Missions/MissionTypes.h"

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/Missions/BaseMission.h"
#include "Scripts/Missions/CollectMission.h"
#include "Scripts/Missions/CollectMissionLabelBuilderOverride.h"
#include "Scripts/Missions/LineRendererWrap.h"
#include "Scripts/Missions/MissionsStartTrigger.h"
#include "Scripts/Missions/StaticMissionLabelBuilder.h"
#include "Scripts/Missions/TimerMission.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "engine/content/TypeRegistry.h"
#include "engine/render/LineRenderer.h"
#include "engine/ui/Label.h"

void RegisterMissionTypes(engine::TypeRegistry& types) {
    using namespace Missions;
    types.Component<BaseMission>("Missions.BaseMission")  // abstract: listed, never made
        .Field("onComplete", &BaseMission::onComplete)
        .Action("StartMission", &BaseMission::StartMission);
    types.Component<CollectMissionLabelBuilderOverride>(
        "Missions.CollectMissionLabelBuilderOverride");  // abstract: listed, never made
    // Linked to its abstract base because CollectMission holds its builder through a handle of
    // that base type.
    types.Component<StaticMissionLabelBuilder>("Missions.StaticMissionLabelBuilder")
        .Base<CollectMissionLabelBuilderOverride>()
        .Field("label", &StaticMissionLabelBuilder::label);
    // The avatar comes by injection (an AutoInjectTarget on the mission's object).
    auto collect = types.Component<CollectMission>("Missions.CollectMission")
                       .Base<BaseMission>()
                       .Field("itemShowName", &CollectMission::itemShowName)
                       .Field("actionName", &CollectMission::actionName)
                       .Field("count", &CollectMission::count)
                       .Field("keyName", &CollectMission::keyName)
                       .Field("label", &CollectMission::label).Required()
                       .Field("labelBuilderOverride", &CollectMission::labelBuilderOverride);
    // Inject fills `playerCharacter`, which is not a registered field. Without it StartMission
    // reports it as missing and never subscribes, so the mission cannot count.
    njector::AddInjectOperation(collect, &CollectMission::Inject);
    types.Component<TimerMission>("Missions.TimerMission")
        .Base<BaseMission>()
        .Field("seconds", &TimerMission::seconds)
        .Field("label", &TimerMission::label).Required();
    // The list holds BaseMission handles, so one trigger can start collect and timer missions
    // together.
    types.Component<MissionsStartTrigger>("Missions.MissionsStartTrigger")
        .Base<AbstractHandlerComponent>()
        .Field("missions", &MissionsStartTrigger::missions);
    // The line does not follow its points, so the Rebuild action is the way to lay it again by
    // name after they have moved.
    types.Component<LineRendererWrap>("Missions.LineRendererWrap")
        .Field("lineRenderer", &LineRendererWrap::lineRenderer).Required()
        .Field("points", &LineRendererWrap::points)
        .Action("Rebuild", &LineRendererWrap::Rebuild);
}
