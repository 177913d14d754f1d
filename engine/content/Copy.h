#pragma once
// Copies of templates and live objects, made through the registry's field lists.
//
//   AssetRef<Template> saw = Content::Get().assets.Load<Template>("saws/static-m.json");
//   SceneObject* copy = CreateCopy(*saw);                                   // a root of the active scene
//   SceneObject* child = CreateCopy(*saw, {glm::vec3(2, 0, 3), glm::quat(1, 0, 0, 0),
//   &room->GetTransform()}); SceneObject* twin = CreateCopy(liveObject);                             // live
//   objects copy the same way
//
// The whole hierarchy is built first: every object with its name, tag, active flag and local pose,
// every component made new from its registered type with its enabled flag and its fields copied.
// A reference that pointed inside the copied hierarchy points at the copy; references outside it
// stay. Fields left out of a type's field list start from the type's defaults. Then the copy enters
// the scene and the creation callbacks run in the engine's order (Lifecycle.h). A component whose
// type is not registered cannot be copied: it is left out, with an error in the log.
#include <memory>
#include <optional>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "engine/core/SceneObject.h"

namespace engine {

class Template;
class TypeRegistry;

// Detached copies (outside every scene, no callbacks), one per root; references between the roots
// are re-pointed too.
std::vector<std::unique_ptr<SceneObject>> CopyHierarchies(const TypeRegistry& types,
                                                          const std::vector<const SceneObject*>& roots);
std::unique_ptr<SceneObject> CopyHierarchy(const TypeRegistry& types, const SceneObject& root);

// Where a copy goes.
struct Placement {
    Placement() = default;
    Placement(Transform* parent) : parent(parent) {}
    Placement(const glm::vec3& position, const glm::quat& rotation, Transform* parent = nullptr)
        : parent(parent), position(position), rotation(rotation) {}

    // None: a root of the active scene.
    Transform* parent = nullptr;
    // In world space. None keeps the source root's local pose (a template's, under the parent), or,
    // for a copy of an object from inside a hierarchy that becomes a root, the object's world pose.
    std::optional<glm::vec3> position;
    std::optional<glm::quat> rotation;
};

// Copies into the parent's scene or the active scene; none, with an error logged, if there is no
// scene to copy into. These use the registry of Content::Get().
SceneObject* CreateCopy(const Template& source, const Placement& placement = {});
SceneObject* CreateCopy(const SceneObject& source, const Placement& placement = {});
SceneObject* CreateCopy(const TypeRegistry& types, const SceneObject& source,
                        const Placement& placement = {});

}  // namespace engine
