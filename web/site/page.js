// The page around the game: the canvas and its scale, the tab's state, the page's font, Web
// Audio, dialogs, fullscreen, the stored records and certificates, and dropped files.
'use strict';

(() => {
  const FIELD_W = 750, FIELD_H = 519;
  const GAME_DIR = '/zop';
  const STORE_DIR = '/persist';
  // What the game writes and a player drops: kept in the browser's IndexedDB.
  const KEPT = /\.(tbl|win|lev)$/i;
  const SHIPPED = new Set(['main.lev', 'training.lev']);
  const MAX_DROPPED_SCENARIO = 4 << 20;
  const CERTIFICATE_LIMIT = 100;

  const stage = document.getElementById('zop-stage');
  const canvas = document.getElementById('zop-canvas');
  const status = document.getElementById('zop-status');
  const context = canvas.getContext('2d', {alpha: false});

  let module = null;
  // "?hold" in the address keeps the clock still until tests step it.
  let held = new URLSearchParams(location.search).has('hold');
  let app = 0;           // the game's address, handed over by the program
  let closed = false;
  const dialogs = [];    // messages waiting behind the one shown

  // ---- Drawing and scale ----------------------------------------------------------------

  function present(rgba, width, height) {
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
  }

  // The canvas at a whole-number scale of device pixels that fits the window (shrunk only when
  // even 1:1 does not fit); in fullscreen the desktop's rule places it on the screen.
  function fitCanvas() {
    const dpr = window.devicePixelRatio || 1;
    let w, h;
    if (document.fullscreenElement === stage && module) {
      const view = module._malloc(16);
      module._zop_fit_field(Math.round(stage.clientWidth * dpr),
                            Math.round(stage.clientHeight * dpr), view);
      w = module.HEAP32[(view >> 2) + 2];
      h = module.HEAP32[(view >> 2) + 3];
      module._free(view);
    } else {
      const roomW = document.documentElement.clientWidth * dpr;
      const roomH = Math.max(window.innerHeight * dpr - 4 * 16 * dpr, FIELD_H);
      const scale = Math.floor(Math.min(roomW / FIELD_W, roomH / FIELD_H));
      const fit = scale >= 1 ? scale : Math.min(roomW / FIELD_W, roomH / FIELD_H);
      w = Math.round(FIELD_W * fit);
      h = Math.round(FIELD_H * fit);
    }
    canvas.style.width = `${w / dpr}px`;
    canvas.style.height = `${h / dpr}px`;
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch((e) => console.info(`Fullscreen refused: ${e.message}`));
    }
  }

  // ---- The tab and the pointer ----------------------------------------------------------

  function dialogOpen() {
    return document.querySelector('dialog[open]') !== null;
  }

  // The game runs while its tab is seen and has the focus, and no dialog waits for an answer.
  function takesInput() {
    return !closed && !dialogOpen();
  }

  function active() {
    return takesInput() && !held && !document.hidden && document.hasFocus();
  }

  // Where the pointer was last seen over the page; unknown until it first moves.
  let pointer = null;
  window.addEventListener('mousemove', (e) => { pointer = {x: e.clientX, y: e.clientY}; });

  function pointerInField(fieldW, fieldH) {
    const r = canvas.getBoundingClientRect();
    if (!pointer || r.width <= 0 || r.height <= 0) return null;
    return {
      x: Math.floor((pointer.x - r.left) * fieldW / r.width),
      y: Math.floor((pointer.y - r.top) * fieldH / r.height),
    };
  }

  // ---- The page's font, for the loading screen ------------------------------------------

  const textCanvas = document.createElement('canvas');
  const textContext = textCanvas.getContext('2d', {willReadFrequently: true});
  const pageFont = getComputedStyle(document.body).fontFamily;

  function fontMetrics(text, px) {
    textContext.font = `${px}px ${pageFont}`;
    const m = textContext.measureText(text);
    return {
      width: Math.ceil(m.width),
      ascent: Math.ceil(m.fontBoundingBoxAscent),
      height: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent),
    };
  }

  function textExtent(text, px) {
    const m = fontMetrics(text, px);
    return {width: m.width, height: m.height};
  }

  function textAlpha(text, px, width, height) {
    const m = fontMetrics(text, px);
    textCanvas.width = width;
    textCanvas.height = height;
    textContext.font = `${px}px ${pageFont}`;
    textContext.fillStyle = '#fff';
    textContext.fillText(text, 0, m.ascent);
    const rgba = textContext.getImageData(0, 0, width, height).data;
    const alpha = new Uint8Array(width * height);
    for (let i = 0; i < alpha.length; ++i) alpha[i] = rgba[4 * i + 3];
    return alpha;
  }

  // ---- Sound ------------------------------------------------------------------------------

  let audio = null;
  const buffers = [];
  let soundsPlayed = 0;

  function audioOpen() {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) return false;
    try {
      audio = new Context();
    } catch (e) {
      console.info(`No sound: ${e.message}`);
      return false;
    }
    return true;
  }

  // Browsers start sound only for a page the player has used: the first key or click does it.
  function wakeAudio() {
    if (audio && audio.state === 'suspended') audio.resume().catch(() => {});
  }
  for (const type of ['keydown', 'mousedown', 'touchstart']) {
    window.addEventListener(type, wakeAudio, {capture: true});
  }

  function audioAdd(samples, rate) {
    try {
      const buffer = audio.createBuffer(1, samples.length, rate);
      buffer.copyToChannel(samples, 0);
      buffers.push(buffer);
      return buffers.length - 1;
    } catch (e) {
      console.info(`Sound not usable: ${e.message}`);
      return -1;
    }
  }

  function audioPlay(index) {
    if (!audio || audio.state !== 'running' || !buffers[index]) return;
    ++soundsPlayed;
    const source = audio.createBufferSource();
    source.buffer = buffers[index];
    source.connect(audio.destination);
    source.start();
  }

  // ---- Dialogs ----------------------------------------------------------------------------

  const messageBox = document.getElementById('zop-message');
  const aboutBox = document.getElementById('zop-about');

  function showNextDialog() {
    if (dialogOpen() || dialogs.length === 0) return;
    dialogs.shift()();
  }

  // The game's dialog shown in each box, answered when the box closes (0: the page's own).
  const answers = new Map();

  for (const box of [messageBox, aboutBox]) {
    box.addEventListener('close', () => {
      const id = answers.get(box) || 0;
      answers.delete(box);
      canvas.focus();
      if (id && module && !closed) module._zop_dialog_closed(app, id);
      showNextDialog();
    });
  }

  function showModal(box, id) {
    if (id) answers.set(box, id);
    box.showModal();
  }

  function message(text, id = 0) {
    dialogs.push(() => {
      document.getElementById('zop-message-text').textContent = text;
      showModal(messageBox, id);
      messageBox.querySelector('button').focus();
    });
    showNextDialog();
  }

  // A picture at its own size in its part's corner, or shrunk to fit when it is larger.
  function pictureElement(part, picture) {
    const c = document.createElement('canvas');
    c.setAttribute('aria-hidden', 'true');
    if (!picture) return c;
    c.width = picture.w;
    c.height = picture.h;
    c.getContext('2d').putImageData(new ImageData(picture.rgba, picture.w, picture.h), 0, 0);
    const scale = Math.min(1, part.w / picture.w, part.h / picture.h);
    const w = Math.max(1, Math.floor(picture.w * scale)), h = Math.max(1, Math.floor(picture.h * scale));
    Object.assign(c.style, {width: `${w}px`, height: `${h}px`});
    if (scale < 1) {
      c.style.left = `${part.x + (part.w - w) / 2}px`;
      c.style.top = `${part.y + (part.h - h) / 2}px`;
    }
    return c;
  }

  function labelElement(part) {
    const e = document.createElement(part.href ? 'a' : 'p');
    e.className = part.wrap ? 'label wrap' : 'label';
    e.textContent = part.text;
    Object.assign(e.style, {color: part.colour, fontSize: `${part.size}px`,
                            fontWeight: part.bold ? 'bold' : 'normal'});
    if (part.wrap) Object.assign(e.style, {width: `${part.w}px`, height: `${part.h}px`});
    if (part.href) {
      e.href = part.href;
      if (!part.href.startsWith('mailto:')) {
        e.target = '_blank';
        e.rel = 'noopener noreferrer';
      }
      e.style.setProperty('--hot', part.hot);
      e.addEventListener('mouseenter', () => e.classList.add('hot'));
    }
    return e;
  }

  function about(layout, logo, portrait, id) {
    dialogs.push(() => {
      const face = aboutBox.querySelector('.about-face');
      face.replaceChildren();
      Object.assign(face.style, {width: `${layout.width}px`, height: `${layout.height}px`});
      aboutBox.setAttribute('aria-label', layout.caption);
      for (const part of layout.parts) {
        let e;
        if (part.kind === 'picture') {
          e = pictureElement(part, part.name === 'logo' ? logo : portrait);
        } else if (part.kind === 'label') {
          e = labelElement(part);
        } else if (part.kind === 'button') {
          e = document.createElement('button');
          e.value = 'ok';
          e.textContent = part.text;
          e.style.fontSize = `${part.size}px`;
        } else {
          e = document.createElement('div');
          e.className = part.kind;
          // A link stays lit until the pointer comes back over a panel.
          if (part.kind === 'panel') {
            e.addEventListener('mouseover', (ev) => {
              if (ev.target === e) face.querySelectorAll('a.hot').forEach((a) => a.classList.remove('hot'));
            });
          }
        }
        if (!e.style.left) e.style.left = `${part.x}px`;
        if (!e.style.top) e.style.top = `${part.y}px`;
        if (part.kind === 'label' && part.align === 'right' && !part.wrap) {
          e.style.left = '';
          e.style.right = `${layout.width - part.x - part.w}px`;
        }
        if (part.kind === 'panel' || part.kind === 'bevel' || part.kind === 'button') {
          Object.assign(e.style, {width: `${part.w}px`, height: `${part.h}px`});
        }
        face.append(e);
      }
      showModal(aboutBox, id);
      // A wrapped label takes the largest size, down to the box's text size, that fits it.
      const textSize = layout.parts.find((p) => p.kind === 'button').size;
      for (const e of face.querySelectorAll('.label.wrap')) {
        for (let size = parseInt(e.style.fontSize, 10); size > textSize && e.scrollHeight > e.clientHeight; --size) {
          e.style.fontSize = `${size - 1}px`;
        }
      }
      face.querySelector('button').focus();
    });
    showNextDialog();
  }

  function openUrl(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  // ---- Stored files -------------------------------------------------------------------------
  // The game's folder lives in memory; what it writes there is copied to an IndexedDB-backed
  // folder and synchronised. Nothing is written to IndexedDB before the stored files have been
  // read back, so a page that could not read them never overwrites them.

  let storeReady = false;
  let syncing = false, syncAgain = false;
  let savedCount = 0;

  function restoreStore(mod) {
    const FS = mod.FS;
    FS.mkdirTree(GAME_DIR);
    FS.mkdir(STORE_DIR);
    FS.mount(mod.IDBFS, {}, STORE_DIR);
    mod.addRunDependency('zop-store');
    FS.syncfs(true, (error) => {
      if (error) {
        console.warn(`Records cannot be kept in this browser: ${error}`);
        message('Рекорды и сертификаты не сохранятся: хранилище этого браузера недоступно.');
      } else {
        for (const name of FS.readdir(STORE_DIR)) {
          if (KEPT.test(name)) FS.writeFile(`${GAME_DIR}/${name}`, FS.readFile(`${STORE_DIR}/${name}`));
        }
        storeReady = true;
      }
      mod.removeRunDependency('zop-store');
    });
  }


  function sync() {
    if (syncing) {
      syncAgain = true;
      return;
    }
    syncing = true;
    module.FS.syncfs(false, (error) => {
      syncing = false;
      if (error) {
        console.warn(`Records could not be stored: ${error}`);
        message('Не удалось сохранить рекорды и сертификаты в этом браузере.');
      } else {
        ++savedCount;
      }
      if (syncAgain) {
        syncAgain = false;
        sync();
      }
    });
  }

  // Copies a records table, certificate or scenario the game (or the player) wrote to the store.
  function fileChanged(name) {
    if (!storeReady || !KEPT.test(name) || name.includes('/')) return;
    module.FS.writeFile(`${STORE_DIR}/${name}`, module.FS.readFile(`${GAME_DIR}/${name}`));
    sync();
  }

  // ---- Dropped files ------------------------------------------------------------------------

  // A dropped scenario keeps its own name, if that is a plain file name ending in ".lev".
  function scenarioName(name) {
    if (!/^[^/\\:*?"<>|\x00-\x1f]{1,96}\.lev$/i.test(name) || name.startsWith('.')) return null;
    return SHIPPED.has(name.toLowerCase()) ? null : name;
  }

  async function dropFile(file) {
    const lower = file.name.toLowerCase();
    if (lower.endsWith('.win')) {
      // One byte past the limit is enough to tell that a file is too long.
      const bytes = new Uint8Array(await file.slice(0, CERTIFICATE_LIMIT + 1).arrayBuffer());
      module.FS.writeFile('/tmp/dropped.win', bytes);
      module.ccall('zop_show_certificate', null, ['number', 'string', 'string'],
                   [app, '/tmp/dropped.win', file.name]);
    } else if (lower.endsWith('.lev')) {
      const name = scenarioName(file.name);
      if (!name) {
        message(`Сценарий «${file.name}» нельзя добавить: выберите другое имя файла.`);
      } else if (file.size > MAX_DROPPED_SCENARIO) {
        message(`Файл «${file.name}» слишком велик для сценария.`);
      } else {
        module.FS.writeFile(`${GAME_DIR}/${name}`, new Uint8Array(await file.arrayBuffer()));
        fileChanged(name);
        message(`Сценарий «${name}» добавлен: выберите его в меню, пункт «Сценарий:».`);
      }
    } else {
      message(`Страница принимает сценарии (.lev) и сертификаты (.win), а не «${file.name}».`);
    }
  }

  window.addEventListener('dragover', (e) => {
    e.preventDefault();
    stage.classList.add('dropping');
  });
  window.addEventListener('dragleave', () => stage.classList.remove('dropping'));
  window.addEventListener('drop', (e) => {
    e.preventDefault();
    stage.classList.remove('dropping');
    if (!module || closed) return;
    for (const file of e.dataTransfer.files) {
      dropFile(file).catch((error) => message(`Файл «${file.name}» не прочитан: ${error.message}`));
    }
  });

  // ---- Start and end -----------------------------------------------------------------------

  function closedPage() {
    closed = true;
    status.textContent = 'Игра закрыта. Обновите страницу, чтобы сыграть снова.';
  }

  function seed() {
    const value = Number.parseInt(new URLSearchParams(location.search).get('seed') || '0', 10);
    return Number.isFinite(value) && value > 0 ? value >>> 0 : 0;
  }

  function attach(address) {
    app = address;
    status.textContent = '';
    canvas.focus();
  }

  const page = {
    present, active, takesInput, pointerInField, textExtent, textAlpha, audioOpen, audioAdd, audioPlay,
    message, about, openUrl, toggleFullscreen, closed: closedPage, seed, attach, fileChanged,
    fitCanvas: () => fitCanvas(),
  };

  window.addEventListener('resize', fitCanvas);
  document.addEventListener('fullscreenchange', fitCanvas);
  canvas.tabIndex = 0;

  createZop({
    canvas,
    zopPage: page,
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [(mod) => {
      module = mod;
      restoreStore(mod);
    }],
  }).then(() => {
    fitCanvas();
    // What tests and the benchmark read of the running game.
    window.zop = {
      ticks: () => module._zop_tick_count(app),
      state: () => module._zop_game_state(app),
      scenario: () => module.UTF8ToString(module._zop_scenario_name(app)),
      files: () => module.FS.readdir(GAME_DIR).filter((n) => n !== '.' && n !== '..'),
      readFile: (name) => Array.from(module.FS.readFile(`${GAME_DIR}/${name.replace(/[/\\]/g, '')}`)),
      storedSaves: () => savedCount,
      audioState: () => (audio ? audio.state : 'none'),
      suspendAudio: () => audio.suspend(),
      soundsPlayed: () => soundsPlayed,
      storeReady: () => storeReady,
      tickDurations: () => {
        const max = 1 << 16;
        const out = module._malloc(4 * max);
        const n = module._zop_tick_durations(app, out, max);
        const values = Array.from(module.HEAPF32.subarray(out >> 2, (out >> 2) + n));
        module._free(out);
        return values;
      },
      step: (n) => module._zop_step(app, n),
      release: () => { held = false; },
      clearTickDurations: () => module._zop_clear_tick_durations(app),
    };
  }, (error) => {
    status.textContent = `Игру не удалось запустить: ${error}`;
    console.error(error);
  });
})();
