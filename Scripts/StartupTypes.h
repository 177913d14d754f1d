#pragma once
namespace engine {
class TypeRegistry;
}

// Start-up: "LoadscreenScene", "AppServicesInit" and "PerformanceOptimizer".
void RegisterStartupTypes(engine::TypeRegistry& types);
