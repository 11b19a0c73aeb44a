// The browser draws what the desktop draws: the menu with each item chosen, drawn in the page
// from the same seed and input as the desktop's golden frames (tests/golden/menu-N.png), equal
// pixel for pixel (through WebGL in a worker, WebGL on the page's thread, and a 2D canvas where
// WebGL is missing), and the menu
// in English as the desktop draws it in English (en-menu-1.png), whether the browser or the
// address asks for English. A frame that differs is written beside
// a map of the differences.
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

let session, english;
before(async () => {
  session = await startSession();
  english = await startSession('en-US');
});
after(async () => {
  await session?.close();
  await english?.close();
});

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

// The n-th menu item from the top chosen with the keyboard, the pointer resting near its right end, 12 ticks.
async function drawMenu(n, s = session, query = '', screen = /^webgl in a worker$/) {
  const page = await s.browser.newPage();
  // A window where the field shows at one device pixel per field pixel: the browser puts the
  // pointer on whole CSS pixels, so only there does it land on the field pixel asked for.
  await page.setViewport({width: 800, height: 600});
  await page.goto(`${s.url}?seed=${SEED}&hold${query}`);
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
  assert.match(await page.evaluate(() => window.zop.screenKind()), screen);  // the way asked for
  const pixels = await canvasPixels(page);
  await page.close();
  return pixels;
}

async function expectGolden(name, actual) {
  const goldenFile = `${GOLDEN}/${name}.png`;
  assert.ok(existsSync(goldenFile), `no golden frame ${goldenFile}`);
  const expected = readPng(goldenFile);
  assert.deepEqual([actual.width, actual.height], [expected.width, expected.height]);
  const d = differences(expected, actual);
  if (d.count > 0) {
    mkdirSync(FAILURES, {recursive: true});
    writePng(`${FAILURES}/${name}-actual.png`, actual);
    writePng(`${FAILURES}/${name}-diff.png`, d.map);
  }
  assert.equal(d.count, 0, `${d.count} pixels differ, the first at ${d.first}; see ${FAILURES}`);
}

for (let n = 1; n <= 8; ++n) {
  test(`menu with item ${n} chosen equals the desktop's golden frame`, async () => {
    await expectGolden(`menu-${n}`, await drawMenu(n));
  });
}

test('the menu in an English browser equals the desktop\'s English golden frame', async () => {
  await expectGolden('en-menu-1', await drawMenu(1, english));
});

test('?lang= picks the menu\'s language over the browser\'s', async () => {
  await expectGolden('en-menu-1', await drawMenu(1, session, '&lang=en'));
  await expectGolden('menu-1', await drawMenu(1, english, '&lang=ru'));
});

test('every way to the screen shows the frame pixel for pixel', async () => {
  for (const [way, kind] of [['page', /^webgl$/], ['2d', /^2d$/]]) {
    await expectGolden('menu-3', await drawMenu(3, session, `&screen=${way}`, kind));
  }
});
