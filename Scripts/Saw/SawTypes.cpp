/*
 * Describes the saw hazards, the boss hearts and the bosses to the type registry: a text name for
 * each class, its base, the members exposed as fields and, for four of them, an inject operation.
 * Base<>() names a class listed further up or, for the start trigger, one registered before this
 * function runs, so a new type goes below its base. Required() marks just the field written before
 * it.
 */
#include "Scripts/Saw/SawTypes.h"

#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/Saw/ASaw.h"
#include "Scripts/Saw/BaseSaw.h"
#include "Scripts/Saw/BigThrowerBoss.h"
#include "Scripts/Saw/BossHeartSphere.h"
#include "Scripts/Saw/EvilCubeBoss.h"
#include "Scripts/Saw/MossTheTriangulated.h"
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
    // The actions are bound once, on the base. Calling a virtual method through a base member
    // pointer still reaches the override.
    types.Component<ASaw>("Saw.ASaw")  // abstract: listed, never made
        .Action("Play", &ASaw::Play)
        .Action("Pause", &ASaw::Pause)
        .Action("Destroy", &ASaw::Destroy);
    types.Component<BaseSaw>("Saw.BaseSaw").Base<ASaw>().Field("dirt", &BaseSaw::dirt).Required();
    // Only target is required; angularSpeed may be left at its default.
    types.Component<Rotor>("Saw.Rotor").Field("target", &Rotor::target).Required().Field("angularSpeed", &Rotor::angularSpeed);
    // target is optional because a joint without one simply rests. trans is not listed, since
    // OnCreated() fills it.
    types.Component<SawJoint>("Saw.SawJoint").Field("offset", &SawJoint::offset).Field("target", &SawJoint::target);
    // saws is not required: an empty list makes the trigger collect the saws on and below its own
    // object.
    types.Component<SawsStartTrigger>("Saw.SawsStartTrigger")
        .Base<AbstractHandlerComponent>()
        .Field("saws", &SawsStartTrigger::saws);
    types.Component<PathMovingSaw>("Saw.PathMovingSaw").Base<BaseSaw>().Field("path", &PathMovingSaw::path).Required();
    // Built on ASaw directly, so it has no dirt field to fill, unlike the hazards based on
    // BaseSaw.
    types.Component<CircleMultiSaw>("Saw.CircleMultiSaw")
        .Base<ASaw>()
        .Field("bodies", &CircleMultiSaw::bodies).Required()
        .Field("radius", &CircleMultiSaw::radius)
        .Field("rotationSpeed", &CircleMultiSaw::rotationSpeed)
        .Field("phase", &CircleMultiSaw::phase)
        .Field("radiusAnimation", &CircleMultiSaw::radiusAnimation);
    // Must stay above BigThrowerBoss and EvilCubeBoss, which name it as their base.
    types.Component<PingPongSaw>("Saw.PingPongSaw")
        .Base<BaseSaw>()
        .Field("justFlipDir180", &PingPongSaw::justFlipDir180)
        .Field("initialDirection", &PingPongSaw::initialDirection)
        .Field("speed", &PingPongSaw::speed)
        .Field("bounceAngleMax", &PingPongSaw::bounceAngleMax)
        .Field("bounceAngleMin", &PingPongSaw::bounceAngleMin)
        .Field("tr", &PingPongSaw::tr).Required();
    // The builder is kept in a variable because the inject operation below is attached to it.
    // Running state such as currentTarget and currSpeedInternal stays out of the field list.
    auto targeting = types.Component<TargetingSaw>("Saw.TargetingSaw")
                         .Base<BaseSaw>()
                         .Field("retargetInterval", &TargetingSaw::retargetInterval)
                         .Field("speed", &TargetingSaw::speed)
                         .Field("attackWarning", &TargetingSaw::attackWarning).Required()
                         .Field("rb", &TargetingSaw::rb).Required()
                         .Field("timeOffset", &TargetingSaw::timeOffset);
    // Supplies the avatar, which is why playerCharacterTransform is not a field.
    njector::AddInjectOperation(targeting, &TargetingSaw::Inject);
    types.Component<BossHeartSphere>("Saw.BossHeartSphere").Field("type", &BossHeartSphere::type);
    // The base chain runs through PingPongSaw and BaseSaw to ASaw, so only the boss's own fields
    // are listed here.
    auto thrower = types.Component<BigThrowerBoss>("Saw.BigThrowerBoss")
                       .Base<PingPongSaw>()
                       .Field("emitSawTemplate", &BigThrowerBoss::emitSawTemplate).Required()
                       .Field("heartsLeft", &BigThrowerBoss::heartsLeft)
                       .Field("bossHeartTemplate", &BigThrowerBoss::bossHeartTemplate).Required()
                       .Field("emitInterval", &BigThrowerBoss::emitInterval)
                       .Field("destroyInterval", &BigThrowerBoss::destroyInterval)
                       .Field("emitPoints", &BigThrowerBoss::emitPoints).Required()
                       .Field("damageVFX", &BigThrowerBoss::damageVFX).Required();
    njector::AddInjectOperation(thrower, &BigThrowerBoss::Inject);
    // circleMultiSaw refers to a separate CircleMultiSaw hazard, not to a base of this class.
    auto cube = types.Component<EvilCubeBoss>("Saw.EvilCubeBoss")
                    .Base<PingPongSaw>()
                    .Field("heartsLeft", &EvilCubeBoss::heartsLeft)
                    .Field("circleMultiSaw", &EvilCubeBoss::circleMultiSaw).Required()
                    .Field("bossHeartTemplate", &EvilCubeBoss::bossHeartTemplate).Required()
                    .Field("damageVFX", &EvilCubeBoss::damageVFX).Required()
                    .Field("animations", &EvilCubeBoss::animations).Required();
    njector::AddInjectOperation(cube, &EvilCubeBoss::Inject);
    // Unlike the two bosses above, this one stands on ASaw directly and so lists a speed of its
    // own.
    auto moss = types.Component<MossTheTriangulated>("Saw.MossTheTriangulated")
                    .Base<ASaw>()
                    .Field("heartsLeft", &MossTheTriangulated::heartsLeft)
                    .Field("bossHeartTemplate", &MossTheTriangulated::bossHeartTemplate).Required()
                    .Field("damageVFX", &MossTheTriangulated::damageVFX).Required()
                    .Field("speed", &MossTheTriangulated::speed);
    njector::AddInjectOperation(moss, &MossTheTriangulated::Inject);
}
