// The page in a real browser: it loads cleanly, ticks 40 times a second only while it is seen
// and has the focus, and its dialogs take the keyboard.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {openGame, press, pressKey, startSession, State, ticks, waitForState, waitForTicks}
  from './browser.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

test('the page loads with no console error and reaches the menu', async () => {
  const page = await openGame(session);
  await sleep(500);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('ticks run 40 a second, and stop while the tab is hidden', async () => {
  const page = await openGame(session);
  const start = await ticks(page);
  await sleep(2000);
  const ran = (await ticks(page)) - start;
  assert.ok(ran >= 70 && ran <= 82, `${ran} ticks in 2 s`);

  // Another tab in front hides this one.
  const other = await session.browser.newPage();
  await other.bringToFront();
  assert.equal(await page.evaluate(() => document.visibilityState), 'hidden');
  const hiddenAt = await ticks(page);
  await sleep(1000);
  assert.equal(await ticks(page), hiddenAt);

  await page.bringToFront();
  await other.close();
  await waitForTicks(page, hiddenAt + 10);
  await page.close();
});

test('the about box is a dialog of the page that the keyboard closes', async () => {
  const page = await openGame(session);
  // "О программе" is the eighth item, after "Редактор уровней".
  for (let i = 0; i < 7; ++i) await press(page, 'down');
  await press(page, 'enter');
  await page.waitForSelector('#zop-about[open]');
  assert.equal(await page.evaluate(() => document.activeElement.closest('dialog')?.id), 'zop-about');
  const link = await page.$eval('#zop-about a[href^="http"]', (a) => ({href: a.href, target: a.target}));
  assert.equal(link.target, '_blank');
  assert.match(link.href, /^https?:/);
  // The game waits while the box is open.
  const openAt = await ticks(page);
  await sleep(300);
  assert.equal(await ticks(page), openAt);

  // The key that opened it, held down, does not close it.
  await pressKey(page, 'Enter', {code: 'Enter', keyCode: 13, text: '\r', autoRepeat: true});
  await sleep(100);
  assert.equal(await page.evaluate(() => document.getElementById('zop-about').open), true);

  await press(page, 'enter');
  await page.waitForSelector('#zop-about:not([open])');
  await waitForTicks(page, openAt + 5);
  assert.equal(await page.evaluate(() => window.zop.state()), State.menu);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('sound starts with the first key, and F11 switches fullscreen', async () => {
  const page = await openGame(session);
  // Headless Chromium lets any page play sound; a desktop browser holds the page's sound
  // until the player acts, as here.
  await page.evaluate(() => window.zop.suspendAudio());
  assert.equal(await page.evaluate(() => window.zop.audioState()), 'suspended');
  await press(page, 'down');  // the first key wakes the sound; a change of menu item sounds
  await page.waitForFunction(() => window.zop.audioState() === 'running');
  await press(page, 'up');
  await page.waitForFunction(() => window.zop.soundsPlayed() > 0);

  await pressKey(page, 'F11', {keyCode: 122});
  await page.waitForFunction(() => document.fullscreenElement?.id === 'zop-stage');
  // Fullscreen keeps the field's shape; the canvas is centred with black round it.
  const box = await page.$eval('#zop-canvas', (c) => {
    const r = c.getBoundingClientRect();
    return {w: r.width, h: r.height, x: r.left, y: r.top, sw: innerWidth, sh: innerHeight};
  });
  assert.ok(Math.abs(box.w / box.h - 750 / 519) < 0.01, JSON.stringify(box));
  assert.ok(Math.abs(box.x * 2 + box.w - box.sw) <= 1 && Math.abs(box.y * 2 + box.h - box.sh) <= 1);
  await pressKey(page, 'F11', {keyCode: 122});
  await page.waitForFunction(() => document.fullscreenElement === null);
  assert.equal(await page.evaluate(() => window.zop.state()), State.menu);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a browser without storage says so, and the game still plays', async () => {
  const page = await session.browser.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(e.message));
  // IndexedDB refuses to open, as in some private windows.
  await page.evaluateOnNewDocument(() => {
    IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); };
  });
  await page.goto(session.url);
  await page.waitForSelector('#zop-message[open]');
  assert.match(await page.$eval('#zop-message-text', (p) => p.textContent), /не сохранятся/);
  await press(page, 'enter');
  await page.waitForFunction(() => window.zop && window.zop.state() === 2);
  assert.equal(await page.evaluate(() => window.zop.storeReady()), false);
  assert.deepEqual(errors, []);
  await page.close();
});

test('clicks land on field pixels at twice the size: a menu item, then the records screen', async () => {
  const page = await openGame(session);
  await page.setViewport({width: 1600, height: 1200});
  await page.waitForFunction(() => document.getElementById('zop-canvas').getBoundingClientRect().width === 1500);
  const box = await page.$eval('#zop-canvas', (c) => {
    const r = c.getBoundingClientRect();
    return {x: r.left, y: r.top, scale: r.width / c.width};
  });
  const click = async (fx, fy) => {
    await page.mouse.move(box.x + fx * box.scale, box.y + fy * box.scale);
    await page.mouse.down();
    await page.mouse.up();
  };
  // "Рекорды", the sixth item of the menu's column.
  const records = await page.evaluate(() => window.zop.menuItem(6));
  await click(records.x + records.w / 2, records.y + records.h / 2);
  await waitForState(page, State.records);
  await click(10, 10);
  await waitForState(page, State.menu);
  // A click beside the canvas is not on the field.
  await page.mouse.click(box.x - 20, box.y + (records.y + records.h / 2) * box.scale);
  await waitForTicks(page, (await ticks(page)) + 5);
  assert.equal(await page.evaluate(() => window.zop.state()), State.menu);
  await page.close();
});

test('"Выход" ends the game and the page says so', async () => {
  const page = await openGame(session);
  for (let i = 0; i < 8; ++i) await press(page, 'down');  // "Выход", the ninth item
  await press(page, 'enter');
  await page.waitForFunction(() => /закрыта/.test(document.getElementById('zop-status').textContent));
  const stopped = await ticks(page);
  await new Promise((r) => setTimeout(r, 300));
  assert.equal(await ticks(page), stopped);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a held Enter opens the records screen once and does not leave it', async () => {
  const page = await openGame(session);
  for (let i = 0; i < 5; ++i) await press(page, 'down');  // "Рекорды"
  await pressKey(page, 'Enter', {code: 'Enter', keyCode: 13, text: '\r'});
  await waitForState(page, State.records);
  for (let i = 0; i < 5; ++i) {
    await pressKey(page, 'Enter', {code: 'Enter', keyCode: 13, text: '\r', autoRepeat: true});
  }
  await waitForTicks(page, (await ticks(page)) + 3);
  assert.equal(await page.evaluate(() => window.zop.state()), State.records);
  await press(page, 'enter');
  await waitForState(page, State.menu);
  await page.close();
});
