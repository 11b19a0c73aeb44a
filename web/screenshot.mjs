// A screenshot of the built page in headless Chromium, as a player sees it at the menu:
//   node web/screenshot.mjs [OUT.png] [WIDTHxHEIGHT | DEVICE] [BROWSER-LANGUAGE]
// DEVICE is a name of Puppeteer's KnownDevices ("iPhone 13 landscape"): its screen and touch.
import {openGame, startSession} from './tests/browser.mjs';

const out = process.argv[2] || 'build-web/screenshot.png';
const screen = process.argv[3] || '1000x720';
const [width, height] = screen.split('x').map(Number);
const device = /^\d+x\d+$/.test(screen) ? undefined : screen;
const session = await startSession(process.argv[4] || 'ru');
try {
  const page = await openGame(session, '', {device});
  if (!device) await page.setViewport({width, height});
  // The pointer over the first item, as a player about to start.
  const r = await page.$eval('#zop-canvas', (c) => c.getBoundingClientRect().toJSON());
  await page.mouse.move(r.left + r.width * 0.45, r.top + r.height * 0.4);
  await new Promise((done) => setTimeout(done, 500));
  await page.screenshot({path: out});
  const field = await page.$eval('#zop-canvas', (c) => {
    const r = c.getBoundingClientRect();
    return `${r.width.toFixed(0)} x ${r.height.toFixed(0)} CSS px at (${r.left.toFixed(0)}, ${r.top.toFixed(0)}), ` +
           `${innerWidth} x ${innerHeight} window, ${devicePixelRatio} device px per CSS px`;
  });
  console.log(`Field: ${field}`);
  if (page.errors.length) console.log(`Page errors: ${page.errors.join('; ')}`);
  console.log(`Wrote ${out}`);
} finally {
  await session.close();
}
