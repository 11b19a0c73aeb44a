// Putting a finished frame on a canvas (an HTMLCanvasElement or an OffscreenCanvas): a WebGL
// texture filled straight from the module's 0x00RRGGBB words, or a 2D canvas where WebGL is
// missing. Used by page/view.js on the page's thread and by page/screen_worker.js off it.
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
export function createGlScreen(canvas) {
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
    // What the canvas shows, as RGB bytes from the top row down (WebGL reads bottom up).
    pixels() {
      const {width, height} = canvas;
      const rgba = new Uint8Array(width * height * 4);
      gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, rgba);
      const rgb = new Uint8Array(width * height * 3);
      for (let y = 0; y < height; ++y) {
        const from = (height - 1 - y) * width * 4, to = y * width * 3;
        for (let x = 0; x < width; ++x) {
          rgb[to + 3 * x] = rgba[from + 4 * x];
          rgb[to + 3 * x + 1] = rgba[from + 4 * x + 1];
          rgb[to + 3 * x + 2] = rgba[from + 4 * x + 2];
        }
      }
      return {width, height, rgb};
    },
  };
}

// Without WebGL: the words turned into the canvas's R, G, B, A bytes, one image kept for it.
export function create2dScreen(canvas) {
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
    pixels() {
      const {width, height} = canvas;
      const rgba = context.getImageData(0, 0, width, height).data;
      const rgb = new Uint8Array(width * height * 3);
      for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
        rgb[j] = rgba[i];
        rgb[j + 1] = rgba[i + 1];
        rgb[j + 2] = rgba[i + 2];
      }
      return {width, height, rgb};
    },
  };
}

// The best screen `canvas` gives: WebGL, else 2D. A lost WebGL context (the GPU reset) comes
// back blank; `restored` then asks for the next frame whatever it holds.
export function createScreenOn(canvas, restored) {
  let screen = null;
  try {
    screen = createGlScreen(canvas);
  } catch (e) {
    console.info(`WebGL unusable, the frame goes through a 2D canvas: ${e.message}`);
  }
  canvas.addEventListener('webglcontextlost', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextrestored', () => {
    screen = createGlScreen(canvas);
    restored();
  });
  if (!screen) screen = create2dScreen(canvas);
  return {
    present: (bytes, width, height) => screen.present(bytes, width, height),
    kind: () => screen.kind,
    pixels: () => screen.pixels(),
  };
}

