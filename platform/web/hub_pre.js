// The page's side of the hub, run before the app starts: the data folder in the browser's
// persistent storage, the settings served beside the page, the options from the address and the
// page's comings and goings. (SDL resumes the sound on the player's first touch.)

// The folder the app keeps its data in ($HOME/.local/share/game-hub in the page's file system).
const hubDataDir = '/home/web_user/.local/share/game-hub';
// Options a page address may give (?scene=10&seed=3&fast); a script comes from the page's own
// server, by a plain relative path.
const hubAddressOptions = ['scene', 'seed', 'clock', 'frames', 'fast', 'stand-ins', 'physics-debug'];

Module.hubStorage = 'loading';  // then 'kept', or 'refused' (play goes on, nothing is kept)
Module.hubLog = [];             // every line the app printed, for the failure notice and the tests

function hubNotice(id, text) {
  const element = document.getElementById(id);
  if (!element) return;
  if (text !== undefined) element.textContent = text;
  element.hidden = false;
}

function hubHide(id) {
  const element = document.getElementById(id);
  if (element) element.hidden = true;
}

// The app's output goes to the console, and is kept for the failure notice and the tests.
function hubOutput(line, toConsole) {
  Module.hubLog.push(line);
  if (line.startsWith('Wallet: ')) window.hubWalletAt = performance.now();
  toConsole(line);
}
Module.print = function (line) { hubOutput(line, console.log); };
Module.printErr = function (line) { hubOutput(line, console.error); };

// The app ended (a finished script, a quit, or a setting that stops it at start).
Module.onExit = function (code) {
  window.hubExit = code;
  hubHide('loading');
  if (code !== 0) {
    // The app's messages name settings, never their values.
    const lines = Module.hubLog.filter(l => /^hub: |: /.test(l)).slice(-3);
    hubNotice('failure', lines.join('\n') || 'The game stopped (code ' + code + ').');
  }
};

Module.hubFirstFrame = function () {
  hubHide('loading');
  window.hubFirstFrameMs = performance.now();
};

// The data folder is kept in IndexedDB, one record a file. A commit of the settings store marks
// it; at the end of that frame every kept file is written in one transaction, committed at once,
// so a tab closed right after still completes it. The log and the analytics stand-ins' JSON lines
// stay in the page's memory.
const hubKept = (path) => !/\.(log|jsonl)$/.test(path) && !/-journal$/.test(path);
let hubDatabase = null;
let hubStoredPaths = new Set();

function hubFiles(dir) {
  const found = [];
  for (const name of FS.readdir(dir)) {
    if (name === '.' || name === '..') continue;
    const path = dir + '/' + name;
    const mode = FS.stat(path).mode;
    if (FS.isDir(mode)) found.push(...hubFiles(path));
    else if (FS.isFile(mode) && hubKept(path)) found.push(path);
  }
  return found;
}

function hubPersist() {
  Module.hubCommitted = false;
  if (!hubDatabase) return;
  try {
    const transaction = hubDatabase.transaction('files', 'readwrite');
    const store = transaction.objectStore('files');
    const present = new Set(hubFiles(hubDataDir));
    for (const path of present) store.put(FS.readFile(path), path);
    for (const path of hubStoredPaths) if (!present.has(path)) store.delete(path);
    hubStoredPaths = present;
    hubPersistRunning++;
    transaction.oncomplete = function () {
      hubPersistRunning--;
      window.hubPersistedAt = performance.now();
    };
    transaction.onabort = transaction.onerror = function () {
      hubPersistRunning--;
      console.error('Storage: could not save progress: ' + transaction.error);
    };
    if (transaction.commit) transaction.commit();
  } catch (error) {
    console.error('Storage: could not save progress: ' + error);
  }
}
let hubPersistRunning = 0;
Module.hubPersist = hubPersist;

window.hubPersistIdle = function () {
  return hubPersistRunning === 0 && !Module.hubCommitted;
};

