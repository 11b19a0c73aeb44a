// The player's files: the records tables, certificates and dropped scenarios. The game's folder
// lives in memory; every file the game writes there is copied to a folder kept in IndexedDB and
// synchronised. Nothing is written to IndexedDB before the stored files have been read back, so
// a page that could not read them never overwrites them.
export const GAME_DIR = '/zop';
const STORE_DIR = '/persist';
export const KEPT = /\.(tbl|win|lev)$/i;

export function createStore(game, message, texts) {
  let ready = false;
  let syncing = false, again = false;
  let saves = 0;

  // Before the program starts: the stored files back into the game's folder.
  function restore(m) {
    const FS = m.FS;
    FS.mkdirTree(GAME_DIR);
    FS.mkdir(STORE_DIR);
    FS.mount(m.IDBFS, {}, STORE_DIR);
    m.addRunDependency('zop-store');
    FS.syncfs(true, (error) => {
      if (error) {
        console.warn(`Records cannot be kept in this browser: ${error}`);
        message(texts.noStorage);
      } else {
        for (const name of FS.readdir(STORE_DIR)) {
          if (KEPT.test(name)) FS.writeFile(`${GAME_DIR}/${name}`, FS.readFile(`${STORE_DIR}/${name}`));
        }
        ready = true;
      }
      m.removeRunDependency('zop-store');
    });
  }

  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    game.module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.warn(`Records could not be stored: ${error}`);
        message(texts.notStored);
      } else {
        ++saves;
      }
      if (again) {
        again = false;
        sync();
      }
    });
  }

  // A file of the game's folder was written: into the store with it.
  function fileChanged(name) {
    if (!ready || !KEPT.test(name) || name.includes('/')) return;
    const FS = game.module.FS;
    FS.writeFile(`${STORE_DIR}/${name}`, FS.readFile(`${GAME_DIR}/${name}`));
    sync();
  }

  return {restore, fileChanged, ready: () => ready, saves: () => saves};
}
