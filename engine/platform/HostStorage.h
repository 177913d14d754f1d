#pragma once
// Makes the key-value store's writes last on the host; one implementation per host, chosen by the
// build. On the desktop a flush is durable by itself. In a browser the file system lives in memory
// over the page's IndexedDB, so every write is followed by a copy into it.
namespace engine {

class KeyValueStore;

void KeepWritesLasting(KeyValueStore& store);

}  // namespace engine
