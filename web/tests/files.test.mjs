// The player's files in the browser: two tabs of one browser share them and lose nothing of
// each other's; a file that cannot be a scenario is refused; an added scenario can be removed;
// files are downloaded and opened with the file chooser.
import assert from 'node:assert/strict';
import {mkdtempSync, readFileSync, rmSync, writeFileSync, existsSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {openGame, press, startSession, State, waitForState, waitForStore} from './browser.mjs';
import {dropFiles, ONE_TARGET_LEVEL, scenarioBytes} from './scenario.mjs';

let session, folder;
before(async () => {
  session = await startSession();
  folder = mkdtempSync(join(tmpdir(), 'zop-files-'));
});
after(async () => {
  await session?.close();
  rmSync(folder, {recursive: true, force: true});
});

const ROUNDS = Number(process.env.ZOP_TAB_ROUNDS || 12);
const PER_TAB = 5;  // two tabs of five fill the table's ten places

// The points of a table's used entries, best first.
function tablePoints(bytes) {
  const b = Buffer.from(bytes);
  const points = [];
  for (let i = 0; i < 10; ++i) if (b[36 * i]) points.push(b.readInt32LE(36 * i + 12));
  return points;
}

// A file as the browser stores it for every tab, read past the game.
const storedFile = (page, name) => page.evaluate((n) => new Promise((done, fail) => {
  const open = indexedDB.open('/persist');
  open.onerror = () => fail(open.error);
  open.onsuccess = () => {
    const get = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').get(`/persist/${n}`);
    get.onsuccess = () => {
      open.result.close();
      done(get.result ? Array.from(get.result.contents) : null);
    };
  };
}), name);

const gameFile = (page, name) => page.evaluate((n) => {
  try {
    return window.zop.readFile(n);
  } catch {
    return null;
  }
}, name);
const gameFiles = (page) => page.evaluate(() => window.zop.files());

async function closeMessage(page) {
  await page.waitForSelector('#zop-message[open]');
  const text = await page.$eval('#zop-message-text', (p) => p.textContent);
  await press(page, 'enter');
  await page.waitForSelector('#zop-message:not([open])');
  return text;
}

test('two tabs saving results at the same moment lose none of them', async () => {
  const tabs = [await openGame(session), await openGame(session)];
  // The page asks the browser to keep its storage once something is saved, and only then.
  await tabs[0].evaluate(() => {
    window.persistAsked = 0;
    navigator.storage.persist = async () => ++window.persistAsked > 0;
  });
  assert.equal(await tabs[0].evaluate(() => window.persistAsked), 0);
  for (let round = 1; round <= ROUNDS; ++round) {
    // Each round's results beat every earlier one, so the table holds exactly this round's.
    const expected = [];
    await Promise.all(tabs.map((page, t) => {
      const points = Array.from({length: PER_TAB}, (_, i) => round * 1000 + t * 100 + i);
      expected.push(...points);
      return page.evaluate((list) => {
        for (const p of list) window.zop.saveResult(p, `T${p}`);
      }, points);
    }));
    for (const page of tabs) await waitForStore(page);
    expected.sort((a, b) => b - a);
    assert.deepEqual(tablePoints(await storedFile(tabs[0], 'main.tbl')), expected, `round ${round}`);
  }
  assert.equal(await tabs[0].evaluate(() => window.persistAsked), 1);
  // Both games show the merged table.
  const stored = await storedFile(tabs[0], 'main.tbl');
  for (const page of tabs) {
    await page.waitForFunction((s) => JSON.stringify(window.zop.readFile('main.tbl')) === s,
                               {timeout: 10000, polling: 20}, JSON.stringify(stored));
    assert.deepEqual(await page.evaluate(() => window.zop.recordPoints()), tablePoints(stored));
    assert.equal(await page.evaluate(() => window.zop.state()), State.records);
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

test('certificates won in two tabs at once are both kept', async () => {
  const tabs = [await openGame(session), await openGame(session)];
  const before = (await gameFiles(tabs[0])).filter((n) => n.endsWith('.win')).length;
  await Promise.all(tabs.map((page, t) => page.evaluate((p) => window.zop.saveResult(p, 'Winner', true),
                                                        500000 + t)));
  for (const page of tabs) await waitForStore(page);
  const reread = await openGame(session);
  const certificates = (await gameFiles(reread)).filter((n) => n.endsWith('.win'));
  assert.equal(certificates.length, before + 2, certificates.join(' '));
  const contents = await Promise.all(certificates.map((n) => storedFile(reread, n)));
  assert.equal(new Set(contents.map((c) => JSON.stringify(c))).size, certificates.length);
  for (const page of [...tabs, reread]) await page.close();
});

test('a scenario dropped in one tab survives the other tab\'s saves, and reaches it', async () => {
  const a = await openGame(session), b = await openGame(session);
  await dropFiles(a, [{name: 'kept.lev', bytes: scenarioBytes([ONE_TARGET_LEVEL])}]);
  await closeMessage(a);
  await waitForStore(a);
  for (let i = 0; i < 3; ++i) await b.evaluate((p) => window.zop.saveResult(p, 'Other'), 7000 + i);
  await waitForStore(b);
  assert.ok(await storedFile(b, 'kept.lev'), 'stored');
  await b.waitForFunction(() => window.zop.files().includes('kept.lev'), {timeout: 10000, polling: 20});
  await b.reload();
  await waitForState(b, State.menu);
  assert.ok((await gameFiles(b)).includes('kept.lev'));
  for (const page of [a, b]) {
    assert.deepEqual(page.errors, []);
    await page.close();
  }
});

// The game's message for a scenario that cannot be read, as its name entry shows it.
const DAMAGED = (name) => `Ошибка загрузки уровней.\nФайл ${name} содержит ошибку`;

function header(count, offsets, textBytes = 0) {
  const bytes = Buffer.alloc(768 + textBytes, 0x41);
  bytes.fill(0, 0, 768);
  bytes.writeInt32LE(count, 0);
  offsets.forEach((o, i) => bytes.writeInt32LE(o, 256 + 4 * i));
  return bytes;
}

test('a file that cannot be a scenario is refused as damaged; a real one is added', async () => {
  const page = await openGame(session);
  const cases = [
    {name: 'junk.lev', bytes: Buffer.from('just some notes\nnot a scenario at all\n'.repeat(40))},
    {name: 'short.lev', bytes: header(1, [0]).subarray(0, 500)},
    {name: 'many.lev', bytes: header(129, [0], 10)},
    {name: 'negative.lev', bytes: header(-1, [], 10)},
    {name: 'past.lev', bytes: header(2, [0, 11], 10)},
  ];
  for (const {name, bytes} of cases) {
    await dropFiles(page, [{name, bytes}]);
    assert.equal((await closeMessage(page)).replace(/\r/g, ''), DAMAGED(name), name);
    assert.ok(!(await gameFiles(page)).includes(name), name);
  }
  await dropFiles(page, [{name: 'real.lev', bytes: scenarioBytes([ONE_TARGET_LEVEL, ONE_TARGET_LEVEL])}]);
  assert.match(await closeMessage(page), /real\.lev/);
  assert.ok((await gameFiles(page)).includes('real.lev'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The line of the page's file list that names `name`, and its buttons.
const fileButton = (page, name, index) => page.evaluateHandle((n, i) => {
  const line = [...document.querySelectorAll('#zop-files li')].find((li) => li.querySelector('code').textContent === n);
  return line ? line.querySelectorAll('button')[i] : null;
}, name, index);

test('an added scenario is removed again from the page\'s file list, for good', async () => {
  const page = await openGame(session);
  await dropFiles(page, [{name: 'gone.lev', bytes: scenarioBytes([ONE_TARGET_LEVEL])}]);
  await closeMessage(page);
  await waitForStore(page);
  // Chosen in the menu (its third item), then removed: the menu falls back to the shipped scenario.
  await press(page, 'down');
  await press(page, 'down');
  for (let i = 0; i < 10 && (await page.evaluate(() => window.zop.scenario())) !== 'gone.lev'; ++i) {
    await press(page, 'enter');
  }
  assert.equal(await page.evaluate(() => window.zop.scenario()), 'gone.lev');
  await page.waitForFunction(() => document.querySelector('#zop-files li'));
  const remove = await fileButton(page, 'gone.lev', 1);
  assert.equal(await remove.evaluate((b) => b.getAttribute('aria-label')), 'Удалить сценарий gone.lev');
  await remove.click();
  await waitForStore(page);
  assert.ok(!(await gameFiles(page)).includes('gone.lev'));
  assert.equal(await page.evaluate(() => window.zop.scenario()), 'main.lev');
  assert.equal(await storedFile(page, 'gone.lev'), null);
  await page.reload();
  await waitForState(page, State.menu);
  assert.ok(!(await gameFiles(page)).includes('gone.lev'));
  // The shipped scenarios have no remove button: they are not in the list at all.
  assert.equal(await page.$$eval('#zop-files code', (c) => c.filter((e) => /^(main|training)\.lev$/.test(e.textContent)).length), 0);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a won certificate is downloaded, and opened again with the file chooser', async () => {
  const page = await openGame(session);
  const cdp = await page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder});
  await page.evaluate(() => window.zop.saveResult(654321, 'Chooser', true));
  await waitForStore(page);
  const name = (await gameFiles(page)).filter((n) => n.endsWith('.win')).sort((x, y) => parseInt(y) - parseInt(x))[0];
  await page.waitForFunction((n) => [...document.querySelectorAll('#zop-files code')].some((c) => c.textContent === n),
                             {timeout: 10000, polling: 20}, name);
  for (const file of [name, 'main.tbl']) {
    await (await fileButton(page, file, 0)).click();
    const path = join(folder, file);
    for (let i = 0; i < 200 && !existsSync(path); ++i) await new Promise((r) => setTimeout(r, 25));
    assert.deepEqual(Array.from(readFileSync(path)), await gameFile(page, file), file);
  }

  // The chooser takes a certificate to show and a scenario to add.
  const open = async (path) => {
    const [chooser] = await Promise.all([page.waitForFileChooser(), page.click('#zop-files button.open')]);
    await chooser.accept([path]);
    return closeMessage(page);
  };
  const lines = (await open(join(folder, name))).split(/\r?\n/);
  assert.equal(lines.length, 7, lines.join(' | '));
  assert.ok(lines.some((l) => l.includes('Chooser')), lines.join(' | '));
  writeFileSync(join(folder, 'chosen.lev'), scenarioBytes([ONE_TARGET_LEVEL]));
  assert.match(await open(join(folder, 'chosen.lev')), /chosen\.lev/);
  assert.ok((await gameFiles(page)).includes('chosen.lev'));
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('files an earlier page stored (Emscripten IDBFS entries) are read as they are', async () => {
  const page = await openGame(session);
  const table = await gameFile(page, 'main.tbl') ?? [];
  // IDBFS keeps its folder as an entry too, and each file with its time and mode.
  await page.evaluate((bytes) => new Promise((done, fail) => {
    const open = indexedDB.open('/persist', 21);
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction('FILE_DATA', 'readwrite');
      const store = tx.objectStore('FILE_DATA');
      store.put({timestamp: new Date(), mode: 0o40777}, '/persist');
      store.put({timestamp: new Date(), mode: 0o100666, contents: new Uint8Array(bytes)}, '/persist/earlier.tbl');
      tx.oncomplete = () => { open.result.close(); done(); };
      tx.onerror = () => fail(tx.error);
    };
  }), Array.from({length: 396}, (_, i) => i % 251));
  await page.reload();
  await waitForState(page, State.menu);
  assert.deepEqual(await gameFile(page, 'earlier.tbl'), Array.from({length: 396}, (_, i) => i % 251));
  assert.deepEqual(await gameFile(page, 'main.tbl') ?? [], table);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('on a phone, where nothing scrolls, the menu\'s files button opens the chooser', async () => {
  const page = await openGame(session, '', {device: 'Pixel 5 landscape'});
  const toggle = await page.waitForSelector('#zop-files.on-menu .toggle', {visible: true});
  // It stays clear of the field's menu.
  const item = await page.evaluate(() => window.zop.menuItem(1));
  assert.ok(item);
  await toggle.tap();
  const open = await page.waitForSelector('#zop-files button.open', {visible: true});
  writeFileSync(join(folder, 'phone.lev'), scenarioBytes([ONE_TARGET_LEVEL]));
  const [chooser] = await Promise.all([page.waitForFileChooser(), open.tap()]);
  await chooser.accept([join(folder, 'phone.lev')]);
  await page.waitForSelector('#zop-message[open]');
  assert.match(await page.$eval('#zop-message-text', (p) => p.textContent), /phone\.lev/);
  await (await page.$('#zop-message button')).tap();  // a finger, not a key, closes it
  await page.waitForSelector('#zop-message:not([open])');
  assert.ok((await gameFiles(page)).includes('phone.lev'));
  // Away from the menu (here the records screen after a save) the button is gone.
  await page.evaluate(() => window.zop.saveResult(321, 'Phone'));
  await waitForState(page, State.records);
  await page.waitForFunction(() => getComputedStyle(document.getElementById('zop-files')).display === 'none',
                             {timeout: 5000, polling: 20});
  assert.deepEqual(page.errors, []);
  await page.close();
});
