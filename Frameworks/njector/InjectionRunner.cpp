/*
 * Starts the scene pass for the scene its object belongs to; without a scene nothing runs.
 */
#include "Frameworks/njector/InjectionRunner.h"

#include "Frameworks/njector/Injector.h"

namespace njector {

void InjectionRunner::OnCreated() {
    if (const engine::Scene* scene = Object().GetScene()) Injector::InjectAll(*scene);
}

}  // namespace njector
