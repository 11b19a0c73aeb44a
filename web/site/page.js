// The page around the game: it downloads the program (zop.wasm) and its data (zop.data) with a
// progress bar, starts it (zop.js) in the page's language and gives it the page's canvas, font,
// sound, dialogs, storage and the player's files (page/*.js). The program reaches them through
// Module.zopPage. A service worker keeps the whole build for offline play.
import {BUILD} from './page/build.js';
import {createDialogs} from './page/dialogs.js';
import {acceptFiles} from './page/drop.js';
import {showFiles} from './page/files.js';
import {pageLanguage, showPageTexts} from './page/language.js';
import {createPointer} from './page/pointer.js';
import {createSound} from './page/sound.js';
import {createStore, GAME_DIR} from './page/store.js';
import {createText} from './page/text.js';
import {createTouch} from './page/touch.js';
import {createView} from './page/view.js';

const stage = document.getElementById('zop-stage');
const canvas = document.getElementById('zop-canvas');
const status = document.getElementById('zop-status');
const overlay = document.getElementById('zop-overlay');
const progress = document.getElementById('zop-progress');
const again = document.getElementById('zop-again');
const query = new URLSearchParams(location.search);
const language = pageLanguage();
const texts = showPageTexts(language);

// What every part needs of the running program.
const game = {
  module: null,
  app: 0,          // the program's address for itself, handed over once it runs
  closed: false,
  held: query.has('hold'),  // tests keep the clock still and step it
};

// Tests choose how the frame reaches the screen: ?screen=page (WebGL on the page's thread) or 2d.
const view = createView(stage, canvas, game, {screen: query.get('screen')});
const touch = createTouch({controls: document.getElementById('zop-touch'), canvas, game, view, texts});
createPointer({canvas, game, view, onInput: () => touch.afterInput()});
const text = createText();
const sound = createSound();
const dialogs = createDialogs(canvas, game);
const store = createStore(game, dialogs.message, texts);
const chooser = acceptFiles(stage, game, dialogs.message, store.fileChanged, texts);
const files = showFiles(document.getElementById('zop-files'), game, store, chooser.choose, texts);

// The overlay over the field: a line, a bar from 0 to 1 (none: no bar) and a button.
function overlayShows(line, done, button = null) {
  overlay.hidden = false;
  overlay.classList.toggle('ended', Boolean(button));
  status.textContent = line;
  progress.hidden = done === null;
  if (done !== null) progress.value = done;
  again.hidden = !button;
  if (button) {
    again.textContent = button.text;
    again.onclick = button.act;
  }
}
const reload = {text: texts.reload, act: () => location.reload()};
function failed(line, error) {
  game.closed = true;
  overlayShows(line, null, reload);
  again.focus();
  if (error) console.error(error);
}

const takesInput = () => !game.closed && !dialogs.isOpen();
// The game runs while its tab is seen and has the focus, and no dialog waits for an answer.
const active = () => takesInput() && !game.held && !document.hidden && document.hasFocus();
// The player went elsewhere: the game shows its pause. A clock held by a test is no such thing.
const lostFocus = () => takesInput() && !game.held && (document.hidden || !document.hasFocus());

function seed() {
  const value = Number.parseInt(query.get('seed') || '0', 10);
  return Number.isFinite(value) && value > 0 ? value >>> 0 : 0;
}

// ?replay=NAME.zrec plays a recording served beside the page (a plain file name only, fetched
// from this site), at ?replay-speed=N ticks a frame; the program reads it from REPLAY_FILE.
const REPLAY_FILE = '/tmp/replay.zrec';
const replayName = query.get('replay') || '';
let replaySpeed = 0;
function fetchReplay(m) {
  if (!/^[A-Za-z0-9_.-]+\.zrec$/.test(replayName)) return;
  const speed = Number.parseInt(query.get('replay-speed') || '1', 10);
  m.addRunDependency('replay');
  fetch(replayName)
    .then((response) => (response.ok ? response.arrayBuffer() : Promise.reject(response.status)))
    .then((bytes) => {
      m.FS.writeFile(REPLAY_FILE, new Uint8Array(bytes));
      replaySpeed = speed >= 1 && speed <= 256 ? speed : 1;
    })
    .catch((error) => console.warn(`The recording ${replayName} could not be fetched: ${error}`))
    .finally(() => m.removeRunDependency('replay'));
}

