// The player's files: the records tables, certificates, added scenarios and the level editor's
// level files (.txt) and scenarios. The game's folder
// lives in memory; the browser keeps each file in IndexedDB, one entry a file, shared by every
// tab of the game. A tab writes only the files it changed and removes only the files the player
// removed in it, so no tab undoes what another stored:
// - a records table is changed, not replaced: the game's change (its new result) is made again,
//   inside one IndexedDB transaction, to the table as stored at that moment, and the merged
//   table comes back into the game;
// - a certificate is stored under a number no other tab took;
// - the other tabs hear of every stored file and read it into their own folders.
// The entries keep the layout of Emscripten's IDBFS (database "/persist", store "FILE_DATA"),
// which earlier versions of the page used, so what they stored is read as it is.
export const GAME_DIR = '/zop';
export const KEPT = /\.(tbl|win|lev|txt)$/i;
const DATABASE = '/persist', DATABASE_VERSION = 21, STORE = 'FILE_DATA';
const CERTIFICATE = /^(\d+)\.win$/i;
const FILE_MODE = 0o100666;

const key = (name) => `${DATABASE}/${name}`;
const plainName = (name) => KEPT.test(name) && !/[/\\]/.test(name);

function openDatabase() {
  return new Promise((done, fail) => {
    const request = indexedDB.open(DATABASE, DATABASE_VERSION);
    request.onupgradeneeded = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains(STORE)) {
        db.createObjectStore(STORE).createIndex('timestamp', 'timestamp', {unique: false});
      }
    };
    request.onsuccess = () => done(request.result);
    request.onerror = () => fail(request.error);
  });
}

const entry = (bytes) => ({timestamp: new Date(), mode: FILE_MODE, contents: bytes});

// One readwrite transaction; `work(store)` runs inside it and may add requests. Transactions of
// all tabs on the store run one after another, so `work` sees the store as it is now.
function transaction(db, work) {
  return new Promise((done, fail) => {
    const tx = db.transaction(STORE, 'readwrite');
    let result;
    tx.oncomplete = () => done(result);
    tx.onerror = () => fail(tx.error);
    tx.onabort = () => fail(tx.error || new Error('the transaction was aborted'));
    work(tx.objectStore(STORE), (value) => { result = value; });
  });
}

const sameBytes = (a, b) => a.length === b.length && a.every((v, i) => v === b[i]);

