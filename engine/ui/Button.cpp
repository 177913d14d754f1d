/*
 * Raises a button's clicked event, but only while it responds.
 */
#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!Responds()) return false;
    clicked.Invoke();
    return true;
}

}  // namespace engine
