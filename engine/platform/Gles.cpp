/*
 * Expands the shared function list three times, to define the pointers, to fill them by name and
 * to null them again; a flag records whether the last fill was complete.
 */
#include "engine/platform/Gles.h"

namespace engine::gles {

#define SAWROOMS_GLES_DEFINE(type, name) type name = nullptr;
SAWROOMS_GLES_FUNCTIONS(SAWROOMS_GLES_DEFINE)
#undef SAWROOMS_GLES_DEFINE

namespace {
bool loaded = false;
}

bool Load(ProcLoader loader, const char** missing) {
    loaded = false;
#define SAWROOMS_GLES_LOAD(type, name)                          \
    name = reinterpret_cast<type>(loader(#name));               \
    if (!name) {                                                \
        if (missing) *missing = #name;                          \
        return false;                                           \
    }
    // Returns at the first name not found: pointers filled before it stay set, the flag stays
    // false, and only then is missing written.
    SAWROOMS_GLES_FUNCTIONS(SAWROOMS_GLES_LOAD)
#undef SAWROOMS_GLES_LOAD
    loaded = true;
    return true;
}

bool Loaded() { return loaded; }

void Unload() {
#define SAWROOMS_GLES_RESET(type, name) name = nullptr;
    SAWROOMS_GLES_FUNCTIONS(SAWROOMS_GLES_RESET)
#undef SAWROOMS_GLES_RESET
    loaded = false;
}

}  // namespace engine::gles
