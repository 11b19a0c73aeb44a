// The browser draws what the desktop draws: the menu with each item chosen, drawn in the page
// from the same seed and input as the desktop's golden frames (tests/golden/menu-N.png), equal
// pixel for pixel. A frame that differs is written beside a map of the differences.
import assert from 'node:assert/strict';
import {existsSync, mkdirSync} from 'node:fs';
import {resolve} from 'node:path';
import {after, before, test} from 'node:test';
import {canvasPixels, press, startSession, State, waitForState} from './browser.mjs';
import {readPng, writePng} from './png.mjs';

const GOLDEN = resolve(process.env.ZOP_GOLDEN_DIR || new URL('../../tests/golden', import.meta.url).pathname);
const FAILURES = resolve(new URL('../../build-web/golden-failures', import.meta.url).pathname);
// The golden frames' seed, set before the graphics are built and again once the menu is laid out.
const SEED = 1306;
const MENU_FRAMES = 12;

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

function differences(expected, actual) {
  const map = Buffer.alloc(expected.rgb.length);
  let count = 0, first = null;
  for (let i = 0; i < expected.rgb.length; i += 3) {
    const same = expected.rgb[i] === actual.rgb[i] && expected.rgb[i + 1] === actual.rgb[i + 1] &&
                 expected.rgb[i + 2] === actual.rgb[i + 2];
    if (same) {
      for (let k = 0; k < 3; ++k) map[i + k] = expected.rgb[i + k] >> 2;
    } else {
      map[i] = 255, map[i + 2] = 255;
      if (count++ === 0) first = [(i / 3) % expected.width, Math.floor(i / 3 / expected.width)];
    }
  }
  return {count, first, map: {width: expected.width, height: expected.height, rgb: map}};
}

// Menu item n chosen with the keyboard, the pointer resting near its right end, 12 ticks.
async function drawMenu(n) {
  const page = await session.browser.newPage();
  await page.goto(`${session.url}?seed=${SEED}&hold`);
  await waitForState(page, State.menu);
  await page.evaluate((s) => window.zop.seed(s), SEED);
  for (let k = 1; k < n; ++k) await press(page, 'down');
  const item = await page.evaluate((i) => window.zop.menuItem(i), n);
  const box = await page.$eval('#zop-canvas', (c) => {
    const r = c.getBoundingClientRect();
    return {x: r.left, y: r.top, scale: r.width / c.width};
  });
  await page.mouse.move(box.x + (item.x + item.w - 12 + 0.5) * box.scale,
                        box.y + (item.y + Math.floor(item.h / 2) + 0.5) * box.scale);
  await page.evaluate((frames) => window.zop.step(frames), MENU_FRAMES);
  const pixels = await canvasPixels(page);
  await page.close();
  return pixels;
}

for (let n = 1; n <= 7; ++n) {
  test(`menu with item ${n} chosen equals the desktop's golden frame`, async () => {
    const goldenFile = `${GOLDEN}/menu-${n}.png`;
    assert.ok(existsSync(goldenFile), `no golden frame ${goldenFile}`);
    const expected = readPng(goldenFile);
    const actual = await drawMenu(n);
    assert.deepEqual([actual.width, actual.height], [expected.width, expected.height]);
    const d = differences(expected, actual);
    if (d.count > 0) {
      mkdirSync(FAILURES, {recursive: true});
      writePng(`${FAILURES}/menu-${n}-actual.png`, actual);
      writePng(`${FAILURES}/menu-${n}-diff.png`, d.map);
    }
    assert.equal(d.count, 0, `${d.count} pixels differ, the first at ${d.first}; see ${FAILURES}`);
  });
}
