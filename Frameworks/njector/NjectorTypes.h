#pragma once
namespace engine {
class TypeRegistry;
}

namespace njector {
// The injector's own content types, in module "njector".
void RegisterTypes(engine::TypeRegistry& types);
}  // namespace njector
