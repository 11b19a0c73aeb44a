// The page around the game: it starts the program (zop.js and zop.wasm) in the page's language
// and gives it the page's canvas, font, sound, dialogs, storage and dropped files (page/*.js).
// The program reaches them through Module.zopPage.
import {createDialogs} from './page/dialogs.js';
import {acceptDrops} from './page/drop.js';
import {pageLanguage, showPageTexts} from './page/language.js';
import {createSound} from './page/sound.js';
import {createStore, GAME_DIR} from './page/store.js';
import {createText} from './page/text.js';
import {createTouch} from './page/touch.js';
import {createView} from './page/view.js';

const stage = document.getElementById('zop-stage');
const canvas = document.getElementById('zop-canvas');
const status = document.getElementById('zop-status');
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
const text = createText();
const sound = createSound();
const dialogs = createDialogs(canvas, game);
const store = createStore(game, dialogs.message, texts);
acceptDrops(stage, game, dialogs.message, store.fileChanged, texts);

const takesInput = () => !game.closed && !dialogs.isOpen();
// The game runs while its tab is seen and has the focus, and no dialog waits for an answer.
const active = () => takesInput() && !game.held && !document.hidden && document.hasFocus();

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
  stateChanged: touch.stateChanged,
  toggleFullscreen: view.toggleFullscreen,
  pointerInField: view.pointerInField,
  active,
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
  seed,
  replay: () => replaySpeed,
  attach(address) {
    game.app = address;
    status.textContent = '';
    canvas.focus();
  },
  closed() {
    game.closed = true;
    status.textContent = texts.closed;
  },
};

// What tests and the benchmark read of the running game, and do to it.
function testHooks(m) {
  return {
    ticks: () => m._zop_tick_count(game.app),
    language: () => language,
    state: () => m._zop_game_state(game.app),
    scenario: () => m.UTF8ToString(m._zop_scenario_name(game.app)),
    files: () => m.FS.readdir(GAME_DIR).filter((n) => n !== '.' && n !== '..'),
    readFile: (name) => Array.from(m.FS.readFile(`${GAME_DIR}/${name.replace(/[/\\]/g, '')}`)),
    storedSaves: store.saves,
    storeReady: store.ready,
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

createZop({
  canvas,
  zopPage,
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  preRun: [(m) => {
    game.module = m;
    // The program reads its language from here when it starts, whatever the browser's LANG.
    m.ENV.ZOP_LANG = language;
    store.restore(m);
    fetchReplay(m);
  }],
}).then((m) => {
  view.fit();
  window.zop = testHooks(m);
}, (error) => {
  status.textContent = texts.failed(error);
  console.error(error);
});
