/*
 * Passes its own object to the injector on creation, in the mode async selects.
 */
#include "Frameworks/njector/AutoInjectTarget.h"

#include "Frameworks/njector/Injector.h"

namespace njector {

void AutoInjectTarget::OnCreated() { Injector::InjectToSceneObject(Object(), async); }

}  // namespace njector
