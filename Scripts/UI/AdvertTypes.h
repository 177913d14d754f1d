#pragma once
namespace engine {
class TypeRegistry;
}

// The panel of the local advertising provider's interstitial.
void RegisterAdvertTypes(engine::TypeRegistry& types);
