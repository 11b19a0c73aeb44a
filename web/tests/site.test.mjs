// The site as a player's browser meets it: the game downloads with a progress bar and no
// layout shift, a missing file is named with a reload button, quitting leaves a button that
// starts the game again, after one visit the game starts and plays offline, and a new build
// replaces the old one whole.
import assert from 'node:assert/strict';
import {cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {hashSite} from '../hash-site.mjs';
import {TEXTS} from '../site/page/language.js';
import {newTab, openGame, press, SITE, STAGE, startSession, State, ticks, waitForState, waitForTicks}
  from './browser.mjs';

const t = TEXTS.ru;
let work;
const sessions = [];  // closed at the end, also after a failed test
before(() => { work = mkdtempSync(join(tmpdir(), 'zop-site-')); });
after(async () => {
  for (const s of sessions) await s.close().catch(() => {});
  rmSync(work, {recursive: true, force: true});
});

// A session on a site of its own, which the test may change while it is served.
async function ownSite(name, make) {
  const dir = join(work, name);
  make(dir);
  const session = await startSession('ru', {site: dir});
  sessions.push(session);
  return {dir, session};
}

// The service worker has taken this page over, with every file of its build kept.
const waitForOffline = (page) => page.waitForFunction(async () => {
  const r = await navigator.serviceWorker.getRegistration();
  return Boolean(navigator.serviceWorker.controller && r?.active && !r.installing && !r.waiting);
}, {timeout: 30000, polling: 50});

test('loading: a progress bar over a field whose box never moves, the script deferred', async () => {
  const {session} = await ownSite('plain', (dir) => cpSync(SITE, dir, {recursive: true}));
  for (const viewport of [{width: 1000, height: 760}, {width: 1700, height: 1200}, {width: 600, height: 500}]) {
    const page = await newTab(session);
    await page.setViewport(viewport);
    await page.evaluateOnNewDocument(() => {
      window.shifts = [];
      window.bars = [];
      new PerformanceObserver((list) => {
        for (const e of list.getEntries()) window.shifts.push(e.value);
      }).observe({type: 'layout-shift', buffered: true});
      // The bar's values as the page shows them.
      document.addEventListener('DOMContentLoaded', () => {
        const bar = document.getElementById('zop-progress');
        new MutationObserver(() => window.bars.push(bar.value)).observe(bar, {attributes: true});
        const tick = () => {
          if (!bar.hidden) window.bars.push(bar.value);
          if (!document.getElementById('zop-overlay').hidden) requestAnimationFrame(tick);
        };
        tick();
      });
    });
    await page.goto(session.url);
    await waitForState(page, State.menu);
    await page.waitForFunction(() => document.getElementById('zop-overlay').hidden);
    await page.waitForFunction(() => document.querySelector('#zop-files button'));
    const {shifts, bars} = await page.evaluate(() => ({shifts: window.shifts, bars: window.bars}));
    assert.deepEqual(shifts, [], `layout shifts at ${viewport.width}x${viewport.height}`);
    assert.ok(bars.some((v) => v > 0 && v < 1), `the bar moves: ${bars.slice(0, 20)}`);
    assert.ok(bars.every((v, i) => i === 0 || v >= bars[i - 1]), 'the bar never goes back');
    assert.deepEqual(page.errors, []);
    await page.close();
  }
  // The static page itself: its language, a description, a message without JavaScript, a
  // deferred game script.
  const html = readFileSync(join(SITE, 'index.html'), 'utf8');
  assert.match(html, /<html lang="ru">/);
  assert.match(html, /<meta name="description" content="[^"]{40,}">/);
  assert.match(html, /<noscript>[\s\S]*JavaScript[\s\S]*<\/noscript>/);
  assert.match(html, /<script defer src="zop\.[0-9a-f]{12}\.js">/);
  // Without JavaScript the page says what it needs, and nothing claims to be loading.
  const page = await newTab(session);
  await page.setJavaScriptEnabled(false);
  await page.goto(session.url);
  const text = await page.evaluate(() => document.body.innerText);
  assert.match(text, /needs JavaScript/);
  assert.doesNotMatch(text, /Loading|Загрузка/);
  await page.close();
  await session.close();
});

for (const missing of ['zop.data', 'zop.wasm', 'zop.js']) {
  test(`a missing ${missing} is named, with a button that reloads the page`, async () => {
    const {session} = await ownSite(`no-${missing}`, (dir) => rmSync(join(dir, hashSite(STAGE, dir).files[missing])));
    const page = await newTab(session);
    await page.goto(session.url);
    await page.waitForFunction(() => !document.getElementById('zop-again').hidden, {timeout: 30000});
    const shown = await page.evaluate(() => ({
      status: document.getElementById('zop-status').textContent,
      button: document.getElementById('zop-again').textContent,
      body: document.body.innerText,
    }));
    assert.equal(shown.status, t.notDownloaded(missing));
    assert.equal(shown.button, t.reload);
    assert.doesNotMatch(shown.body, /ASSERTIONS|Aborted|RuntimeError|undefined/);
    // The button reloads: the page starts again from its address.
    const [navigation] = await Promise.all([page.waitForNavigation(), page.click('#zop-again')]);
    assert.ok(navigation);
    await page.close();
    await session.close();
  });
}

test('a damaged zop.wasm shows the page\'s own failure line, never the program\'s developer text', async () => {
  const {session} = await ownSite('bad-wasm', (dir) => {
    const path = join(dir, hashSite(STAGE, dir).files['zop.wasm']);
    writeFileSync(path, readFileSync(path).subarray(0, 4000));
  });
  const page = await newTab(session);
  await page.goto(session.url);
  await page.waitForFunction(() => !document.getElementById('zop-again').hidden, {timeout: 30000});
  assert.equal(await page.$eval('#zop-status', (e) => e.textContent), t.failed);
  assert.doesNotMatch(await page.evaluate(() => document.body.innerText), /ASSERTIONS|Aborted|RuntimeError|CompileError/);
  await page.close();
  await session.close();
});

test('"Выход" leaves a screen whose button starts the game again', async () => {
  const {session} = await ownSite('quit', (dir) => cpSync(SITE, dir, {recursive: true}));
  const page = await openGame(session);
  for (let i = 0; i < 8; ++i) await press(page, 'down');  // "Выход", the menu's ninth item
  await press(page, 'enter');
  await page.waitForFunction(() => !document.getElementById('zop-again').hidden);
  assert.equal(await page.$eval('#zop-status', (e) => e.textContent), t.closed);
  assert.equal(await page.$eval('#zop-again', (e) => e.textContent), t.again);
  assert.equal(await page.evaluate(() => document.activeElement.id), 'zop-again');
  await page.screenshot({path: join(work, 'quit.png')});
  await Promise.all([page.waitForNavigation(), press(page, 'enter')]);
  await waitForState(page, State.menu);
  await press(page, 'enter');
  await waitForState(page, State.playing);
  assert.deepEqual(page.errors, []);
  await page.close();
  await session.close();
});

test('after one visit the game starts and plays offline', async () => {
  const {session} = await ownSite('offline', (dir) => cpSync(SITE, dir, {recursive: true}));
  const page = await openGame(session);
  await waitForOffline(page);
  await page.setOfflineMode(true);
  try {
    await page.reload();
    await waitForState(page, State.menu);
    await press(page, 'enter');
    await waitForState(page, State.playing);
    await waitForTicks(page, (await ticks(page)) + 20);
    // Saving works offline too.
    await page.evaluate(() => window.zop.saveResult(4242, 'Offline'));
    await page.waitForFunction(() => window.zop.storeSettled() && window.zop.storedSaves() > 0);
  } finally {
    await page.setOfflineMode(false);
  }
  assert.deepEqual(page.errors.filter((e) => !e.startsWith('request failed')), []);
  await page.close();
  await session.close();
});

// The hashed files a page loaded: its scripts, module, data, styles.
const loaded = (page) => page.evaluate(() => performance.getEntriesByType('resource')
  .map((e) => new URL(e.name).pathname.slice(1)).filter((n) => /\.[0-9a-f]{12}\./.test(n)));

test('a second build replaces the first whole, at the next start', async () => {
  const second = join(work, 'stage-2');
  cpSync(STAGE, second, {recursive: true});
  // The second build: another program script and another page module.
  writeFileSync(join(second, 'zop.js'), `${readFileSync(join(second, 'zop.js'), 'utf8')}\n// second build\n`);
  writeFileSync(join(second, 'page', 'text.js'), `${readFileSync(join(second, 'page', 'text.js'), 'utf8')}\n// second build\n`);

  let v1;
  const {dir, session} = await ownSite('versions', (d) => { v1 = hashSite(STAGE, d); });
  const old = await openGame(session);
  await waitForOffline(old);
  const v1Names = new Set(Object.values(v1.files));
  assert.ok((await loaded(old)).every((n) => v1Names.has(n)));

  const v2 = hashSite(second, dir);
  const v2Names = new Set(Object.values(v2.files));
  assert.notEqual(v2.files['zop.js'], v1.files['zop.js']);
  // A tab opened now still gets the first build, whole, and the second is fetched meanwhile.
  const next = await openGame(session);
  assert.ok((await loaded(next)).every((n) => v1Names.has(n)), 'the first build while the second comes');
  await next.waitForFunction(async (cache) => (await caches.keys()).includes(cache) &&
                             !(await navigator.serviceWorker.getRegistration()).installing,
                             {timeout: 30000, polling: 50}, `zop-${v2.version}`);
  // The tab of the first build plays on.
  await old.bringToFront();
  await waitForTicks(old, (await ticks(old)) + 10);
  await press(old, 'enter');
  await waitForState(old, State.playing);

  // The next start is the second build, every file of it.
  await next.bringToFront();
  await next.reload();
  await waitForState(next, State.menu);
  const names = await loaded(next);
  assert.ok(names.includes(v2.files['zop.js']) && names.includes(v2.files['page/text.js']), names.join(' '));
  assert.ok(names.every((n) => v2Names.has(n)), names.join(' '));
  await next.evaluate(() => window.zop.step(2));
  for (const page of [old, next]) {
    assert.deepEqual(page.errors, []);
    await page.close();
  }
  await session.close();
});
