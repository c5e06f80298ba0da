// The data folder in the page: one tab plays at a time, and every save is kept twice.
// IndexedDB (IDBFS) is written in the background after each save; the record files also go
// to localStorage at once, since a page that is reloaded or closed does not wait for an
// IndexedDB write. A counter kept with both copies says which one is newer at the next start.
"use strict";
Module.purrmergeData = (function () {
  var KEPT = "purrmerge.saves";     // localStorage: {count, time, files: {name: base64}}
  var COUNT = "saves.count";        // file in the folder: the count its copy was made at
  var LOCK = "purrmerge-game";      // Web Locks: held by the tab that plays
  var CHANNEL = "purrmerge-tabs";   // BroadcastChannel: "take-over" asks the player tab to stop
  var TAKE_OVER = "purrmerge.take-over"; // sessionStorage: "Play here" pressed before a reload
  var folder = "/data";
  var count = 0;
  var syncing = false, syncAgain = false, synced = [];
  var warnedKept = false;
  var stopped = false;
  var releaseLock = null;
  var channel = null;
  var panel = null;

  function isRecordName(name) {
    return /^[^/\\]+\.ea$/.test(name) && name !== "." && name !== "..";
  }
  function recordNames() {
    return FS.readdir(folder).filter(function (name) {
      return isRecordName(name) && FS.isFile(FS.stat(folder + "/" + name).mode);
    });
  }
  function toBase64(bytes) {
    var text = "";
    for (var i = 0; i < bytes.length; i += 0x8000)
      text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
    return btoa(text);
  }
  function fromBase64(text) {
    var chars = atob(text), bytes = new Uint8Array(chars.length);
    for (var i = 0; i < chars.length; ++i) bytes[i] = chars.charCodeAt(i);
    return bytes;
  }
  function readKept() {
    try {
      var kept = JSON.parse(localStorage.getItem(KEPT) || "null");
      return kept && typeof kept.count === "number" && kept.files ? kept : null;
    } catch (e) {
      return null;
    }
  }
  function folderCount() {
    try {
      return Number(FS.readFile(folder + "/" + COUNT, {encoding: "utf8"})) || 0;
    } catch (e) {
      return 0;
    }
  }

  // The newer of the two copies becomes the folder's content.
  function takeNewerCopy() {
    var kept = readKept();
    count = folderCount();
    if (!kept || kept.count <= count) return;
    Object.keys(kept.files).forEach(function (name) {
      if (!isRecordName(name)) return;
      try {
        FS.writeFile(folder + "/" + name, fromBase64(kept.files[name]));
      } catch (e) {
        console.warn("The kept copy of " + name + " is damaged: " + e);
      }
    });
    count = kept.count;
    FS.writeFile(folder + "/" + COUNT, String(count));
    console.info("The saved game came from this browser's quick copy (save " + count + ")");
  }

  function syncToIndexedDB(done) {
    if (done) synced.push(done);
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    var waiting = synced;
    synced = [];
    FS.syncfs(false, function (error) {
      syncing = false;
      if (error) console.error("The game could not be kept in IndexedDB: " + error);
      else if (Module.onDataSynced) Module.onDataSynced();
      waiting.forEach(function (f) { f(); });
      if (syncAgain || synced.length) {
        syncAgain = false;
        syncToIndexedDB();
      }
    });
  }

  // Writes the record files to localStorage now and to IndexedDB soon.
  function keep() {
    if (stopped) return;
    count += 1;
    var files = {};
    try {
      FS.writeFile(folder + "/" + COUNT, String(count));
      recordNames().forEach(function (name) { files[name] = toBase64(FS.readFile(folder + "/" + name)); });
    } catch (e) {
      console.error("The data folder cannot be read: " + e);
      return;
    }
    try {
      localStorage.setItem(KEPT, JSON.stringify({count: count, time: Date.now(), files: files}));
    } catch (e) {
      if (!warnedKept) console.warn("No quick copy of the saved game in localStorage: " + e);
      warnedKept = true;
    }
    syncToIndexedDB();
  }

  function showPanel(onPlayHere) {
    if (!panel) {
      panel = document.createElement("div");
      panel.id = "other-tab";
      panel.setAttribute("role", "dialog");
      panel.style.cssText = "position:fixed;inset:0;z-index:10;display:flex;flex-direction:column;" +
        "align-items:center;justify-content:center;gap:24px;background:#2b2233;color:#fff8ee;" +
        "font:600 20px/1.3 system-ui,sans-serif;text-align:center;padding:24px";
      var text = document.createElement("div");
      text.textContent = "Purrmerge is open in another tab";
      var button = document.createElement("button");
      button.id = "play-here";
      button.textContent = "Play here";
      button.style.cssText = "font:700 20px system-ui,sans-serif;padding:14px 36px;border:0;" +
        "border-radius:28px;background:#ffb347;color:#2b2233;cursor:pointer";
      panel.appendChild(text);
      panel.appendChild(button);
      document.body.appendChild(panel);
      var loading = document.getElementById("loading");
      if (loading) loading.classList.add("done");
    }
    panel.style.display = "flex";
    panel.querySelector("button").onclick = onPlayHere;
  }
  function hidePanel() {
    if (panel) panel.style.display = "none";
  }

  // The tab that plays, asked by another to stop: saves, stops its frames, hands the lock over
  // once its copy is in IndexedDB.
  function listen() {
    if (typeof BroadcastChannel === "undefined") return;
    channel = new BroadcastChannel(CHANNEL);
    channel.onmessage = function (event) {
      if (event.data !== "take-over" || stopped || !releaseLock) return;
      Module._purrmerge_stop_for_other_tab();
      keep();
      stopHere();
      syncToIndexedDB(function () {
        var release = releaseLock;
        releaseLock = null;
        release();
      });
    };
  }

  function stopHere() {
    stopped = true;
    showPanel(function () {
      sessionStorage.setItem(TAKE_OVER, "1");
      location.reload();
    });
  }

  // Another tab took the lock without asking (this one did not answer): no more saves here.
  function lost(error) {
    if (stopped || !error || error.name !== "AbortError") return;
    releaseLock = null;
    if (Module._purrmerge_stop_for_other_tab) Module._purrmerge_stop_for_other_tab();
    stopHere();
  }

  function hold(then) {
    return function (lock) {
      if (!lock || releaseLock) return undefined;
      hidePanel();
      then();
      return new Promise(function (resolve) { releaseLock = resolve; });
    };
  }

  // A tab that is frozen in the background hears nothing: after five seconds the lock is
  // taken from it, and it stops without saving when it wakes (lost).
  function takeOver(then) {
    var granted = false;
    var start = function () { granted = true; then(); };
    channel.postMessage("take-over");
    navigator.locks.request(LOCK, hold(start)).catch(lost);
    setTimeout(function () {
      if (!granted) navigator.locks.request(LOCK, {steal: true}, hold(start)).catch(lost);
    }, 5000);
  }

  // Runs then once this tab may play; until then shows the panel.
  function claim(then) {
    var wanted = sessionStorage.getItem(TAKE_OVER) === "1";
    sessionStorage.removeItem(TAKE_OVER);
    if (!navigator.locks || typeof BroadcastChannel === "undefined") {
      then();
      return;
    }
    listen();
    navigator.locks.request(LOCK, {ifAvailable: true}, function (lock) {
      if (lock) return hold(then)(lock);
      if (wanted) takeOver(then);
      else showPanel(function () { takeOver(then); });
      return undefined;
    }).catch(lost);
  }

  function mount(path, ready) {
    folder = path;
    claim(function () {
      FS.mkdirTree(folder);
      FS.mount(IDBFS, {}, folder);
      FS.syncfs(true, function (error) {
        if (error) console.error("IndexedDB: " + error);
        takeNewerCopy();
        ready(!error);
      });
    });
  }

  // Another game was put in the folder: the page starts again on it once IndexedDB has it.
  function reloadWhenKept() {
    syncToIndexedDB(function () { location.reload(); });
  }

  return {mount: mount, keep: keep, reloadWhenKept: reloadWhenKept};
})();
