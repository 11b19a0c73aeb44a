// A whole game in the browser: a dropped one-level scenario played with keys to victory, the
// name typed in Russian, the records screen; the records table and the certificate are still
// there after a reload and after the browser itself restarts.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {chooseScenario, openGame, press, pressKey, startSession, State, ticks, waitForState, waitForTicks}
  from './browser.mjs';
import {dropFiles, FLIGHT_TICKS, ONE_TARGET_LEVEL, scenarioBytes} from './scenario.mjs';

let session;
before(async () => { session = await startSession(); });
after(async () => { await session?.close(); });

const SCENARIO = 'one.lev';

async function typeRussian(page, word) {
  // Keys of a Russian layout: the character typed, the Latin key at its place.
  const places = {Т: 'KeyN', е: 'KeyT', с: 'KeyC', т: 'KeyN', Ж: 'Semicolon'};
  for (const ch of word) await pressKey(page, ch, {code: places[ch] || 'KeyA'});
}

const file = (page, name) => page.evaluate((n) => window.zop.readFile(n), name);

test('a scenario played to victory keeps its records table and certificate', async () => {
  const page = await openGame(session);
  await dropFiles(page, [{name: SCENARIO, bytes: scenarioBytes([ONE_TARGET_LEVEL])}]);
  await page.waitForSelector('#zop-message[open]');
  await press(page, 'enter');  // the dialog that says the scenario was added
  await page.waitForSelector('#zop-message:not([open])');

  await chooseScenario(page, SCENARIO);
  await press(page, 'enter');  // "Новая игра"
  await waitForState(page, State.playing);

  await press(page, 'space');  // the sight sets off
  const launched = await ticks(page);
  await waitForTicks(page, launched + FLIGHT_TICKS);
  await press(page, 'space');  // and fires over the target
  await waitForState(page, State.victory);

  await press(page, 'space');
  await waitForState(page, State.nameEntry);
  for (let i = 0; i < 24; ++i) await press(page, 'backspace');
  await typeRussian(page, 'Тест');
  await press(page, 'enter');
  await waitForState(page, State.records);

  const table = await file(page, 'one.tbl');
  const certificate = await file(page, '1.win');
  assert.ok(table.length > 0);
  assert.ok(certificate.length > 0);
  // The table holds the typed name in the game's code page (cp1251 "Тест").
  assert.ok(Buffer.from(table).includes(Buffer.from([0xd2, 0xe5, 0xf1, 0xf2])), 'name in the table');

  // The certificate dropped back on the page shows its seven lines; a damaged one is refused.
  const shown = async (name, bytes) => {
    await dropFiles(page, [{name, bytes}]);
    await page.waitForSelector('#zop-message[open]');
    const text = await page.$eval('#zop-message-text', (p) => p.textContent);
    await press(page, 'escape');
    await page.waitForSelector('#zop-message:not([open])');
    return text;
  };
  const lines = (await shown('1.win', Buffer.from(certificate))).split(/\r?\n/);
  assert.equal(lines.length, 7, lines.join(' | '));
  assert.ok(lines.some((l) => l.includes('Тест')), lines.join(' | '));
  const damaged = Buffer.from(certificate);
  damaged[damaged.length - 1] ^= 0x55;
  assert.equal(await shown('broken.win', damaged), 'Файл broken.win содержит ошибку');
  assert.equal(await page.evaluate(() => window.zop.state()), State.records);

  await page.waitForFunction(() => window.zop.storedSaves() > 0);
  // Whatever was stored last must be in IndexedDB before the page goes.
  await page.waitForFunction(() => {
    const z = window.zop;
    return z.storedSaves() > 0 && !document.querySelector('dialog[open]');
  });
  await new Promise((r) => setTimeout(r, 600));
  assert.deepEqual(page.errors, []);

  for (const restart of [false, true]) {
    let again;
    if (restart) {
      await session.restartBrowser();
      again = await openGame(session);
    } else {
      await page.reload();
      await waitForState(page, State.menu);
      again = page;
    }
    assert.deepEqual(await file(again, 'one.tbl'), table, `table after ${restart ? 'restart' : 'reload'}`);
    assert.deepEqual(await file(again, '1.win'), certificate);
    assert.ok((await again.evaluate(() => window.zop.files())).includes(SCENARIO));
    // The game reads the table back: its records screen opens from the menu.
    await chooseScenario(again, SCENARIO);
    for (let i = 0; i < 5; ++i) await press(again, 'down');  // "Рекорды"
    await press(again, 'enter');
    await waitForState(again, State.records);
    await press(again, 'escape');
    await waitForState(again, State.menu);
    assert.deepEqual(again.errors, []);
  }
});