// Opens the database and copies its files into the data folder before the app starts.
function hubLoadStorage(done) {
  const request = indexedDB.open('game-hub', 1);
  request.onupgradeneeded = function () { request.result.createObjectStore('files'); };
  request.onerror = function () { done(String(request.error)); };
  request.onblocked = function () { done('the storage is held by another page'); };
  request.onsuccess = function () {
    const database = request.result;
    const store = database.transaction('files', 'readonly').objectStore('files');
    const cursor = store.openCursor();
    cursor.onerror = function () { done(String(cursor.error)); };
    cursor.onsuccess = function () {
      const entry = cursor.result;
      if (entry) {
        const path = String(entry.key);
        if (path.startsWith(hubDataDir + '/')) {
          FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
          FS.writeFile(path, new Uint8Array(entry.value));
          hubStoredPaths.add(path);
        }
        entry.continue();
        return;
      }
      hubDatabase = database;
      done(null);
    };
  };
}

function hubStorageRefused(why) {
  Module.hubStorage = 'refused';
  console.warn('Storage: the browser keeps nothing here (' + why + '); progress will not be saved');
  hubNotice('storage-notice');
  setTimeout(function () { hubHide('storage-notice'); }, 6000);
}

function hubArguments() {
  const params = new URLSearchParams(location.search);
  const args = [];
  for (const name of hubAddressOptions) {
    if (!params.has(name)) continue;
    const value = params.get(name);
    args.push('--' + name);
    if (value !== '') args.push(value);
  }
  return args;
}

// Fetches `url` into the page's file system at `path`; false when it is not there.
async function hubFetchFile(url, path) {
  const response = await fetch(url, { cache: 'no-store' });
  if (!response.ok) return false;
  const bytes = new Uint8Array(await response.arrayBuffer());
  FS.mkdirTree(path.substring(0, path.lastIndexOf('/')));
  FS.writeFile(path, bytes);
  return true;
}

Module.arguments = hubArguments();

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdirTree(hubDataDir);
  addRunDependency('hub-storage');
  let settled = false;
  const settle = function (error) {
    if (settled) return;
    settled = true;
    if (error) hubStorageRefused(error);
    else Module.hubStorage = 'kept';
    removeRunDependency('hub-storage');
  };
  try {
    if (!window.indexedDB) throw 'no IndexedDB';
    hubLoadStorage(settle);
  } catch (error) {
    settle(String(error));
  }
  if (navigator.storage && navigator.storage.persist) navigator.storage.persist().catch(function () {});

  // The deployment's settings: hub.conf beside the page (without one the app says what is missing).
  addRunDependency('hub-config');
  hubFetchFile('hub.conf', '/config/hub.conf')
    .then(function (found) { if (found) ENV.HUB_CONFIG = '/config/hub.conf'; })
    .catch(function (error) { console.error('Settings: could not fetch hub.conf: ' + error); })
    .finally(function () { removeRunDependency('hub-config'); });

  const script = new URLSearchParams(location.search).get('script');
  if (script !== null) {
    addRunDependency('hub-script');
    const plain = /^[A-Za-z0-9_][A-Za-z0-9_\/.-]*\.txt$/.test(script) && !script.includes('..');
    const path = '/scripts/' + script;
    (plain ? hubFetchFile(script, path) : Promise.resolve(false))
      .then(function (found) {
        // A missing script is reported by the app itself ("cannot read script").
        Module.arguments.push('--script', path);
        if (!found) console.error('Script: ' + script + ' could not be fetched');
      })
      .finally(function () { removeRunDependency('hub-script'); });
  }
});

// Hidden or closed: the app goes to the background (and saves), then its folder is copied.
document.addEventListener('visibilitychange', function () {
  if (!Module.calledRun || !Module._hub_page_visibility) return;
  Module._hub_page_visibility(document.hidden ? 0 : 1);
  if (document.hidden) hubPersist();
});
window.addEventListener('pagehide', function () {
  if (!Module.calledRun || !Module._hub_page_visibility) return;
  Module._hub_page_visibility(0);
  hubPersist();
});

// The browser's back button is the app's back key: a page of history is kept to catch it.
history.pushState({ hub: true }, '');
window.addEventListener('popstate', function () {
  history.pushState({ hub: true }, '');
  if (Module.calledRun && Module._hub_page_back) Module._hub_page_back();
});
