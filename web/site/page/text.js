// The loading screen's text in the page's own font: measured and drawn by the browser, handed
// to the program as an alpha map that it blends in its colour.
export function createText() {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', {willReadFrequently: true});
  const font = getComputedStyle(document.body).fontFamily;

  function metrics(text, px) {
    context.font = `${px}px ${font}`;
    const m = context.measureText(text);
    return {
      width: Math.ceil(m.width),
      ascent: Math.ceil(m.fontBoundingBoxAscent),
      height: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent),
    };
  }

  function textExtent(text, px) {
    const m = metrics(text, px);
    return {width: m.width, height: m.height};
  }

  function textAlpha(text, px, width, height) {
    const m = metrics(text, px);
    canvas.width = width;
    canvas.height = height;
    context.font = `${px}px ${font}`;
    context.fillStyle = '#fff';
    context.fillText(text, 0, m.ascent);
    const rgba = context.getImageData(0, 0, width, height).data;
    const alpha = new Uint8Array(width * height);
    for (let i = 0; i < alpha.length; ++i) alpha[i] = rgba[4 * i + 3];
    return alpha;
  }

  return {textExtent, textAlpha};
}
