#include "engine/platform/HostStorage.h"

#include <emscripten.h>

#include "engine/core/KeyValueStore.h"

namespace engine {

namespace {

// The page's script (web/storage.js) mounted the data folder over IndexedDB and filled it before the
// game started; this copies what changed back. The copy finishes asynchronously, after the frame.
void CopyToBrowserStorage() {
    EM_ASM({
        FS.syncfs(false, function(error) {
            if (error) console.error("Sawrooms: the save could not be stored in the browser: " + error);
        });
    });
}

}  // namespace

void KeepWritesLasting(KeyValueStore& store) {
    store.SetAfterWrite(&CopyToBrowserStorage);
    // Loading may have moved a damaged file aside: that move must last too, even if nothing is saved.
    CopyToBrowserStorage();
}

}  // namespace engine
