/*
 * Leaves the store untouched: on this platform no extra step follows a write.
 */
#include "engine/platform/HostStorage.h"

namespace engine {

void KeepWritesLasting(KeyValueStore&) {}

}  // namespace engine
