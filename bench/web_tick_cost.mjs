// The cost of the game in headless Chromium: 30 s of play on the costliest level, timed around
// every tick on the page's main thread (drawing and putting the frame on the screen included),
// once at the machine's speed and once with the CPU slowed down 4 times (as Lighthouse takes a
// phone to be), beside everything the main thread did in that time (the browser's own work
// too) per tick; and the size of everything the page downloads, compressed as the site's
// server sends it.
//   node bench/web_tick_cost.mjs [--seconds N] [--slowdown N] [--no-gpu] [--desktop build/bench/zop_frames_bench]
// The browser composites on a software GPU, as a phone does on its own (--no-gpu: on the CPU).
// Build the site first (scripts/web --build). The desktop's frame benchmark, when given, runs
// on the same level for the figures beside.
import {execFileSync} from 'node:child_process';
import {existsSync, readdirSync} from 'node:fs';
import {relative} from 'node:path';
import {request} from 'node:http';
import {dirname, resolve} from 'node:path';
import {chooseScenario, openGame, press, pressKey, SITE, startSession, State, ticks, waitForState}
  from '../web/tests/browser.mjs';
import {costliestLevel, dropFiles, scenarioBytes} from '../web/tests/scenario.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const SECONDS = Number(option('--seconds', '30'));
const SLOWDOWN = Number(option('--slowdown', '4'));
const DESKTOP = option('--desktop', 'build/bench/zop_frames_bench');

// The per-tick targets hold at full speed; 40 ticks a second holds on the slowed-down CPU too.
const TARGETS = {ticksPerSecond: 39.5, medianMs: 2.5, p99Ms: 6, downloadBytes: 3 * 1024 * 1024};

function percentile(sorted, p) {
  return sorted[Math.min(sorted.length - 1, Math.floor(p * sorted.length))];
}

// The bytes a browser receives for one file of the site, gzip-compressed by the server.
function compressedSize(url) {
  return new Promise((done, fail) => {
    request(url, {headers: {'Accept-Encoding': 'gzip'}}, (response) => {
      let bytes = 0;
      response.on('data', (chunk) => { bytes += chunk.length; });
      response.on('end', () => done({bytes, status: response.statusCode}));
    }).on('error', fail).end();
  });
}

async function downloadSize(session) {
  let total = 0;
  const files = [];
  const names = readdirSync(SITE, {recursive: true, withFileTypes: true})
    .filter((e) => e.isFile()).map((e) => relative(SITE, `${e.parentPath ?? e.path}/${e.name}`));
  for (const name of names.sort()) {
    const {bytes, status} = await compressedSize(session.url + name);
    if (status !== 200) throw new Error(`${name}: status ${status}`);
    files.push(`${name} ${(bytes / 1024).toFixed(0)} KiB`);
    total += bytes;
  }
  return {total, files};
}

async function playCostliestLevel(page) {
  await dropFiles(page, [{name: 'worst.lev', bytes: scenarioBytes([costliestLevel()])}]);
  await page.waitForSelector('#zop-message[open]');
  await press(page, 'enter');
  await page.waitForSelector('#zop-message:not([open])');
  await chooseScenario(page, 'worst.lev');
  await press(page, 'enter');
  await waitForState(page, State.playing);

  return page;
}