const zopPage = {
  present: view.present,
  fitCanvas: view.fit,
  stateChanged: (state) => {
    touch.stateChanged(state);
    files.stateChanged(state);
  },
  toggleFullscreen: view.toggleFullscreen,
  pointerInField: view.pointerInField,
  active,
  lostFocus,
  takesInput,
  textExtent: text.textExtent,
  textAlpha: text.textAlpha,
  audioOpen: sound.open,
  audioAdd: sound.add,
  audioPlay: sound.play,
  message: dialogs.message,
  about: dialogs.about,
  openUrl: dialogs.openUrl,
  fileChanged: store.fileChanged,
  amend: store.amend,
  seed,
  replay: () => replaySpeed,
  // ?record keeps a recording of the game in memory (tests read it).
  record: () => query.has('record'),
  attach(address) {
    game.app = address;
    canvas.focus();
    files.render();
  },
  closed() {
    game.closed = true;
    overlayShows(texts.closed, null, {text: texts.again, act: () => location.reload()});
    again.focus();
  },
};

// Leaving the page (closing the tab, reloading, going elsewhere) with a level changed in the
// editor and not saved: the browser asks first.
window.addEventListener('beforeunload', (e) => {
  const m = game.module;
  if (!m || !game.app || game.closed || !m._zop_editor_unsaved(game.app)) return;
  e.preventDefault();
  e.returnValue = '';
});

// What tests and the benchmark read of the running game, and do to it.
function testHooks(m) {
  return {
    ticks: () => m._zop_tick_count(game.app),
    language: () => language,
    state: () => m._zop_game_state(game.app),
    scenario: () => m.UTF8ToString(m._zop_scenario_name(game.app)),
    recording: () => m.UTF8ToString(m._zop_recording(game.app)),
    editorUnsaved: () => m._zop_editor_unsaved(game.app) === 1,
    editorTakesText: () => m._zop_editor_takes_text(game.app) === 1,
    files: () => m.FS.readdir(GAME_DIR).filter((n) => n !== '.' && n !== '..'),
    readFile: (name) => Array.from(m.FS.readFile(`${GAME_DIR}/${name.replace(/[/\\]/g, '')}`)),
    storedSaves: store.saves,
    storeReady: store.ready,
    storeSettled: store.settled,
    saveResult: (points, name, won = false) => m.ccall(
      'zop_save_result', null, ['number', 'number', 'string', 'number'], [game.app, points, name, won ? 1 : 0]),
    build: () => BUILD,
    recordPoints: () => {
      const out = m._malloc(4 * 10);
      const n = m._zop_record_points(game.app, out);
      const points = Array.from(m.HEAP32.subarray(out >> 2, (out >> 2) + n));
      m._free(out);
      return points;
    },
    audioState: sound.state,
    suspendAudio: sound.suspend,
    soundsPlayed: sound.played,
    step: (n) => m._zop_step(game.app, n),
    screenKind: view.screenKind,
    presented: view.presented,
    // What the canvas shows: {width, height, rgb} with the RGB bytes base64-encoded.
    screenPixels: async () => {
      const p = await view.screenPixels();
      let s = '';
      for (let i = 0; i < p.rgb.length; i += 0x8000) s += String.fromCharCode(...p.rgb.subarray(i, i + 0x8000));
      return {width: p.width, height: p.height, rgb: btoa(s)};
    },
    sight: () => {
      const out = m._malloc(20);
      m._zop_sight(game.app, out);
      const [x, y, speedX, speedY, flying] = m.HEAP32.subarray(out >> 2, (out >> 2) + 5);
      m._free(out);
      return {x, y, speedX: speedX / 100, speedY: speedY / 100, flying};
    },
    seed: (n) => m._zop_seed(n >>> 0),
    menuItem: (n) => {
      const box = m._malloc(16);
      const visible = m._zop_menu_item(game.app, n, box);
      const [x, y, w, h] = m.HEAP32.subarray(box >> 2, (box >> 2) + 4);
      m._free(box);
      return visible ? {x, y, w, h} : null;
    },
    release: () => { game.held = false; },
    tickDurations: () => {
      const max = 1 << 16;
      const out = m._malloc(4 * max);
      const n = m._zop_tick_durations(game.app, out, max);
      const values = Array.from(m.HEAPF32.subarray(out >> 2, (out >> 2) + n));
      m._free(out);
      return values;
    },
    clearTickDurations: () => m._zop_clear_tick_durations(game.app),
  };
}

