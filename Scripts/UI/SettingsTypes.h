#pragma once
namespace engine {
class TypeRegistry;
}

// The settings window and its key.
void RegisterSettingsTypes(engine::TypeRegistry& types);