// Plays for SECONDS at a CPU `slowdown`: the ticks run, their durations, and the main thread's
// whole busy time (every task, the browser's included) per tick.
async function measure(page, slowdown) {
  const cdp = await page.createCDPSession();
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics
    .find((m) => m.name === 'TaskDuration').value * 1000;
  await page.emulateCPUThrottling(slowdown > 1 ? slowdown : null);
  await page.evaluate(() => window.zop.clearTickDurations());
  const startTicks = await ticks(page);
  const startShown = await page.evaluate(() => window.zop.presented?.() ?? 0);
  const startBusy = await busy();
  const start = Date.now();
  // The sight set off every 6 s and sped up once in flight; on this level the magnets and the
  // edges fire it soon, so seven cartridges last the whole run.
  for (let i = 0; Date.now() - start < SECONDS * 1000; ++i) {
    if (i % 60 === 0) await press(page, 'space');
    else if (i % 60 === 3) await pressKey(page, 'ArrowRight', {keyCode: 39});
    await new Promise((r) => setTimeout(r, 100));
  }
  const elapsed = (Date.now() - start) / 1000;
  const ran = (await ticks(page)) - startTicks;
  const busyPerTick = ((await busy()) - startBusy) / Math.max(1, ran);
  const shown = (await page.evaluate(() => window.zop.presented?.() ?? NaN)) - startShown;
  const durations = await page.evaluate(() => window.zop.tickDurations());
  const state = await page.evaluate(() => window.zop.state());
  await page.emulateCPUThrottling(null);
  await cdp.detach();
  const sorted = [...durations].sort((a, b) => a - b);
  return {elapsed, ran, rate: ran / elapsed, state, busyPerTick, sorted, shown,
          median: percentile(sorted, 0.5), p99: percentile(sorted, 0.99),
          screen: await page.evaluate(() => window.zop.screenKind?.() ?? '2d')};
}

function desktopFigures() {
  if (!existsSync(DESKTOP)) return null;
  const out = execFileSync(resolve(DESKTOP), [
    '--benchmark_filter=WorstPlayingFrame|MenuFrame|CopyFrame', '--benchmark_format=json',
  ], {cwd: resolve(dirname(DESKTOP), '../game'), encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore']});
  const figures = {};
  for (const b of JSON.parse(out).benchmarks) figures[b.name] = b.real_time / 1000;  // ms
  return figures;
}

const session = await startSession('ru', {gpu: !args.includes('--no-gpu')});
try {
  const download = await downloadSize(session);
  // Each run plays a game of its own (a run spends most of the cartridges).
  const runs = [], errors = [];
  for (const slowdown of SLOWDOWN > 1 ? [1, SLOWDOWN] : [1]) {
    const page = await playCostliestLevel(await openGame(session, '?seed=3'));
    runs.push(await measure(page, slowdown));
    errors.push(...page.errors);
    await page.close();
  }
  const verdict = (ok) => (ok ? 'within target' : 'MISSED');
  const desktop = desktopFigures();

  for (const run of runs) {
    const slowed = run === runs[runs.length - 1];
    const target = (figure, limit, unit) => (run === runs[0] ? `  (target ${limit}${unit})  ${verdict(figure <= limit)}` : '');
    console.log(`Costliest level, ${run.elapsed.toFixed(1)} s in headless Chromium, ` +
                `${run === runs[0] ? 'CPU at full speed' : `CPU slowed down ${SLOWDOWN} times`}, ` +
                `the frame through ${run.screen}` +
                `${run.state === State.playing ? '' : ` (the game left play: state ${run.state})`}`);
    console.log(`  ticks a second      ${run.rate.toFixed(2)}` +
                (slowed ? `  (target 40)  ${verdict(run.rate >= TARGETS.ticksPerSecond)}` : ''));
    console.log(`  per tick, median    ${run.median.toFixed(3)} ms${target(run.median, TARGETS.medianMs, ' ms')}`);
    console.log(`  per tick, 99th pct  ${run.p99.toFixed(3)} ms${target(run.p99, TARGETS.p99Ms, ' ms')}`);
    console.log(`  per tick, slowest   ${run.sorted[run.sorted.length - 1].toFixed(3)} ms over ${run.sorted.length} ticks`);
    console.log(`  main thread busy    ${run.busyPerTick.toFixed(3)} ms a tick, every task of the page counted`);
    console.log(`  frames shown        ${run.shown} for ${run.ran} ticks (an unchanged frame is not shown again)`);
  }
  console.log(`Download              ${(download.total / 1024 / 1024).toFixed(2)} MiB compressed  (target 3 MiB)  ${verdict(download.total < TARGETS.downloadBytes)}`);
  console.log(`                      ${download.files.join(', ')}`);
  if (desktop) {
    console.log('Desktop, same level drawn natively (zop_frames_bench):');
    for (const [name, ms] of Object.entries(desktop)) console.log(`  ${name.padEnd(22)} ${ms.toFixed(3)} ms`);
  }
  if (errors.length) console.log(`Page errors: ${errors.join('; ')}`);
} finally {
  await session.close();
}
