// Lighthouse's mobile audit of the built page (a phone, a slow network, a 4x slower CPU) in
// headless Chromium, against the site's own server: the four scores beside their targets and
// every audit that cost points.
//   node bench/web_lighthouse.mjs [--runs N] [--report build-web/lighthouse.html]
// Build the site first (scripts/web --build). Lighthouse comes from bench/lighthouse/package-lock.json
// and is installed there on the first run (it needs npm 10 or later: npm 9 cannot read a lock
// whose packages ask for a "latest" release under an override).
import {spawnSync} from 'node:child_process';
import {existsSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {pathToFileURL} from 'node:url';
import {startSession} from '../web/tests/browser.mjs';

// Lighthouse has a folder of its own, so the tests never install it.
const LIGHTHOUSE_DIR = new URL('./lighthouse/', import.meta.url);
if (!existsSync(new URL('node_modules/lighthouse/package.json', LIGHTHOUSE_DIR))) {
  const ci = spawnSync('npm', ['ci', '--no-audit', '--no-fund'], {cwd: LIGHTHOUSE_DIR, stdio: 'inherit'});
  if (ci.status !== 0) throw new Error('could not install Lighthouse in bench/lighthouse (npm ci)');
}
const fromBench = createRequire(new URL('package.json', LIGHTHOUSE_DIR));
const {default: lighthouse} = await import(pathToFileURL(fromBench.resolve('lighthouse')));

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 ? args[i + 1] : fallback;
};
const RUNS = Number(option('--runs', '3'));
const REPORT = option('--report', null);

const TARGETS = {performance: 90, accessibility: 100, 'best-practices': 100, seo: 100};

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

// The browser composites on a software GPU, as a phone does on its own.
const session = await startSession('ru', {gpu: true});
try {
  const port = Number(new URL(session.browser.wsEndpoint()).port);
  const scores = Object.fromEntries(Object.keys(TARGETS).map((c) => [c, []]));
  const lost = new Map();
  for (let run = 0; run < RUNS; ++run) {
    const result = await lighthouse(session.url, {
      port, output: 'html', logLevel: 'error', onlyCategories: Object.keys(TARGETS),
    });
    const {categories, audits} = result.lhr;
    for (const [name, category] of Object.entries(categories)) {
      scores[name].push(Math.round(category.score * 100));
      for (const ref of category.auditRefs) {
        const audit = audits[ref.id];
        if (ref.weight > 0 && audit.score !== null && audit.score < 1) {
          lost.set(`${name}: ${audit.id}`, `${audit.title}${audit.displayValue ? ` (${audit.displayValue})` : ''}`);
        }
      }
    }
    if (REPORT && run === RUNS - 1) writeFileSync(REPORT, result.report);
  }
  console.log(`Lighthouse ${RUNS > 1 ? `median of ${RUNS} runs` : 'one run'}, mobile, ${session.url}`);
  for (const [name, target] of Object.entries(TARGETS)) {
    const score = median(scores[name]);
    console.log(`  ${name.padEnd(15)} ${String(score).padStart(3)}  (target ${target})  ` +
                `${score >= target ? 'within target' : 'MISSED'}  runs: ${scores[name].join(', ')}`);
  }
  if (lost.size) {
    console.log('Audits that cost points:');
    for (const [id, title] of lost) console.log(`  ${id}: ${title}`);
  }
  if (REPORT) console.log(`Report: ${REPORT}`);
} finally {
  await session.close();
}
