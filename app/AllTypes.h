#pragma once
namespace engine {
class TypeRegistry;
}

namespace app {
// Every module's registration table, in the one order the game and the content checker share:
// the engine, the injector, the level catalogue, then the game.
void RegisterAllTypes(engine::TypeRegistry& types);
}  // namespace app