export function createStore(game, message, texts) {
  let db = null;
  let saves = 0, pending = 0;
  let persistAsked = false;
  const listeners = [];
  const channel = 'BroadcastChannel' in self ? new BroadcastChannel('zop-files') : null;
  const FS = () => game.module.FS;
  const inFolder = (name) => `${GAME_DIR}/${name}`;

  function changedHere() {
    for (const listener of listeners) listener();
  }

  function failed(error) {
    console.warn(`Records could not be stored: ${error}`);
    message(texts.notStored);
  }

  // The player has something worth keeping: the browser is asked once not to clear it.
  function stored(names) {
    ++saves;
    channel?.postMessage({names});
    changedHere();
    if (!persistAsked && navigator.storage?.persist) {
      persistAsked = true;
      navigator.storage.persist().catch(() => {});
    }
  }

  // Counts what is on its way to IndexedDB, so tests can wait until all of it is there.
  async function track(work) {
    ++pending;
    try {
      await work();
    } catch (error) {
      failed(error);
    } finally {
      --pending;
    }
  }

  // Before the program starts: the stored files into the game's folder.
  function restore(m) {
    m.FS.mkdirTree(GAME_DIR);
    m.addRunDependency('zop-store');
    (async () => {
      db = await openDatabase();
      const all = await transaction(db, (store, give) => {
        const request = store.openCursor();
        const found = [];
        request.onsuccess = () => {
          const cursor = request.result;
          if (!cursor) return give(found);
          found.push([cursor.key, cursor.value]);
          cursor.continue();
        };
      });
      for (const [path, value] of all) {
        const name = String(path).slice(DATABASE.length + 1);
        if (plainName(name) && value?.contents) m.FS.writeFile(inFolder(name), value.contents);
      }
    })().catch((error) => {
      db = null;
      console.warn(`Records cannot be kept in this browser: ${error}`);
      message(texts.noStorage);
    }).finally(() => m.removeRunDependency('zop-store'));
  }

  // Another tab stored or removed these files: this tab's folder follows, and the game reads
  // what it shows again.
  async function takeOthers(names) {
    if (!db || !game.module || game.closed) return;
    const values = await transaction(db, (store, give) => {
      const out = new Map();
      for (const name of names.filter(plainName)) {
        store.get(key(name)).onsuccess = (e) => out.set(name, e.target.result);
      }
      give(out);
    });
    for (const [name, value] of values) {
      if (value?.contents) {
        FS().writeFile(inFolder(name), value.contents);
      } else if (FS().analyzePath(inFolder(name)).exists) {
        FS().unlink(inFolder(name));
      }
      game.module.ccall('zop_file_changed_outside', null, ['number', 'string'], [game.app, name]);
    }
    changedHere();
  }
  channel?.addEventListener('message', (e) => {
    takeOthers(e.data.names || []).catch((error) => console.warn(`Files of another tab: ${error}`));
  });

  // A certificate the game created: under its own number unless another tab stored a different
  // one there meanwhile; then under the next number free in both.
  function putCertificate(store, name, bytes, give) {
    const request = store.getAllKeys();
    request.onsuccess = () => {
      const taken = new Set(request.result.map((k) => String(k).slice(DATABASE.length + 1).toLowerCase()));
      let chosen = name;
      const there = store.get(key(name));
      there.onsuccess = () => {
        if (there.result && !sameBytes(there.result.contents, bytes)) {
          let n = Number(CERTIFICATE.exec(name)[1]);
          do {
            chosen = `${++n}.win`;
          } while (taken.has(chosen) || FS().analyzePath(inFolder(chosen)).exists);
        }
        store.put(entry(bytes), key(chosen));
        give(chosen);
      };
    };
  }

  // A file of the game's folder was written as a whole (a certificate, an added scenario).
  function fileChanged(name) {
    if (!db || !plainName(name)) return;
    const bytes = FS().readFile(inFolder(name));
    track(async () => {
      const chosen = await transaction(db, (store, give) => {
        if (CERTIFICATE.test(name)) {
          putCertificate(store, name, bytes, give);
        } else {
          store.put(entry(bytes), key(name));
          give(name);
        }
      });
      if (chosen !== name) {
        FS().writeFile(inFolder(chosen), bytes);
        // Unless the other tab's certificate of that number has come in meanwhile.
        const there = FS().analyzePath(inFolder(name));
        if (there.exists && sameBytes(FS().readFile(inFolder(name)), bytes)) FS().unlink(inFolder(name));
      }
      stored([chosen]);
    });
  }

  // The game changed a file in memory with its kept change `id`: the same change, made to the
  // file as stored now, is stored and read back into the game.
  function amend(name, id) {
    const m = game.module;
    const forget = () => m._zop_forget_change(game.app, id);
    if (!db || !plainName(name)) {
      forget();
      return;
    }
    track(async () => {
      try {
        const result = await transaction(db, (store, give) => {
          const request = store.get(key(name));
          request.onsuccess = () => {
            const before = request.result?.contents;
            const size = before ? before.length : 0;
            const at = m._malloc(Math.max(1, size));
            if (before) m.HEAPU8.set(before, at);
            const length = m._zop_apply_change(game.app, id, at, before ? size : -1);
            m._free(at);
            if (length < 0) return give(null);
            const after = m.HEAPU8.slice(m._zop_amended(game.app), m._zop_amended(game.app) + length);
            store.put(entry(after), key(name));
            give(after);
          };
        });
        if (result) {
          FS().writeFile(inFolder(name), result);
          m.ccall('zop_file_changed_outside', null, ['number', 'string'], [game.app, name]);
          stored([name]);
        }
      } finally {
        forget();
      }
    });
  }

  // The player removed a file in the page (an added scenario).
  function remove(name) {
    if (!plainName(name)) return Promise.resolve();
    if (FS().analyzePath(inFolder(name)).exists) FS().unlink(inFolder(name));
    game.module.ccall('zop_file_changed_outside', null, ['number', 'string'], [game.app, name]);
    changedHere();
    if (!db) return Promise.resolve();
    return track(async () => {
      await transaction(db, (store) => store.delete(key(name)));
      stored([name]);
    });
  }

  // The kept files of the game's folder, by name.
  function list() {
    if (!game.module) return [];
    return FS().readdir(GAME_DIR).filter(plainName).sort();
  }

  return {
    restore, fileChanged, amend, remove, list,
    onChange: (listener) => listeners.push(listener),
    ready: () => db !== null,
    saves: () => saves,
    settled: () => pending === 0,
  };
}
