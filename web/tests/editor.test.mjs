// The level editor's input in the browser: its menu item opens it, a mouse drag and a finger's
// drag on the field reach the game as a press, its moves and its release in field pixels (read
// back from the game's own recording of its input), the editor's keys are the game's there
// and the browser's elsewhere, and on a touch screen only the back button stays beside the
// field. The editor's level files are kept and offered like the other files.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {State, newTab, openGame, startSession, touches, waitForState} from './browser.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

const EDITOR = 12;
const EDITOR_ITEM = 7;  // "Редактор уровней", between the records and the about box

// The input the game took, as its recording's lines say it ("click 10 20", "move 11 21",
// "up 11 21", "key 116 0", "char 26 0"), without the menu's pointer, the focus and listings.
async function inputLines(page) {
  const text = await page.evaluate(() => window.zop.recording());
  const body = text.slice(text.indexOf('events\n') + 7, text.indexOf('\nend '));
  return body.split('\n').map((l) => l.slice(l.indexOf(' ') + 1))
    .filter((l) => /^(click|move|up|key|char|close) /.test(l));
}

// The page point over field pixel (x, y), in its middle.
async function fieldPoint(page, x, y) {
  const r = await page.$eval('#zop-canvas', (c) => c.getBoundingClientRect().toJSON());
  return [r.left + (x + 0.5) * r.width / 750, r.top + (y + 0.5) * r.height / 519];
}

async function openEditorByMouse(page) {
  const item = await page.evaluate((n) => window.zop.menuItem(n), EDITOR_ITEM);
  const [x, y] = await fieldPoint(page, item.x + item.w / 2, item.y + item.h / 2);
  await page.mouse.click(x, y);
  await waitForState(page, EDITOR, 5000);
}

// A key as the browser delivers it, with Ctrl when asked; whether the page kept the browser
// from acting on it (a listener that runs after the page's own reads it).
async function keyPrevented(page, key, code, keyCode, {ctrl = false} = {}) {
  const cdp = page.cdp || (page.cdp = await page.createCDPSession());
  await page.evaluate(() => {
    window.keysSeen = [];
    if (window.keysWatched) return;
    window.keysWatched = true;
    window.addEventListener('keydown', (e) => window.keysSeen.push(e.defaultPrevented));
  });
  const modifiers = ctrl ? 2 : 0;
  await cdp.send('Input.dispatchKeyEvent', {
    type: 'rawKeyDown', key, code, windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, modifiers,
  });
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode, modifiers});
  const seen = await page.evaluate(() => window.keysSeen);
  assert.equal(seen.length, 1, `${key}: one keydown`);
  return seen[0];
}

