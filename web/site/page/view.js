// The canvas: each finished frame put on it (a WebGL texture filled straight from the module's
// memory, or a 2D canvas where WebGL is missing), its size (the largest that keeps the field's
// shape, a whole-number scale where that loses little), fullscreen, and where the pointer is in
// field pixels.
export const FIELD_W = 750, FIELD_H = 519;

// A whole number of device pixels per field pixel is kept while it is at least this share of
// the largest fit; a screen on a page is small, and every tenth of it counts.
const WHOLE_SCALE_SHARE = 0.9;

const VERTEX_SHADER = `
attribute vec2 corner;
varying vec2 place;
void main() {
  place = vec2(0.5 + 0.5 * corner.x, 0.5 - 0.5 * corner.y);  // the frame's first row on top
  gl_Position = vec4(corner, 0.0, 1.0);
}`;
// The module's words are 0x00RRGGBB: in memory B, G, R, 0, read here as r, g, b, a.
const FRAGMENT_SHADER = `
#ifdef GL_FRAGMENT_PRECISION_HIGH
precision highp float;
#else
precision mediump float;
#endif
uniform sampler2D frame;
varying vec2 place;
void main() { gl_FragColor = vec4(texture2D(frame, place).bgr, 1.0); }`;

function compile(gl, type, source) {
  const shader = gl.createShader(type);
  gl.shaderSource(shader, source);
  gl.compileShader(shader);
  if (!gl.getShaderParameter(shader, gl.COMPILE_STATUS)) throw new Error(gl.getShaderInfoLog(shader));
  return shader;
}

// One texture the size of the field and one triangle pair over the whole canvas. The drawing
// buffer is kept, so the picture can be read back (the page's tests do).
function createGlScreen(canvas) {
  const gl = canvas.getContext('webgl', {
    alpha: false, antialias: false, depth: false, stencil: false, preserveDrawingBuffer: true,
    powerPreference: 'low-power',
  });
  if (!gl) return null;
  const program = gl.createProgram();
  gl.attachShader(program, compile(gl, gl.VERTEX_SHADER, VERTEX_SHADER));
  gl.attachShader(program, compile(gl, gl.FRAGMENT_SHADER, FRAGMENT_SHADER));
  gl.linkProgram(program);
  if (!gl.getProgramParameter(program, gl.LINK_STATUS)) throw new Error(gl.getProgramInfoLog(program));
  gl.useProgram(program);
  gl.bindBuffer(gl.ARRAY_BUFFER, gl.createBuffer());
  gl.bufferData(gl.ARRAY_BUFFER, new Float32Array([-1, -1, 1, -1, -1, 1, 1, 1]), gl.STATIC_DRAW);
  const corner = gl.getAttribLocation(program, 'corner');
  gl.enableVertexAttribArray(corner);
  gl.vertexAttribPointer(corner, 2, gl.FLOAT, false, 0, 0);
  gl.bindTexture(gl.TEXTURE_2D, gl.createTexture());
  for (const [name, value] of [[gl.TEXTURE_MIN_FILTER, gl.NEAREST], [gl.TEXTURE_MAG_FILTER, gl.NEAREST],
    [gl.TEXTURE_WRAP_S, gl.CLAMP_TO_EDGE], [gl.TEXTURE_WRAP_T, gl.CLAMP_TO_EDGE]]) {
    gl.texParameteri(gl.TEXTURE_2D, name, value);
  }
  let size = '';
  return {
    kind: 'webgl',
    present(bytes, width, height) {
      if (size !== `${width}x${height}`) {
        size = `${width}x${height}`;
        canvas.width = width;
        canvas.height = height;
        gl.viewport(0, 0, width, height);
        gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA, width, height, 0, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
      } else {
        gl.texSubImage2D(gl.TEXTURE_2D, 0, 0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, bytes);
      }
      gl.drawArrays(gl.TRIANGLE_STRIP, 0, 4);
    },
  };
}

// Without WebGL: the words turned into the canvas's R, G, B, A bytes, one image kept for it.
function create2dScreen(canvas) {
  const context = canvas.getContext('2d', {alpha: false});
  let image = null;
  return {
    kind: '2d',
    present(bytes, width, height) {
      if (!image || image.width !== width || image.height !== height) image = new ImageData(width, height);
      const from = new Uint32Array(bytes.buffer, bytes.byteOffset, width * height);
      const to = new Uint32Array(image.data.buffer);
      for (let i = 0; i < from.length; ++i) {
        const p = from[i];
        to[i] = 0xFF000000 | ((p & 0xFF) << 16) | (p & 0xFF00) | ((p >>> 16) & 0xFF);
      }
      context.putImageData(image, 0, 0);
    },
  };
}

function createScreen(canvas, game) {
  let screen = null;
  try {
    screen = createGlScreen(canvas);
  } catch (e) {
    console.info(`WebGL unusable, the frame goes through a 2D canvas: ${e.message}`);
  }
  // A context lost (the GPU reset) comes back blank: the next frame is drawn whatever it holds.
  canvas.addEventListener('webglcontextlost', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => {
    screen = createGlScreen(canvas);
    if (game.module && game.app) game.module._zop_show_frame_again(game.app);
  });
  if (!screen) screen = create2dScreen(canvas);
  return {present: (bytes, w, h) => screen.present(bytes, w, h), kind: () => screen.kind};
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

export function createView(stage, canvas, game) {
  const screen = createScreen(canvas, game);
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

  new ResizeObserver(fit).observe(stage);
  window.addEventListener('resize', fit);
  document.addEventListener('fullscreenchange', fit);
  canvas.tabIndex = 0;
  fit();
  return {present: screen.present, fit, toggleFullscreen, pointerInField, pointAt, screenKind: screen.kind};
}
