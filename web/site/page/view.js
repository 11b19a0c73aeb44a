// The canvas: each finished frame put on it (page/screen.js, in a worker where the browser
// allows it), its size (the largest that keeps the field's
// shape, a whole-number scale where that loses little), fullscreen, and where the pointer is in
// field pixels.
import {create2dScreen, createScreenOn} from './screen.js';

export const FIELD_W = 750, FIELD_H = 519;

// A whole number of device pixels per field pixel is kept while it is at least this share of
// the largest fit; a screen on a page is small, and every tenth of it counts.
const WHOLE_SCALE_SHARE = 0.9;

// Off the page's thread where the browser can hand the canvas to a worker: each frame is copied
// out of the module's memory into a buffer the worker gives back. While the worker draws one
// frame, only the newest of those that come meanwhile waits for it.
function createWorkerScreen(canvas, showAgain) {
  if (!canvas.transferControlToOffscreen || typeof Worker === 'undefined') return null;
  let worker;
  try {
    worker = new Worker(new URL('./screen_worker.js', import.meta.url), {type: 'module'});
  } catch {
    return null;
  }
  const offscreen = canvas.transferControlToOffscreen();
  worker.postMessage({canvas: offscreen}, [offscreen]);
  worker.onerror = (e) => console.error(`The canvas's worker failed: ${e.message}`);
  let kind = 'worker', drawing = false, waiting = null;
  const spare = [], asked = [];
  const send = (frame) => {
    drawing = true;
    worker.postMessage({frame: frame.buffer, width: frame.width, height: frame.height}, [frame.buffer]);
  };
  worker.onmessage = ({data}) => {
    if (data.kind) kind = `${data.kind} in a worker`;
    if (data.restored) showAgain();
    if (data.pixels) asked.shift()(data.pixels);
    if (data.shown) {
      spare.push(data.shown);
      drawing = false;
      if (waiting) send(waiting);
      waiting = null;
    }
  };
  return {
    present(bytes, width, height) {
      let buffer = spare.pop();
      if (!buffer || buffer.byteLength !== bytes.length) buffer = new ArrayBuffer(bytes.length);
      new Uint8Array(buffer).set(bytes);
      const frame = {buffer, width, height};
      if (!drawing) {
        send(frame);
      } else {
        if (waiting) spare.push(waiting.buffer);
        waiting = frame;
      }
    },
    kind: () => kind,
    pixels: () => new Promise((done) => {
      asked.push(done);
      worker.postMessage({pixels: true});
    }),
  };
}

// `way` (tests ask for one) is 'page' for the page's thread, '2d' for a 2D canvas there.
function createScreen(canvas, game, way) {
  const showAgain = () => { if (game.module && game.app) game.module._zop_show_frame_again(game.app); };
  const inWorker = way ? null : createWorkerScreen(canvas, showAgain);
  if (inWorker) return inWorker;
  if (way === '2d') {
    const flat = create2dScreen(canvas);
    return {present: flat.present, kind: () => flat.kind, pixels: async () => flat.pixels()};
  }
  const screen = createScreenOn(canvas, showAgain);
  return {...screen, pixels: async () => screen.pixels()};
}

// The field's size in CSS pixels for a room of roomW x roomH CSS pixels, computed in device
// pixels: a whole number of them per field pixel where that keeps WHOLE_SCALE_SHARE of the
// largest fit, the largest fit itself otherwise.
export function fieldSize(roomW, roomH, dpr) {
  const fit = Math.min(roomW * dpr / FIELD_W, roomH * dpr / FIELD_H);
  if (!(fit > 0)) return {w: FIELD_W, h: FIELD_H, whole: false};
  const whole = Math.floor(fit);
  const scale = whole >= 1 && whole >= WHOLE_SCALE_SHARE * fit ? whole : fit;
  return {w: FIELD_W * scale / dpr, h: FIELD_H * scale / dpr, whole: scale === whole};
}

export function createView(stage, canvas, game, {screen: way} = {}) {
  const screen = createScreen(canvas, game, way);
  let pointer = null;  // where the pointer was last seen over the page; unknown until it moves
  window.addEventListener('mousemove', (e) => { pointer = {x: e.clientX, y: e.clientY}; });

  // The stage's CSS gives the canvas its box from the first paint (the largest fit of the
  // room); a whole-number scale shrinks the picture inside that box by a transform, which
  // moves nothing else on the page.
  function fit() {
    const style = getComputedStyle(stage);
    const roomW = stage.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
    const roomH = stage.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom);
    const dpr = window.devicePixelRatio || 1;
    const size = fieldSize(roomW, roomH, dpr);
    canvas.style.transform = '';
    const box = canvas.getBoundingClientRect();
    if (box.width > 0 && size.whole) {
      // Shrunk about its centre, its corner on a whole device pixel.
      const left = box.left + (box.width - size.w) / 2, top = box.top + (box.height - size.h) / 2;
      const dx = Math.round(left * dpr) / dpr - left, dy = Math.round(top * dpr) / dpr - top;
      canvas.style.transform = `translate(${dx}px, ${dy}px) scale(${size.w / box.width}, ${size.h / box.height})`;
    }
    canvas.classList.toggle('whole', size.whole);
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch((e) => console.info(`Fullscreen refused: ${e.message}`));
    }
  }

  // A finger's point stands for the pointer too: the menu's own pointer follows taps.
  function pointAt(x, y) { pointer = {x, y}; }

  function pointerInField(fieldW, fieldH) {
    const r = canvas.getBoundingClientRect();
    if (!pointer || r.width <= 0 || r.height <= 0) return null;
    return {
      x: Math.floor((pointer.x - r.left) * fieldW / r.width),
      y: Math.floor((pointer.y - r.top) * fieldH / r.height),
    };
  }

  let presented = 0;  // frames put on the screen, for the tests
  const present = (bytes, width, height) => {
    ++presented;
    screen.present(bytes, width, height);
  };

  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  canvas.tabIndex = 0;
  fit();
  return {present, presented: () => presented, fit, toggleFullscreen, pointerInField, pointAt, screenKind: screen.kind,
          screenPixels: screen.pixels};
}
