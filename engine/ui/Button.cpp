#include "engine/ui/Button.h"

namespace engine {

bool Button::Click() {
    if (!Responds()) return false;
    onClick.Invoke();
    return true;
}

}  // namespace engine
