// A recorded game replayed in the page (?replay=NAME.zrec): the won campaign of tests/replays is
// played to its last tick at eight ticks a frame, ends in the menu, and leaves none of the files
// the game wrote while it was played.
import assert from 'node:assert/strict';
import {copyFileSync, rmSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {SITE, startSession, State, waitForState} from './browser.mjs';

const RECORDING = new URL('../../tests/replays/won.zrec', import.meta.url).pathname;
const SERVED = 'zop-test-won.zrec';

let session;
before(async () => {
  copyFileSync(RECORDING, join(SITE, SERVED));
  session = await startSession();
});
after(async () => {
  await session?.close();
  rmSync(join(SITE, SERVED), {force: true});
});

test('a recording named by the address is replayed to its end and keeps no file', async () => {
  const end = /\nend (\d+)\n/.exec(await (await fetch(new URL(SERVED, session.url))).text())[1];
  const page = await session.browser.newPage();
  const lines = [];
  page.on('console', (m) => lines.push(m.text()));
  const ended = new Promise((resolve) => {
    page.on('console', (m) => { if (m.text().includes('the recording ends at tick')) resolve(m.text()); });
  });
  await page.goto(`${session.url}?replay=${SERVED}&replay-speed=8`);
  assert.match(await ended, new RegExp(`the recording ends at tick ${end}$`));
  await waitForState(page, State.menu);
  const files = await page.evaluate(() => window.zop.files());
  assert.ok(!files.some((n) => n.endsWith('.win') || n.endsWith('.tbl')), files.join(' '));
  await page.close();
});

test('an address naming anything but a plain recording name replays nothing', async () => {
  const page = await session.browser.newPage();
  const requests = [];
  page.on('request', (r) => requests.push(r.url()));
  await page.goto(`${session.url}?replay=../etc/passwd`);
  await waitForState(page, State.menu);
  assert.ok(!requests.some((u) => new URL(u).pathname.includes('passwd')), requests.join(' '));
  await page.close();
});
