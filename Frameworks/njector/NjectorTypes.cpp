/*
 * Registers the injector's component types with their fields. They go into module "njector", which
 * is not in the injector's default module list, so they are not considered as injection targets
 * unless AddAssemblies adds it.
 */
#include "Frameworks/njector/NjectorTypes.h"

#include "Frameworks/njector/AutoInjectTarget.h"
#include "Frameworks/njector/BaseInjectorSetup.h"
#include "Frameworks/njector/InjectionRunner.h"
#include "engine/content/TypeRegistry.h"

namespace njector {

void RegisterTypes(engine::TypeRegistry& types) {
    types.BeginModule("njector");
    types.Component<BaseInjectorSetup>("njector.BaseInjectorSetup")
        .Field("allowMultiInjection", &BaseInjectorSetup::allowMultiInjection);
    types.Component<InjectionRunner>("njector.InjectionRunner");
    types.Component<AutoInjectTarget>("njector.AutoInjectTarget").Field("async", &AutoInjectTarget::async);
}

}  // namespace njector
