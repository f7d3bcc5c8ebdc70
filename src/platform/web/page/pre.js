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
  var writing = false, again = false, pending = false;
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
  Module.chickStyleStorageIdle = function () { return !writing && !pending; };
  Module.chickStyleFlush = function () {
    if (Module.storageState !== "kept") return;
    if (writing) again = true;
    else write();
  };
  // Files placed (renamed into place) or removed under the data folder by
  // anything but the store, which writes out after its own saves: the
  // gallery's pictures, their places, their deletion. Written out once the
  // frame that made them is over. The store's journal comes and goes with
  // every save and is left to the store.
  function changed(path) {
    path = String(path);
    if (path.indexOf("/data/") !== 0 || /-(journal|wal|shm)$/.test(path) || pending) return;
    pending = true;
    setTimeout(function () { pending = false; Module.chickStyleFlush(); }, 0);
  }
  Module.preRun.push(function () {
    ["rename", "unlink"].forEach(function (name) {
      var original = FS[name];
      FS[name] = function (path) {
        var result = original.apply(FS, arguments);
        changed(path);
        return result;
      };
    });
  });
})();
