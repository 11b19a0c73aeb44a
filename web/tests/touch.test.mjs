// The game on emulated phones and tablets, played by real touch events alone: the pad, the fire
// and back buttons, taps on the field and the name typed through the phone's keyboard; the
// field's size on each screen, and the controls only where a finger plays.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {State, openGame, press, startSession, tap, touches, waitForState} from './browser.mjs';
import {dropFiles, FLIGHT_TICKS, ONE_TARGET_LEVEL, scenarioBytes} from './scenario.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

const LEVEL_CLEARED = 5, GAME_OVER = 8;

// Level 2's target lies on the flight with the horizontal speed at 2: one tap of the pad.
const STEERED_LEVEL = ['NAME=Two', 'BACKGROUNDINDEX=0', 'T1_VISIBLE=1', 'T1_NEEDHIT=1',
  `T1_X=${15 + 2 * FLIGHT_TICKS}`, `T1_Y=${489 - FLIGHT_TICKS}`, 'T1_PICTUREINDEX=1'];
// Level 3's target is far from any straight flight: the shots miss until the game is lost.
const FAR_LEVEL = ['NAME=Far', 'BACKGROUNDINDEX=0', 'T1_VISIBLE=1', 'T1_NEEDHIT=1',
  'T1_X=700', 'T1_Y=60', 'T1_PICTUREINDEX=1'];

async function centre(page, selector) {
  const r = await page.$eval(selector, (e) => e.getBoundingClientRect().toJSON());
  assert.ok(r.width > 0 && r.height > 0, `${selector} is not shown`);
  return [r.left + r.width / 2, r.top + r.height / 2];
}
// The pad's side towards `direction`, where a thumb presses it.
async function padPoint(page, direction) {
  const r = await page.$eval('#zop-pad', (e) => e.getBoundingClientRect().toJSON());
  const [dx, dy] = {up: [0, -1], down: [0, 1], left: [-1, 0], right: [1, 0]}[direction];
  return [r.left + r.width * (0.5 + 0.35 * dx), r.top + r.height * (0.5 + 0.35 * dy)];
}
async function fieldPoint(page, x, y) {
  const r = await page.$eval('#zop-canvas', (c) => c.getBoundingClientRect().toJSON());
  return [r.left + (x + 0.5) * r.width / 750, r.top + (y + 0.5) * r.height / 519];
}
const tapFire = async (page) => tap(page, await centre(page, '#zop-fire'));
async function tapMenuItem(page, n) {
  const item = await page.evaluate((i) => window.zop.menuItem(i), n);
  await tap(page, await fieldPoint(page, item.x + item.w / 2, item.y + item.h / 2));
}

