// Part of game.js, run before the game's main: the data folder on the
// browser's IndexedDB (loaded before the store opens, written out after every
// save), or in memory when the page is driven for automation (unless it asks
// for the browser's storage with ?storage=browser) or the browser refuses it. Module.storageState tells the game and the page which:
// "kept", "memory" (automation) or "refused".
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.XDG_DATA_HOME = "/data";
  FS.mkdir("/data");
  var page = Module.chickStyle || {};
  var settings = page.settings || {};
  if (settings.automation && settings.storage !== "browser") {
    Module.storageState = "memory";
    return;
  }
  try {
    if (typeof indexedDB === "undefined" || !indexedDB) throw new Error("no IndexedDB");
    FS.mount(IDBFS, {}, "/data");
  } catch (e) {
    Module.storageState = "refused";
    Module.storageError = String(e);
    return;
  }
  addRunDependency("chickstyle-storage");
  var settled = false;
  var settle = function (error) {
    if (settled) return;
    settled = true;
    if (error) {
      Module.storageState = "refused";
      Module.storageError = String(error);
      try { FS.unmount("/data"); } catch (e) {}
    } else {
      Module.storageState = "kept";
    }
    removeRunDependency("chickstyle-storage");
  };
  // A browser that never answers (some private modes) must not hold the game back.
  setTimeout(function () { settle(new Error("the browser's storage did not answer")); }, 8000);
  FS.syncfs(true, settle);
});

// Writes the data folder out to IndexedDB. One write at a time; a save
// during a write is written by one more write right after it.
(function () {
  var writing = false, again = false;
  function write() {
    writing = true;
    again = false;
    FS.syncfs(false, function (error) {
      writing = false;
      if (error && Module.chickStyle && Module.chickStyle.storageFailed) Module.chickStyle.storageFailed(String(error));
      if (again) write();
    });
  }
  // True when everything saved has reached browser storage.
  Module.chickStyleStorageIdle = function () { return !writing; };
  Module.chickStyleFlush = function () {
    if (Module.storageState !== "kept") return;
    if (writing) again = true;
    else write();
  };
})();
