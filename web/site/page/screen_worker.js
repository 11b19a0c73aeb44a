// The canvas's drawing, off the page's thread: the WebGL context (slow to create on some
// devices) and every upload live here. Frames arrive as buffers, which go back to be reused.
import {createScreenOn} from './screen.js';

let screen = null;
self.onmessage = ({data}) => {
  if (data.canvas) {
    screen = createScreenOn(data.canvas, () => self.postMessage({restored: true}));
    self.postMessage({kind: screen.kind()});
  } else if (data.frame) {
    screen.present(new Uint8Array(data.frame), data.width, data.height);
    self.postMessage({shown: data.frame}, [data.frame]);
  } else if (data.pixels) {
    const pixels = screen.pixels();
    self.postMessage({pixels}, [pixels.rgb.buffer]);
  }
};