// Opens the game on `device` for `body`, and closes it whatever happens.
async function onDevice(device, query, body) {
  const page = await openGame(session, query, {device});
  try {
    await body(page);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
}

const state = (page) => page.evaluate(() => window.zop.state());
const sight = (page) => page.evaluate(() => window.zop.sight());
// Steps the held clock one tick at a time until the state is `wanted` (at most `max` ticks).
async function stepToState(page, wanted, max = 200) {
  const reached = await page.evaluate((s, n) => {
    for (let i = 0; i < n && window.zop.state() !== s; ++i) window.zop.step(1);
    return window.zop.state();
  }, wanted, max);
  assert.equal(reached, wanted, `state ${reached}, not ${wanted}, after ${max} ticks`);
}
// Steps until the sight is over the field point (x, y); fails if it flies past.
async function stepToSight(page, x, y, max = 3 * FLIGHT_TICKS) {
  const at = await page.evaluate((tx, ty, n) => {
    for (let i = 0; i < n; ++i) {
      const s = window.zop.sight();
      if (Math.abs(s.x - tx) <= 1 && Math.abs(s.y - ty) <= 1) return s;
      window.zop.step(1);
    }
    return window.zop.sight();
  }, x, y, max);
  assert.ok(Math.abs(at.x - x) <= 1 && Math.abs(at.y - y) <= 1, `the sight is at ${at.x}, ${at.y}`);
}

// Drops the scenario (the one thing a finger cannot do here), answers the dialog by touch and
// chooses the scenario in the menu by tapping its item.
async function chooseScenarioByTouch(page, name, levels) {
  await dropFiles(page, [{name, bytes: scenarioBytes(levels)}]);
  await page.waitForSelector('#zop-message[open]');
  await tap(page, await centre(page, '#zop-message button'));
  await page.waitForSelector('#zop-message:not([open])');
  for (let i = 0; i < 10 && (await page.evaluate(() => window.zop.scenario())) !== name; ++i) {
    await tapMenuItem(page, 3);  // "Сценарий:"
  }
  assert.equal(await page.evaluate(() => window.zop.scenario()), name);
}

const PHONES = [
  {device: 'Pixel 5 landscape', scenario: 'touch-l.lev'},
  {device: 'iPhone 13', scenario: 'touch-p.lev'},
];

for (const {device, scenario} of PHONES) {
  test(`${device}: two levels won, a game lost and a name typed, all by touch`, async () => {
    await onDevice(device, '?hold', async (page) => {
    const fireText = () => page.$eval('#zop-fire', (b) => b.textContent);
    assert.equal(await fireText(), 'Выбрать', 'on the menu the fire button chooses');
    await chooseScenarioByTouch(page, scenario, [ONE_TARGET_LEVEL, STEERED_LEVEL, FAR_LEVEL]);
    await tapMenuItem(page, 1);  // "Новая игра"
    await stepToState(page, State.playing);
    assert.equal(await fireText(), 'Огонь');

    // Level 1: fire sets the sight off, fire again over the target.
    await tapFire(page);
    await stepToSight(page, 15 + FLIGHT_TICKS, 489 - FLIGHT_TICKS);
    await tapFire(page);
    await stepToState(page, LEVEL_CLEARED, 100);
    await stepToState(page, State.playing);

    // Level 2: one tap of the pad's right side sets the sight off, one speed faster across.
    await tap(page, await padPoint(page, 'right'));
    assert.deepEqual(await sight(page), {x: 15, y: 489, speedX: 2, speedY: 1, flying: 1});
    await stepToSight(page, 15 + 2 * FLIGHT_TICKS, 489 - FLIGHT_TICKS);
    await tapFire(page);
    await stepToState(page, LEVEL_CLEARED, 100);
    await stepToState(page, State.playing);

    // Level 3: shots into nothing until the cartridges are gone.
    for (let i = 0; i < 40 && (await state(page)) === State.playing; ++i) {
      await tapFire(page);
      await page.evaluate(() => window.zop.step(2));
    }
    assert.equal(await state(page), GAME_OVER);

    // A tap on the field leaves the end screen for the name, and the phone's keyboard opens.
    await tap(page, await fieldPoint(page, 375, 260));
    assert.equal(await state(page), State.nameEntry);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'zop-name-field');
    await page.$eval('#zop-name-field', (f) => f.select());
    for (const ch of 'Тест') await page.keyboard.sendCharacter(ch);
    assert.equal(await page.$eval('#zop-name-field', (f) => f.value), 'Тест');
    await tap(page, await centre(page, '#zop-name button'));
    assert.equal(await state(page), State.records);
    assert.equal(await page.$eval('#zop-name', (f) => f.hidden), true);
    const table = await page.evaluate((n) => window.zop.readFile(n), scenario.replace('.lev', '.tbl'));
    assert.ok(Buffer.from(table).includes(Buffer.from([0xd2, 0xe5, 0xf1, 0xf2])), 'the cp1251 name in the table');

    await tap(page, await centre(page, '#zop-back'));
    assert.equal(await state(page), State.menu);
    });
  });
}

test('a held pad repeats its key as a held key does, while the other thumb fires', async () => {
  await onDevice('Pixel 5 landscape', '?hold', async (page) => {
  await tapMenuItem(page, 1);
  await stepToState(page, State.playing);
  const up = await padPoint(page, 'up');
  await touches(page, 'touchStart', [up]);
  // The first press at once, then the repeats: the vertical speed keeps rising.
  await page.waitForFunction(() => window.zop.sight().speedY >= 4, {timeout: 10000, polling: 20});
  // A second finger fires while the first still holds the pad: the shot puts the sight back.
  await touches(page, 'touchStart', [up, await centre(page, '#zop-fire')]);
  await touches(page, 'touchMove', [up]);  // the second finger lifts
  const shot = await sight(page);
  assert.deepEqual([shot.x, shot.y], [15, 489]);
  // The pad, still held, sets the sight off again and speeds it up.
  await page.waitForFunction(() => window.zop.sight().flying && window.zop.sight().speedY >= 3,
                             {timeout: 10000, polling: 20});
  await touches(page, 'touchEnd', []);
  const released = (await sight(page)).speedY;
  await new Promise((r) => setTimeout(r, 300));
  assert.equal((await sight(page)).speedY, released, 'no repeat after the finger lifts');
  });
});

