/*
 * Describes gameplay components to the type registry: each gets a text name, the members a scene
 * may fill in and, for some, the methods that events may call. One function covers pickups and
 * breakables, another doors, buttons and the lights-off handler, and the public function at the
 * end runs both. Within the door group a base type is registered before the types that name it as
 * their base. The texts are the link to scene data, while the member pointers are checked by the
 * compiler, so renaming a member in C++ need not change its text.
 */
#include "Scripts/MechanismTypes.h"

#include "Scripts/CounterPass.h"
#include "Scripts/DestroyableItems/Destroyable.h"
#include "Scripts/DestroyableWall.h"
#include "Frameworks/njector/InjectOperations.h"
#include "Scripts/GameplayMisc/Button.h"
#include "Scripts/GameplayMisc/Door.h"
#include "Scripts/GameplayMisc/DoorOpenAnimator.h"
#include "Scripts/GameplayMisc/DoorState.h"
#include "Scripts/GameplayMisc/ExitDoor.h"
#include "Scripts/GameplayMisc/HorizontalDoorOpenAnimator.h"
#include "Scripts/GameplayMisc/InterLevelDoor.h"
#include "Scripts/GameplayMisc/LightsOff.h"
#include "Scripts/LookAtCam.h"
#include "Scripts/PickableKey.h"
#include "Scripts/PlayerCharacter.h"
#include "Scripts/RoomsCore/AbstractHandlerComponent.h"
#include "Scripts/RotateAround.h"
#include "Scripts/Trigger/Trigger.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleEffect.h"
#include "engine/render/PostEffect.h"
#include "engine/tween/TweenComponent.h"

namespace {

void RegisterPickupTypes(engine::TypeRegistry& types) {
    // Of the four fields only the collect effect is marked required; Required applies to the field
    // named just before it.
    types.Component<PickableKey>("PickableKey")
        .Field("type", &PickableKey::type)
        .Field("collectVFX", &PickableKey::collectVFX).Required()
        .Field("mesh", &PickableKey::mesh)
        .Field("aura", &PickableKey::aura);
    types.Component<CounterPass>("CounterPass")
        .Field("type", &CounterPass::type)
        .Field("minValue", &CounterPass::minValue)
        .Field("onPassed", &CounterPass::onPassed);
    // The geometry and collider must be assigned but the destroy effect may stay empty, unlike in
    // the Destroyable entry below, where the effect is required too.
    types.Component<DestroyableWall>("DestroyableWall")
        .Field("destroyerTag", &DestroyableWall::destroyerTag)
        .Field("geometry", &DestroyableWall::geometry).Required()
        .Field("collider", &DestroyableWall::collider).Required()
        .Field("destroyFx", &DestroyableWall::destroyFx)
        .Action("Destroy", &DestroyableWall::Destroy);
    types.Component<DestroyableItems::Destroyable>("DestroyableItems.Destroyable")
        .Field("destroyFx", &DestroyableItems::Destroyable::destroyFx).Required()
        .Field("geometry", &DestroyableItems::Destroyable::geometry).Required()
        .Field("trigger", &DestroyableItems::Destroyable::trigger).Required();
    // The camera is not required because an empty one makes the component follow the primary
    // camera. Its other public member, camTr, is left out since Face derives it from the camera.
    types.Component<LookAtCam>("LookAtCam").Field("cam", &LookAtCam::cam);
    types.Component<RotateAround>("RotateAround").Field("rotationSpeed", &RotateAround::rotationSpeed);
}

void RegisterDoorTypes(engine::TypeRegistry& types) {
    using namespace GameplayMisc;
    // Pairs each state with the text that names it; a new enumerator needs its own pair here
    // before it can be named by text.
    types.Enum<DoorState>("GameplayMisc.DoorState",
                          {{"Open", DoorState::Open}, {"Closed", DoorState::Closed}});
    // The action sits on the base entry, so an event can address any animator through it, and the
    // horizontal one below does not list it again.
    types
        .Component<DoorOpenAnimator>("GameplayMisc.DoorOpenAnimator")  // abstract: listed, never made
        .Action("PlayOpenAnimation", &DoorOpenAnimator::PlayOpenAnimation);
    types.Component<HorizontalDoorOpenAnimator>("GameplayMisc.HorizontalDoorOpenAnimator")
        .Base<DoorOpenAnimator>()
        .Field("left", &HorizontalDoorOpenAnimator::left).Required()
        .Field("right", &HorizontalDoorOpenAnimator::right).Required()
        .Field("openAngle", &HorizontalDoorOpenAnimator::openAngle)
        .Field("duration", &HorizontalDoorOpenAnimator::duration)
        .Field("onAnimationComplete", &HorizontalDoorOpenAnimator::onAnimationComplete);
    types.Component<Door>("GameplayMisc.Door")
        .Field("defaultState", &Door::defaultState)
        .Field("doorOpenAnimator", &Door::doorOpenAnimator).Required()
        .Action("OpenDoor", &Door::OpenDoor);
    // Lists just the two fields ExitDoor adds. The default state, the animator and the OpenDoor
    // action belong to the Door entry, which is why that one comes first.
    types.Component<ExitDoor>("GameplayMisc.ExitDoor")
        .Base<Door>()
        .Field("fx", &ExitDoor::fx).Required()
        .Field("exitTrigger", &ExitDoor::exitTrigger).Required();
    // Names no base, so unlike ExitDoor it takes nothing from the Door entry and brings its own
    // Open action.
    types.Component<InterLevelDoor>("GameplayMisc.InterLevelDoor")
        .Field("doorGeo", &InterLevelDoor::doorGeo).Required()
        .Field("collider", &InterLevelDoor::collider).Required()
        .Field("lockGeo", &InterLevelDoor::lockGeo)
        .Field("ps", &InterLevelDoor::ps).Required()
        .Field("sound", &InterLevelDoor::sound)
        .Action("Open", &InterLevelDoor::Open);
    types.Component<Button>("GameplayMisc.Button")
        .Field("counterName", &Button::counterName)
        .Field("fx", &Button::fx).Required()
        .Field("tween", &Button::tween).Required()
        .Field("meshRenderer", &Button::meshRenderer)
        .Field("onButtonPushed", &Button::onButtonPushed);
    // The avatar and the camera's post effect come by injection, not from the scene.
    auto lightsOff = types.Component<LightsOff>("GameplayMisc.LightsOff")
                         .Base<AbstractHandlerComponent>()
                         .Field("viewSphere", &LightsOff::viewSphere)
                         .Field("mask", &LightsOff::mask).Required()
                         .Action("Disable", &LightsOff::Disable);
    // The registration is held in a variable so that the injection step can be attached to it
    // after the field chain ends.
    njector::AddInjectOperation(lightsOff, &LightsOff::Inject);
}

}  // namespace

void RegisterMechanismTypes(engine::TypeRegistry& types) {
    // No base link crosses between the two groups; the order that matters lies inside the door
    // group.
    RegisterPickupTypes(types);
    RegisterDoorTypes(types);
}
