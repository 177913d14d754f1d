#pragma once
// The engine module's registration table: every engine component type with its content fields and
// actions, the records and enums those fields use, and the assets the engine reads from its own
// file formats (".mesh" meshes, ".png" icons), all in module "engine".
//
//   engine::Content content("content");
//   njector::RegisterTypes(content.types);
//   RegisterEngineTypes(content.types);   // begins module "engine" itself
//   RegisterGameTypes(content.types);
//
// Type names carry no prefix ("MeshRenderer", "TweenComponent.Play"), like the registry's built-ins.
namespace engine {
class TypeRegistry;
}

void RegisterEngineTypes(engine::TypeRegistry& types);
