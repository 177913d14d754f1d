#include "Scripts/GameTypes.h"

#include "Frameworks/njector/Injector.h"
#include "engine/content/TypeRegistry.h"

void RegisterGameTypes(engine::TypeRegistry& types) {
    types.BeginModule(njector::Injector::GameModule);
}
