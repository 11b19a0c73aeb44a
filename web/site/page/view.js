// The canvas: each finished frame put on it, its size (a whole-number scale where it fits),
// fullscreen, and where the pointer is in field pixels.
export const FIELD_W = 750, FIELD_H = 519;

export function createView(stage, canvas, game) {
  const context = canvas.getContext('2d', {alpha: false});
  let pointer = null;  // where the pointer was last seen over the page; unknown until it moves
  window.addEventListener('mousemove', (e) => { pointer = {x: e.clientX, y: e.clientY}; });

  function present(rgba, width, height) {
    context.putImageData(new ImageData(rgba, width, height), 0, 0);
  }

  // The desktop's rule for a whole screen: proportions kept, a whole-number scale where it
  // comes close to filling it (the program computes it).
  function fullscreenSize(dpr) {
    const m = game.module;
    const view = m._malloc(16);
    m._zop_fit_field(Math.round(stage.clientWidth * dpr), Math.round(stage.clientHeight * dpr), view);
    const size = {w: m.HEAP32[(view >> 2) + 2], h: m.HEAP32[(view >> 2) + 3]};
    m._free(view);
    return size;
  }

  // In the page: the largest whole number of device pixels per field pixel that fits the
  // window, shrunk only when even one does not fit.
  function pageSize(dpr) {
    const roomW = document.documentElement.clientWidth * dpr;
    const roomH = Math.max(window.innerHeight * dpr - 4 * 16 * dpr, FIELD_H);
    const fit = Math.min(roomW / FIELD_W, roomH / FIELD_H);
    const scale = fit >= 1 ? Math.floor(fit) : fit;
    return {w: Math.round(FIELD_W * scale), h: Math.round(FIELD_H * scale)};
  }

  function fit() {
    const dpr = window.devicePixelRatio || 1;
    const size = document.fullscreenElement === stage && game.module ? fullscreenSize(dpr) : pageSize(dpr);
    canvas.style.width = `${size.w / dpr}px`;
    canvas.style.height = `${size.h / dpr}px`;
  }

  function toggleFullscreen() {
    if (document.fullscreenElement) {
      document.exitFullscreen().catch(() => {});
    } else if (stage.requestFullscreen) {
      stage.requestFullscreen().catch((e) => console.info(`Fullscreen refused: ${e.message}`));
    }
  }

  function pointerInField(fieldW, fieldH) {
    const r = canvas.getBoundingClientRect();
    if (!pointer || r.width <= 0 || r.height <= 0) return null;
    return {
      x: Math.floor((pointer.x - r.left) * fieldW / r.width),
      y: Math.floor((pointer.y - r.top) * fieldH / r.height),
    };
  }

  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  canvas.tabIndex = 0;
  return {present, fit, toggleFullscreen, pointerInField};
}
