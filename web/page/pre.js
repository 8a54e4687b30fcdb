// Part of chess.js, run before the game's main(): the data folder is read back from the
// browser's storage (IndexedDB) before the first scene starts, and the page says where the
// operator files are.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  ENV.CHESS_DATA_DIR = '/data';
  if (Module.serverUrl) ENV.CHESS_SERVER_URL = Module.serverUrl;
  FS.mkdir('/data');
  FS.mount(IDBFS, {}, '/data');
  addRunDependency('chess-storage');
  FS.syncfs(true, function (error) {
    if (error) console.error('error: reading the saved data failed: ' + error);
    removeRunDependency('chess-storage');
  });
});

// After each write of a file in the data folder: copy it out, one copy at a time.
(function () {
  var busy = false, again = false;
  Module.syncStorage = function () {
    if (busy) { again = true; return; }
    busy = true;
    FS.syncfs(false, function (error) {
      busy = false;
      if (error) console.error('error: saving to the browser failed: ' + error);
      if (Module.onStorageSynced) Module.onStorageSynced(error);
      if (again) { again = false; Module.syncStorage(); }
    });
  };
})();

// For automation: where the object of that name is on the page, in CSS pixels; null if nowhere.
Module.screenPointOf = function (name) {
  if (!runtimeInitialized) return null;
  var text = allocateUTF8(name), xy = _malloc(8);
  var found = _webScreenPointOf(text, xy);
  var x = HEAPF32[xy >> 2], y = HEAPF32[(xy >> 2) + 1];
  _free(text);
  _free(xy);
  if (!found) return null;
  var canvas = Module.canvas, scale = canvas.width / canvas.getBoundingClientRect().width;
  return { x: x / scale, y: y / scale };
};

// For automation: a file of the data folder as text; null when there is none.
Module.readDataFile = function (name) {
  try {
    return FS.readFile('/data/' + name, { encoding: 'utf8' });
  } catch (error) {
    return null;
  }
};
