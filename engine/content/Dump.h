#pragma once
// A debug dump of scene objects and data assets as JSON, through the same field lists that load
// them: the dump of an object reads back as a template (instances come out flattened), with
// references as paths from the dumped root and every field written, defaults included.
#include "engine/content/Json.h"

namespace engine {

class Asset;
class SceneObject;
class TypeRegistry;

Json DumpObject(const TypeRegistry& types, const SceneObject& root);
// {"asset": "Type.Name", "fields": {...}}; a loaded asset (a texture...) dumps only its type and path.
Json DumpAsset(const TypeRegistry& types, const Asset& asset);

}  // namespace engine
