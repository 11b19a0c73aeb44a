// Starts the built site on a loopback port and Debian's Chromium headless on it, for the
// browser tests and the benchmark. Chromium is found on PATH, or named by ZOP_CHROMIUM.
import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join, resolve} from 'node:path';
import puppeteer, {KnownDevices} from 'puppeteer-core';
import {startServer} from '../server.mjs';

export const SITE = resolve(process.env.ZOP_SITE_DIR || new URL('../../build-web/site', import.meta.url).pathname);

function chromiumPath() {
  if (process.env.ZOP_CHROMIUM) return process.env.ZOP_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], {encoding: 'utf8'}).trim();
    } catch {
      // not this one
    }
  }
  throw new Error('No Chromium found: install it or set ZOP_CHROMIUM');
}

// Flags that keep the browser off the network (it has none here) and quiet.
const FLAGS = [
  '--disable-quic', '--no-first-run', '--disable-background-networking',
  '--disable-component-update', '--disable-sync',
];

// The page and its game speak the browser's language; the tests hold what they check to
// Russian, the game's own, unless they ask for another.
// Without a graphics card the browser draws in software: on the CPU's own rasteriser, or, with
// `gpu`, on a software GPU (SwiftShader) in the GPU process as a phone's GPU would, so that a
// WebGL canvas costs the page's main thread what it costs on a phone.
const SOFTWARE_GPU = ['--use-angle=swiftshader', '--enable-unsafe-swiftshader'];
export async function launchBrowser(userDataDir, language = 'ru', {gpu = false} = {}) {
  const args = [...FLAGS, ...(gpu ? SOFTWARE_GPU : ['--disable-gpu']), `--accept-lang=${language}`];
  // Chromium refuses to start as root with its sandbox; users other than root keep it.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return puppeteer.launch({
    executablePath: chromiumPath(), headless: true, args, userDataDir,
    defaultViewport: {width: 1000, height: 760},
  });
}

// The staged site the build makes the served one from (web/hash-site.mjs).
export const STAGE = resolve(SITE, '..', 'stage');

// A site server (of the built site, or of options.site), a fresh browser profile in the given
// language and helpers; close() ends them all.
export async function startSession(language = 'ru', options = {}) {
  const server = await startServer(options.site || SITE, 0);
  const profile = mkdtempSync(join(tmpdir(), 'zop-browser-'));
  const session = {
    url: `http://127.0.0.1:${server.address().port}/`,
    profile,
    browser: await launchBrowser(profile, language, options),
    async restartBrowser() {
      await session.browser.close();
      session.browser = await launchBrowser(profile, language, options);
    },
    async close() {
      await session.browser.close();
      server.close();
      rmSync(profile, {recursive: true, force: true});
    },
  };
  return session;
}

// A new tab whose console errors and page errors are collected. A device (a name of
// Puppeteer's KnownDevices, "iPhone 13 landscape") is emulated from the start: its screen, its
// pixel density and its touch screen.
export async function newTab(session, {device} = {}) {
  const page = await session.browser.newPage();
  if (device) {
    assert.ok(KnownDevices[device], `no device ${device}`);
    await page.emulate(KnownDevices[device]);
  }
  page.errors = [];
  page.on('console', (m) => { if (m.type() === 'error') page.errors.push(m.text()); });
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.on('requestfailed', (r) => page.errors.push(`request failed: ${r.url()}`));
  return page;
}

// Opens the game (on an emulated `device`, if given) and waits for its menu.
export async function openGame(session, query = '', {device} = {}) {
  const page = await newTab(session, {device});
  await page.goto(session.url + query);
  await waitForState(page, State.menu);
  return page;
}

// Waits until everything the page had to store is in the browser's storage.
export async function waitForStore(page) {
  await page.waitForFunction(() => window.zop.storeSettled(), {timeout: 20000, polling: 20});
}

export const State = {menu: 2, playing: 3, victory: 7, nameEntry: 9, records: 10};

export async function waitForState(page, state, timeout = 30000) {
  await page.waitForFunction((s) => window.zop && window.zop.state() === s, {timeout, polling: 20}, state);
}

export const ticks = (page) => page.evaluate(() => window.zop.ticks());

export async function waitForTicks(page, count, timeout = 20000) {
  await page.waitForFunction((n) => window.zop.ticks() >= n, {timeout, polling: 5}, count);
}

// A real key press as the browser delivers it, with the key's character (any alphabet).
export async function pressKey(page, key, {code = key, text, keyCode = 0, autoRepeat = false} = {}) {
  const cdp = page.cdp || (page.cdp = await page.createCDPSession());
  const typed = text ?? ([...key].length === 1 ? key : undefined);
  await cdp.send('Input.dispatchKeyEvent', {
    type: typed ? 'keyDown' : 'rawKeyDown', key, code, text: typed, unmodifiedText: typed,
    windowsVirtualKeyCode: keyCode, nativeVirtualKeyCode: keyCode, autoRepeat,
  });
  await cdp.send('Input.dispatchKeyEvent', {type: 'keyUp', key, code, windowsVirtualKeyCode: keyCode});
}

export const Keys = {
  space: [' ', {code: 'Space', keyCode: 32}],
  enter: ['Enter', {code: 'Enter', keyCode: 13, text: '\r'}],
  escape: ['Escape', {code: 'Escape', keyCode: 27}],
  backspace: ['Backspace', {code: 'Backspace', keyCode: 8}],
  up: ['ArrowUp', {code: 'ArrowUp', keyCode: 38}],
  down: ['ArrowDown', {code: 'ArrowDown', keyCode: 40}],
};

export const press = (page, name) => pressKey(page, ...Keys[name]);

// From "Новая игра", switches the menu's scenario to `name` (a few presses at most) and goes back.
export async function chooseScenario(page, name) {
  await press(page, 'down');  // "Как играть"
  await press(page, 'down');  // "Сценарий:"
  for (let i = 0; i < 10 && (await page.evaluate(() => window.zop.scenario())) !== name; ++i) {
    await press(page, 'enter');
  }
  assert.equal(await page.evaluate(() => window.zop.scenario()), name);
  await press(page, 'up');    // "Как играть"
  await press(page, 'up');    // back to "Новая игра"
}

// The canvas's pixels as RGB bytes, row by row, read back from what it shows.
export async function canvasPixels(page) {
  const data = await page.evaluate(() => window.zop.screenPixels());
  return {width: data.width, height: data.height, rgb: Buffer.from(data.rgb, 'base64')};
}

// ---- Real touch events through the DevTools protocol: `points` are the fingers down after the
// event (finger n keeps its place in the list); a finger left out of a move has lifted.
export async function touches(page, type, points) {
  const cdp = page.cdp || (page.cdp = await page.createCDPSession());
  await cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({x, y, id, radiusX: 4, radiusY: 4, force: 1})),
  });
}
export async function tap(page, point) {
  await touches(page, 'touchStart', [point]);
  await touches(page, 'touchEnd', []);
}
