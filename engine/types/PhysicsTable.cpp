/*
 * Describes the colliders and the rigid body to the type registry, so that content can name them
 * and set their fields. Types and fields are registered first, then the ranges that their numbers
 * must keep to.
 */
#include "engine/content/FieldLimits.h"
#include "engine/content/TypeRegistry.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RigidBody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/types/LayerTables.h"

namespace engine::types {

void RegisterPhysicsTypes(TypeRegistry& types) {
    types.Enum<CapsuleAxis>("CapsuleAxis",
                            {{"X", CapsuleAxis::X}, {"Y", CapsuleAxis::Y}, {"Z", CapsuleAxis::Z}});

    // The three shapes name Collider as their base, so center and isTrigger are listed once, here.
    types.Component<Collider>("Collider")
        .Field("center", &Collider::center)
        .Field("isTrigger", &Collider::isTrigger);
    types.Component<BoxCollider>("BoxCollider").Base<Collider>().Field("size", &BoxCollider::size);
    types.Component<SphereCollider>("SphereCollider")
        .Base<Collider>()
        .Field("radius", &SphereCollider::radius);
    types.Component<CapsuleCollider>("CapsuleCollider")
        .Base<Collider>()
        .Field("radius", &CapsuleCollider::radius)
        .Field("height", &CapsuleCollider::height)
        .Field("direction", &CapsuleCollider::direction);
    types.Component<RigidBody>("RigidBody").Field("kinematic", &RigidBody::kinematic);

    // Shapes have no negative extent and none beyond a few rooms: a box 1e308 wide is refused.
    constexpr double largest = 1e4;
    // A centre is an offset and may be negative; sizes, radii and heights start at 0. So a centre
    // of -2 passes, while a radius of -2 is refused.
    LimitsOf(types, typeid(Collider)).Limit("center", -largest, largest);
    LimitsOf(types, typeid(BoxCollider)).Limit("size", 0.0, largest);
    LimitsOf(types, typeid(SphereCollider)).Limit("radius", 0.0, largest);
    LimitsOf(types, typeid(CapsuleCollider)).Limit("radius", 0.0, largest).Limit("height", 0.0, largest);
}

}  // namespace engine::types