// The share of the bar the download takes; the graphics build takes the rest.
const DOWNLOAD_SHARE = 0.8;

// A file of the build, read as it comes so the bar can follow it.
async function download(name, got) {
  const response = await fetch(BUILD.files[name] || name).catch(() => null);
  if (!response?.ok || !response.body) throw Object.assign(new Error(`${name} not downloaded`), {file: name});
  const reader = response.body.getReader();
  const parts = [];
  for (let size = 0; ;) {
    const {done, value} = await reader.read().catch(() => { throw Object.assign(new Error(), {file: name}); });
    if (done) break;
    parts.push(value);
    size += value.length;
    got(size);
  }
  const bytes = new Uint8Array(parts.reduce((n, p) => n + p.length, 0));
  parts.reduce((at, p) => (bytes.set(p, at), at + p.length), 0);
  return bytes;
}

async function downloadAll() {
  const names = ['zop.wasm', 'zop.data'];
  const expected = names.map((n) => BUILD.sizes[n] || 1);
  const total = expected.reduce((a, b) => a + b, 0);
  const got = names.map(() => 0);
  // Once one download has failed, the others are not shown going on.
  progress.setAttribute('aria-label', texts.downloading);
  const shown = () => game.closed || overlayShows(texts.downloading,
    DOWNLOAD_SHARE * Math.min(1, got.reduce((a, b) => a + b, 0) / total));
  shown();
  return Promise.all(names.map((name, i) => download(name, (n) => {
    got[i] = Math.min(n, expected[i]);
    shown();
  })));
}

// Follows the graphics build behind the game's loading screen, then leaves the field to it.
function followStartUp(m) {
  if (game.closed) return;
  const done = game.app ? m._zop_loading_done(game.app) : 0;
  if (done >= 1) {
    overlay.hidden = true;
    return;
  }
  // The game's own loading screen says what happens; the bar says how far it has come.
  overlayShows('', DOWNLOAD_SHARE + (1 - DOWNLOAD_SHARE) * done);
  progress.setAttribute('aria-label', texts.starting);
  requestAnimationFrame(() => followStartUp(m));
}

async function start() {
  if (typeof window.createZop !== 'function') return failed(texts.notDownloaded('zop.js'));
  let wasm, data;
  try {
    [wasm, data] = await downloadAll();
  } catch (error) {
    return failed(texts.notDownloaded(error.file || 'zop.wasm'), error);
  }
  const m = await window.createZop({
    canvas,
    zopPage,
    wasmBinary: wasm.buffer,
    getPreloadedPackage: () => data.buffer,
    locateFile: (path) => BUILD.files[path] || path,
    print: (line) => console.log(line),
    printErr: (line) => console.warn(line),
    // The program's own failure text is for developers: the console has it, the player a line.
    onAbort: (what) => failed(texts.failed, what),
    preRun: [(module) => {
      game.module = module;
      // The program reads its language from here when it starts, whatever the browser's LANG.
      module.ENV.ZOP_LANG = language;
      store.restore(module);
      fetchReplay(module);
    }],
  }).catch((error) => failed(texts.failed, error));
  if (!m) return;
  view.fit();
  window.zop = testHooks(m);
  followStartUp(m);
}

// The service worker keeps this build for the next visits, offline too.
if ('serviceWorker' in navigator) {
  navigator.serviceWorker.register('sw.js').catch((error) => console.info(`No offline copy: ${error.message}`));
}
start();