test('the editor opens from the menu; a mouse drag arrives as a press, moves and a release', async () => {
  const page = await openGame(session, '?hold&record');
  try {
    await openEditorByMouse(page);
    const before = (await inputLines(page)).length;  // the menu's click
    // A drag on the field that leaves the canvas on the left and ends out there.
    const [x0, y0] = await fieldPoint(page, 100, 120);
    await page.mouse.move(x0, y0);
    await page.mouse.down();
    const [x1, y1] = await fieldPoint(page, 200, 150);
    await page.mouse.move(x1, y1, {steps: 4});
    const r = await page.$eval('#zop-canvas', (c) => c.getBoundingClientRect().toJSON());
    await page.mouse.move(r.left - 30, y1);
    await page.mouse.up();
    // A move with no button down is no drag.
    await page.mouse.move(x0, y0);
    const lines = (await inputLines(page)).slice(before);
    assert.equal(lines[0], 'click 100 120');
    assert.ok(lines.length >= 4, lines.join(', '));
    assert.deepEqual(lines.slice(-3), ['move 200 150', 'move 0 150', 'up 0 150']);
    assert.ok(lines.slice(1, -1).every((l) => l.startsWith('move ')), lines.join(', '));
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test("the editor's keys are the game's in the editor and the browser's elsewhere", async () => {
  const page = await openGame(session, '?hold&record');
  try {
    // On the menu Tab moves the focus and Ctrl+Z is the browser's.
    assert.equal(await keyPrevented(page, 'Tab', 'Tab', 9), false);
    assert.equal(await keyPrevented(page, 'z', 'KeyZ', 90, {ctrl: true}), false);
    await page.focus('#zop-canvas');
    await openEditorByMouse(page);
    const before = (await inputLines(page)).length;
    const keys = [
      ['F2', 'F2', 113], ['F3', 'F3', 114], ['F5', 'F5', 116], ['Tab', 'Tab', 9],
      ['Insert', 'Insert', 45], ['Delete', 'Delete', 46],
      ['PageUp', 'PageUp', 33], ['PageDown', 'PageDown', 34],
    ];
    for (const [key, code, keyCode] of keys) {
      assert.equal(await keyPrevented(page, key, code, keyCode), true, `${key} is the game's`);
    }
    for (const [key, keyCode] of [['z', 90], ['y', 89], ['s', 83]]) {
      assert.equal(await keyPrevented(page, key, `Key${key.toUpperCase()}`, keyCode, {ctrl: true}), true,
        `Ctrl+${key} is the game's`);
    }
    // Ctrl+C still copies (the game gets its key and character all the same).
    assert.equal(await keyPrevented(page, 'c', 'KeyC', 67, {ctrl: true}), false);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'zop-canvas', 'Tab kept the focus');
    assert.equal(await page.evaluate(() => window.zop.state()), EDITOR, 'F5 reloaded nothing');
    assert.deepEqual((await inputLines(page)).slice(before), [
      'key 113 0', 'key 114 0', 'key 116 0', 'key 9 0', 'key 45 0', 'key 46 0', 'key 33 0', 'key 34 0',
      'key 90 0', 'char 26 0', 'key 89 0', 'char 25 0', 'key 83 0', 'char 19 0',
      'key 67 0', 'char 3 0',
    ]);
    // Nothing unsaved: the page is left without a question.
    assert.equal(await page.evaluate(() => window.zop.editorUnsaved()), false);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

const shown = (page, selector) => page.$eval(selector, (e) => e.getBoundingClientRect().width > 0);

for (const device of ['Pixel 5 landscape', 'iPhone 13', 'iPad Mini landscape']) {
  test(`${device}: in the editor a finger drags on the field and only the back button stays`, async () => {
    const page = await openGame(session, '?hold&record', {device});
    try {
      assert.equal(await shown(page, '#zop-pad'), true);
      const item = await page.evaluate((n) => window.zop.menuItem(n), EDITOR_ITEM);
      const at = await fieldPoint(page, item.x + item.w / 2, item.y + item.h / 2);
      await touches(page, 'touchStart', [at]);
      await touches(page, 'touchEnd', []);
      assert.equal(await page.evaluate(() => window.zop.state()), EDITOR);
      assert.equal(await shown(page, '#zop-pad'), false);
      assert.equal(await shown(page, '#zop-fire'), false);
      assert.equal(await shown(page, '#zop-back'), true);
      await page.evaluate(() => window.zop.step(2));  // the editor's frame drawn
      assert.equal(await shown(page, '#zop-files .toggle'), false, 'the files are offered on the menu only');
      await page.screenshot({path: `${process.env.ZOP_SCREENSHOTS || '/tmp'}/editor-${device.replace(/ /g, '-')}.png`});

      const before = (await inputLines(page)).length;
      await touches(page, 'touchStart', [await fieldPoint(page, 300, 200)]);
      await touches(page, 'touchMove', [await fieldPoint(page, 320, 210)]);
      await touches(page, 'touchMove', [await fieldPoint(page, 340, 220)]);
      await touches(page, 'touchEnd', []);
      // One press, no click made up after the touch.
      assert.deepEqual((await inputLines(page)).slice(before),
        ['click 300 200', 'move 320 210', 'move 340 220', 'up 340 220']);
      // A second finger while the first is down does nothing.
      await touches(page, 'touchStart', [await fieldPoint(page, 150, 300)]);
      await touches(page, 'touchStart', [await fieldPoint(page, 150, 300), await fieldPoint(page, 600, 400)]);
      await touches(page, 'touchEnd', []);
      assert.deepEqual((await inputLines(page)).slice(before + 4), ['click 150 300', 'up 150 300']);

      // Back sends Esc: the editor's files page leaves for the menu, and the pad is back.
      const r = await page.$eval('#zop-back', (e) => e.getBoundingClientRect().toJSON());
      await touches(page, 'touchStart', [[r.left + r.width / 2, r.top + r.height / 2]]);
      await touches(page, 'touchEnd', []);
      assert.equal(await page.evaluate(() => window.zop.state()), State.menu);
      assert.equal(await shown(page, '#zop-pad'), true);
      assert.deepEqual(page.errors, []);
    } finally {
      await page.close();
    }
  });
}

// Where the editor takes a text (a new level's name, from the files page's "New level" button),
// a phone opens its keyboard through the page's text field; what is typed there, and Done,
// reach the editor as typed characters and Enter.
test('Pixel 5 landscape: a name typed for the editor through the phone\'s keyboard', async () => {
  const page = await openGame(session, '?hold&record', {device: 'Pixel 5 landscape'});
  try {
    const tap = async (at) => {
      await touches(page, 'touchStart', [at]);
      await touches(page, 'touchEnd', []);
    };
    const item = await page.evaluate((n) => window.zop.menuItem(n), EDITOR_ITEM);
    await tap(await fieldPoint(page, item.x + item.w / 2, item.y + item.h / 2));
    assert.equal(await page.evaluate(() => window.zop.state()), EDITOR);
    assert.equal(await page.evaluate(() => window.zop.editorTakesText()), false);
    assert.equal(await page.$eval('#zop-name', (f) => f.hidden), true);
    const before = (await inputLines(page)).length;
    await tap(await fieldPoint(page, 99, 361));  // "Новый уровень"
    assert.equal(await page.evaluate(() => window.zop.editorTakesText()), true);
    assert.equal(await page.$eval('#zop-name', (f) => f.hidden), false);
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'zop-name-field');
    assert.equal(await page.$eval('#zop-name-field', (f) => f.placeholder), 'Текст');
    assert.equal(await page.$eval('#zop-name-field', (f) => f.value), '');
    await page.evaluate(() => window.zop.step(2));
    await page.screenshot({path: `${process.env.ZOP_SCREENSHOTS || '/tmp'}/editor-typing-Pixel-5-landscape.png`});
    for (const ch of 'duc') await page.keyboard.sendCharacter(ch);
    await page.keyboard.press('Backspace');  // the field's own: the game hears the change
    await page.keyboard.sendCharacter('k');
    const done = await page.$eval('#zop-name button', (b) => b.getBoundingClientRect().toJSON());
    await tap([done.left + done.width / 2, done.top + done.height / 2]);
    assert.equal(await page.evaluate(() => window.zop.editorTakesText()), false);
    assert.equal(await page.$eval('#zop-name', (f) => f.hidden), true);
    const typed = (await inputLines(page)).slice(before).filter((l) => l.startsWith('char '));
    assert.deepEqual(typed, ['char 100 0', 'char 117 0', 'char 99 0', 'char 8 0', 'char 107 0', 'char 13 0']);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});

test("the editor's level files are kept and offered for download; leaving unsaved asks first", async () => {
  const page = await newTab(session);
  try {
    await page.goto(session.url);
    await waitForState(page, State.menu);
    // A level file as the editor's save leaves it in the browser's storage.
    await page.evaluate(() => new Promise((done, fail) => {
      const open = indexedDB.open('/persist');
      open.onerror = () => fail(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction('FILE_DATA', 'readwrite');
        tx.objectStore('FILE_DATA').put(
          {timestamp: new Date(), mode: 0o100666, contents: new TextEncoder().encode('NAME=Mine\r')},
          '/persist/mine.txt');
        tx.oncomplete = () => { open.result.close(); done(); };
        tx.onerror = () => fail(tx.error);
      };
    }));
    await page.reload();
    await waitForState(page, State.menu);
    assert.ok((await page.evaluate(() => window.zop.files())).includes('mine.txt'));
    assert.deepEqual(await page.evaluate(() => window.zop.readFile('mine.txt')),
      [...Buffer.from('NAME=Mine\r')]);
    const line = await page.$$eval('#zop-files li', (items) => items.map((li) => li.textContent));
    assert.ok(line.some((t) => t.includes('mine.txt')), line.join(' | '));

    // The level into a scenario being made and not compiled: leaving the page asks first, and
    // the game stays as it was.
    await openEditorByMouse(page);
    assert.equal(await page.evaluate(() => window.zop.editorUnsaved()), false);
    await keyPrevented(page, 'Insert', 'Insert', 45);
    assert.equal(await page.evaluate(() => window.zop.editorUnsaved()), true);
    // The dialog the browser shows, if any comes within a bound.
    const asked = new Promise((done) => {
      const timer = setTimeout(() => done('no dialog'), 10000);
      page.once('dialog', async (d) => {
        clearTimeout(timer);
        done(d.type());
        await d.dismiss();
      });
    });
    await page.evaluate(() => { setTimeout(() => location.reload(), 0); });
    assert.equal(await asked, 'beforeunload');
    assert.equal(await page.evaluate(() => window.zop.state()), EDITOR);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
