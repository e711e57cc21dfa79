// Runs before the game starts: the data folder, kept in the browser's IndexedDB.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir("/vellmora");
  // The bot's game stays in memory: it never meets, nor touches, the player's save.
  if (new URLSearchParams(location.search).has("autoplay")) return;
  FS.mount(IDBFS, {}, "/vellmora");
  addRunDependency("vellmora-data");
  FS.syncfs(true, function (error) {
    if (error) console.warn("[vellmora] the saved game cannot be read from the browser's storage: " + error);
    removeRunDependency("vellmora-data");
  });
});

// Writes the data folder to the database after each save; a save made while a write runs is
// written right after it, so the last one always lands.
(function () {
  var running = false;
  var again = false;
  Module.vellmoraSync = function () {
    if (typeof IDBFS === "undefined" || new URLSearchParams(location.search).has("autoplay")) return;
    if (running) {
      again = true;
      return;
    }
    running = true;
    FS.syncfs(false, function (error) {
      running = false;
      if (error) console.warn("[vellmora] the game could not be written to the browser's storage: " + error);
      if (again) {
        again = false;
        Module.vellmoraSync();
      }
    });
  };
})();
