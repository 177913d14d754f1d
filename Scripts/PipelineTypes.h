#pragma once
namespace engine {
class TypeRegistry;
}

// The game loop's components: "InterLevelLoadScreen" and "GamePipelineHandler" (with its Inject).
void RegisterPipelineTypes(engine::TypeRegistry& types);
