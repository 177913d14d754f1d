#include "Scripts/Saw/SawTypes.h"

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/ASaw.h"
#include "Scripts/Saw/BaseSaw.h"
#include "Scripts/Saw/CircleMultiSaw.h"
#include "Scripts/Saw/PathMovingSaw.h"
#include "Scripts/Saw/PingPongSaw.h"
#include "Scripts/Saw/Rotor.h"
#include "Scripts/Saw/SawJoint.h"
#include "Scripts/Saw/SawsStartTrigger.h"
#include "Scripts/Saw/TargetingSaw.h"
#include "engine/content/TypeRegistry.h"

void RegisterSawTypes(engine::TypeRegistry& types) {
    using namespace Saw;
    types.Component<ASaw>("Saw.ASaw")  // abstract: listed, never made
        .Action("Play", &ASaw::Play)
        .Action("Pause", &ASaw::Pause)
        .Action("Destroy", &ASaw::Destroy);
    types.Component<BaseSaw>("Saw.BaseSaw").Base<ASaw>().Field("dirt", &BaseSaw::dirt).Required();
    types.Component<Rotor>("Saw.Rotor").Field("target", &Rotor::target).Required().Field("angularSpeed", &Rotor::angularSpeed);
    types.Component<SawJoint>("Saw.SawJoint").Field("offset", &SawJoint::offset).Field("target", &SawJoint::target);
    types.Component<SawsStartTrigger>("Saw.SawsStartTrigger")
        .Base<AbstractHandlerComponent>()
        .Field("saws", &SawsStartTrigger::saws);
    types.Component<PathMovingSaw>("Saw.PathMovingSaw").Base<BaseSaw>().Field("path", &PathMovingSaw::path).Required();
    types.Component<CircleMultiSaw>("Saw.CircleMultiSaw")
        .Base<ASaw>()
        .Field("bodies", &CircleMultiSaw::bodies).Required()
        .Field("radius", &CircleMultiSaw::radius)
        .Field("rotationSpeed", &CircleMultiSaw::rotationSpeed)
        .Field("phase", &CircleMultiSaw::phase)
        .Field("radiusAnimation", &CircleMultiSaw::radiusAnimation);
    types.Component<PingPongSaw>("Saw.PingPongSaw")
        .Base<BaseSaw>()
        .Field("justFlipDir180", &PingPongSaw::justFlipDir180)
        .Field("initialDirection", &PingPongSaw::initialDirection)
        .Field("speed", &PingPongSaw::speed)
        .Field("bounceAngleMax", &PingPongSaw::bounceAngleMax)
        .Field("bounceAngleMin", &PingPongSaw::bounceAngleMin)
        .Field("tr", &PingPongSaw::tr).Required();
    auto targeting = types.Component<TargetingSaw>("Saw.TargetingSaw")
                         .Base<BaseSaw>()
                         .Field("retargetInterval", &TargetingSaw::retargetInterval)
                         .Field("speed", &TargetingSaw::speed)
                         .Field("attackWarning", &TargetingSaw::attackWarning).Required()
                         .Field("rb", &TargetingSaw::rb).Required()
                         .Field("timeOffset", &TargetingSaw::timeOffset);
    njector::AddInjectOperation(targeting, &TargetingSaw::Inject);
}
