// The level editor's level page in the browser, by mouse and keys on a desktop and by touch on a
// tablet: a new level from the files page, a target placed and dragged, the level's name typed
// through the page's text field, the level saved (Ctrl+S, the Save button) into the game's
// folder and the browser's storage, played with F5 and back, and leaving the page with an
// unsaved change asks first.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {openGame, pressKey, startSession, tap, touches, waitForStore} from './browser.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

const EDITOR = 12, EDITOR_ITEM = 7;
// Where the level page puts a new target, and its buttons and the level's name row, in field
// pixels.
const NEW_LEVEL_BUTTON = [99, 361];  // the files page's "Новый уровень"
const LEVEL = 'level01.txt';  // the name the files page offers for a new level
const NEW_TARGET = [230, 259], TARGET_BUTTON = [524, 42], SAVE_BUTTON = [524, 144], NAME_ROW = [646, 246];

async function fieldPoint(page, [x, y]) {
  const r = await page.$eval('#zop-canvas', (c) => c.getBoundingClientRect().toJSON());
  return [r.left + (x + 0.5) * r.width / 750, r.top + (y + 0.5) * r.height / 519];
}
const menuItem = async (page) => {
  const item = await page.evaluate((n) => window.zop.menuItem(n), EDITOR_ITEM);
  return [item.x + item.w / 2, item.y + item.h / 2];
};
const levelText = async (page, name) => Buffer.from(await page.evaluate((n) => window.zop.readFile(n), name)).toString('latin1');
const storedFile = async (page, name) => Buffer.from(await page.evaluate((n) => new Promise((done, fail) => {
  const open = indexedDB.open('/persist');
  open.onerror = () => fail(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/persist/${n}`);
    get.onsuccess = () => {
      open.result.close();
      done(get.result ? Array.from(get.result.contents) : []);
    };
  };
}), name)).toString('latin1');

test('by mouse and keys: a target placed, dragged, saved and played; leaving unsaved asks first', async () => {
  const page = await openGame(session, '?record');
  try {
    await page.mouse.click(...await fieldPoint(page, await menuItem(page)));
    await page.waitForFunction((s) => window.zop.state() === s, {}, EDITOR);
    await pressKey(page, 'F2', {code: 'F2', keyCode: 113});  // a new level: its name offered
    await pressKey(page, 'Enter', {code: 'Enter', keyCode: 13, text: '\r'});  // and taken
    await pressKey(page, 'n', {code: 'KeyN', keyCode: 78});
    await page.mouse.move(...await fieldPoint(page, NEW_TARGET));
    await page.mouse.down();
    await page.mouse.move(...await fieldPoint(page, [330, 300]), {steps: 5});
    await page.mouse.up();
    assert.equal(await page.evaluate(() => window.zop.editorUnsaved()), true);
    const cdp = await page.createCDPSession();
    await cdp.send('Input.dispatchKeyEvent', {type: 'rawKeyDown', key: 's', code: 'KeyS', windowsVirtualKeyCode: 83, modifiers: 2});
    await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key: 's', code: 'KeyS', windowsVirtualKeyCode: 83, modifiers: 2});
    await page.waitForFunction(() => !window.zop.editorUnsaved(), {timeout: 5000, polling: 20});
    const text = await levelText(page, LEVEL);
    assert.match(text, /T1_X=330\r?\n/);
    assert.match(text, /T1_Y=300\r?\n/);
    await waitForStore(page);
    assert.equal(await storedFile(page, LEVEL), text);
    const listed = await page.$$eval('#zop-files li', (items) => items.map((li) => li.textContent));
    assert.ok(listed.some((t) => t.includes(LEVEL)), listed.join(' | '));

    // F5 plays the level as it stands, in the page as on the desktop (the browser reloads
    // nothing); the pause's "End the game" comes back to the editor.
    await pressKey(page, 'F5', {code: 'F5', keyCode: 116});
    await page.waitForFunction(() => window.zop.state() === 3, {timeout: 10000, polling: 20});
    await pressKey(page, 'Escape', {code: 'Escape', keyCode: 27});  // the pause
    await pressKey(page, 'ArrowDown', {code: 'ArrowDown', keyCode: 40});  // "End the game"
    await pressKey(page, ' ', {code: 'Space', keyCode: 32});
    await page.waitForFunction((s) => window.zop.state() === s, {timeout: 10000, polling: 20}, EDITOR);

    // Another change, then the page is to be left: the browser asks, and the game stays.
    await pressKey(page, 'n', {code: 'KeyN', keyCode: 78});
    assert.equal(await page.evaluate(() => window.zop.editorUnsaved()), true);
    const asked = new Promise((done) => page.once('dialog', async (d) => {
      done(d.type());
      await d.dismiss();
    }));
    await page.evaluate(() => { setTimeout(() => location.reload(), 0); });
    assert.equal(await asked, 'beforeunload');
    assert.equal(await page.evaluate(() => window.zop.state()), EDITOR);
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});


test('by touch on a tablet: a target placed and dragged, the name typed, the level saved', async () => {
  await session.close();
  session = await startSession();  // a fresh browser profile: no level stored yet
  const page = await openGame(session, '?record', {device: 'iPad Mini landscape'});
  try {
    await tap(page, await fieldPoint(page, await menuItem(page)));
    await page.waitForFunction((s) => window.zop.state() === s, {}, EDITOR);
    await tap(page, await fieldPoint(page, NEW_LEVEL_BUTTON));  // its name offered in the field
    const done0 = await page.$eval('#zop-name button', (b) => b.getBoundingClientRect().toJSON());
    await tap(page, [done0.left + done0.width / 2, done0.top + done0.height / 2]);  // and taken
    await tap(page, await fieldPoint(page, TARGET_BUTTON));
    await touches(page, 'touchStart', [await fieldPoint(page, NEW_TARGET)]);
    for (const at of [[250, 240], [280, 220], [300, 200]]) await touches(page, 'touchMove', [await fieldPoint(page, at)]);
    await touches(page, 'touchEnd', []);
    // Nothing selected: the level's own rows; its name row opens the text field.
    await tap(page, await fieldPoint(page, [100, 450]));
    await tap(page, await fieldPoint(page, NAME_ROW));
    assert.equal(await page.evaluate(() => window.zop.editorTakesText()), true);
    await page.waitForFunction(() => !document.getElementById('zop-name').hidden, {timeout: 5000});
    assert.equal(await page.evaluate(() => document.activeElement?.id), 'zop-name-field');
    assert.equal(await page.$eval('#zop-name-field', (f) => f.placeholder), 'Текст');
    await page.screenshot({path: `${process.env.ZOP_SCREENSHOTS || '/tmp'}/editor-typing-iPad.png`});
    for (const ch of 'Утка') await page.keyboard.sendCharacter(ch);
    const done = await page.$eval('#zop-name button', (b) => b.getBoundingClientRect().toJSON());
    await tap(page, [done.left + done.width / 2, done.top + done.height / 2]);
    assert.equal(await page.evaluate(() => window.zop.editorTakesText()), false);
    await page.waitForFunction(() => document.getElementById('zop-name').hidden, {timeout: 5000});
    await tap(page, await fieldPoint(page, SAVE_BUTTON));
    await page.waitForFunction(() => !window.zop.editorUnsaved(), {timeout: 5000, polling: 20});
    const text = await levelText(page, LEVEL);
    assert.match(text, /NAME=\xd3\xf2\xea\xe0\r?\n/, 'the name in cp1251');
    assert.match(text, /T1_X=300\r?\n/);
    assert.match(text, /T1_Y=200\r?\n/);
    await page.screenshot({path: `${process.env.ZOP_SCREENSHOTS || '/tmp'}/editor-saved-iPad.png`});
    assert.deepEqual(page.errors, []);
  } finally {
    await page.close();
  }
});