// The field's box on a screen: the largest of its shape (whole-number scales leave a little).
async function fieldShare(page) {
  return page.$eval('#zop-canvas', (c) => {
    const r = c.getBoundingClientRect();
    return {
      share: Math.max(r.width / innerWidth, r.height / innerHeight),
      inside: r.left >= -0.5 && r.top >= -0.5 && r.right <= innerWidth + 0.5 && r.bottom <= innerHeight + 0.5,
      ratio: r.width / r.height,
    };
  });
}
const layoutShift = (page) => page.evaluate(() => new Promise((done) => {
  let sum = 0;
  new PerformanceObserver((list) => {
    for (const e of list.getEntries()) sum += e.value;
    done(sum);
  }).observe({type: 'layout-shift', buffered: true});
  setTimeout(() => done(sum), 200);
}));

// Field rectangles (field pixels) that no control may cover: the sight's start in the lower left
// corner and the display along the bottom.
const KEEP_CLEAR = {sightStart: [0, 455, 60, 519], display: [0, 497, 750, 519]};

const SCREENS = ['iPhone 13', 'iPhone 13 landscape', 'Pixel 5', 'Pixel 5 landscape', 'Galaxy S9+',
  'Galaxy S9+ landscape', 'iPad Mini', 'iPad Mini landscape'];
for (const device of SCREENS) {
  test(`${device}: the field fills the screen, the controls show and leave it clear, nothing shifts`, async () => {
    await onDevice(device, '', async (page) => {
    const field = await fieldShare(page);
    assert.ok(field.share >= 0.9, `the field takes ${field.share.toFixed(2)} of the screen`);
    assert.ok(field.inside, 'the field is inside the screen');
    assert.ok(Math.abs(field.ratio - 750 / 519) < 0.01, `its shape ${field.ratio}`);
    for (const control of ['#zop-pad', '#zop-fire', '#zop-back']) await centre(page, control);
    const covered = await page.evaluate((keep) => {
      const f = document.getElementById('zop-canvas').getBoundingClientRect();
      const css = ([x0, y0, x1, y1]) => [f.left + x0 * f.width / 750, f.top + y0 * f.height / 519,
        f.left + x1 * f.width / 750, f.top + y1 * f.height / 519];
      const hits = [];
      for (const id of ['zop-pad', 'zop-fire', 'zop-back']) {
        const r = document.getElementById(id).getBoundingClientRect();
        for (const [name, box] of Object.entries(keep)) {
          const [x0, y0, x1, y1] = css(box);
          if (r.left < x1 && r.right > x0 && r.top < y1 && r.bottom > y0) hits.push(`${id} over ${name}`);
        }
      }
      return hits;
    }, KEEP_CLEAR);
    assert.deepEqual(covered, []);
    assert.equal(await layoutShift(page), 0);
    // No scrolling, zooming, selecting or long-press menu over the game and its controls.
    const guarded = await page.evaluate(() => ['zop-stage', 'zop-pad', 'zop-fire'].map((id) => {
      const e = document.getElementById(id);
      const style = getComputedStyle(e);
      const menu = new MouseEvent('contextmenu', {bubbles: true, cancelable: true});
      e.dispatchEvent(menu);
      return [id, style.touchAction, style.userSelect, menu.defaultPrevented];
    }));
    for (const [id, touchAction, userSelect, noMenu] of guarded) {
      assert.deepEqual([touchAction, userSelect, noMenu], ['none', 'none', true], id);
    }
    });
  });
}

test('a desktop window: a large field, the bottom display in a short one, controls after a touch', async () => {
  await onDevice(undefined, '', async (page) => {
  for (const [width, height] of [[1920, 1080], [1200, 500]]) {
    await page.setViewport({width, height});
    await page.waitForFunction((w) => innerWidth === w, {}, width);
    const field = await fieldShare(page);
    assert.ok(field.inside, `${width} x ${height}: the field's bottom display is on the screen`);
    assert.ok(field.share >= 0.75, `${width} x ${height}: the field takes ${field.share.toFixed(2)}`);
  }
  const shown = () => page.$eval('#zop-touch', (e) => getComputedStyle(e).display !== 'none');
  assert.equal(await shown(), false, 'no touch controls for a mouse');
  await tap(page, await fieldPoint(page, 5, 5));
  assert.equal(await shown(), true, 'the controls after a touch');
  await press(page, 'down');
  assert.equal(await shown(), false, 'and away once a key is pressed');
  });
});
