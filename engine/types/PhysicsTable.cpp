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
}

}  // namespace engine::types
