// Runs in the page before the game starts. The data folder SDL gives the game (/libsdl/...) is
// mounted over the page's IndexedDB and filled from it first, so the game reads the saved progress;
// the game copies the folder back after each write of its store (engine/platform/web/HostStorage.cpp).
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  FS.mkdir('/libsdl');
  FS.mount(IDBFS, {}, '/libsdl');
  addRunDependency('sawrooms-saves');
  FS.syncfs(true, function(error) {
    // Without the browser's storage (a private window may refuse it) the game still starts, from
    // defaults; its saves then last until the page closes.
    if (error) console.error('Sawrooms: the saved progress could not be read from the browser: ' + error);
    removeRunDependency('sawrooms-saves');
  });
});
