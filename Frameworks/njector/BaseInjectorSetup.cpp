/*
 * Guards BuildSetup with a flag set only after it returns, so a setup that throws stays eligible.
 */
#include "Frameworks/njector/BaseInjectorSetup.h"

namespace njector {

void BaseInjectorSetup::Setup() {
    if (injected && !allowMultiInjection) return;
    BuildSetup();
    injected = true;
}

}  // namespace njector
