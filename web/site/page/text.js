// The loading screen's and the about box's texts in the page's own font: measured and drawn by the browser, handed
// to the program as an alpha map that it blends in its colour.
export function createText() {
  const canvas = document.createElement('canvas');
  const context = canvas.getContext('2d', {willReadFrequently: true});
  const font = getComputedStyle(document.body).fontFamily;

  const fontOf = (px, bold) => `${bold ? 'bold ' : ''}${px}px ${font}`;

  function metrics(text, px, bold) {
    context.font = fontOf(px, bold);
    const m = context.measureText(text);
    return {
      width: Math.ceil(m.width),
      ascent: Math.ceil(m.fontBoundingBoxAscent),
      height: Math.ceil(m.fontBoundingBoxAscent + m.fontBoundingBoxDescent),
    };
  }

  function textExtent(text, px, bold = false) {
    const m = metrics(text, px, bold);
    return {width: m.width, height: m.height};
  }

  function textAlpha(text, px, bold, width, height) {
    const m = metrics(text, px, bold);
    canvas.width = width;
    canvas.height = height;
    context.font = fontOf(px, bold);
    context.fillStyle = '#fff';
    context.fillText(text, 0, m.ascent);
    const rgba = context.getImageData(0, 0, width, height).data;
    const alpha = new Uint8Array(width * height);
    for (let i = 0; i < alpha.length; ++i) alpha[i] = rgba[4 * i + 3];
    return alpha;
  }

  return {textExtent, textAlpha};
}
