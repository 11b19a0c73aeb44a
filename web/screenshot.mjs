// A screenshot of the built page in headless Chromium, as a player sees it at the menu:
//   node web/screenshot.mjs [OUT.png] [WIDTHxHEIGHT] [BROWSER-LANGUAGE]
import {openGame, startSession} from './tests/browser.mjs';

const out = process.argv[2] || 'build-web/screenshot.png';
const [width, height] = (process.argv[3] || '1000x720').split('x').map(Number);
const session = await startSession(process.argv[4] || 'ru');
try {
  const page = await openGame(session);
  await page.setViewport({width, height});
  // The pointer over the first item, as a player about to start.
  const r = await page.$eval('#zop-canvas', (c) => c.getBoundingClientRect().toJSON());
  await page.mouse.move(r.left + r.width * 0.45, r.top + r.height * 0.4);
  await new Promise((done) => setTimeout(done, 500));
  await page.screenshot({path: out});
  if (page.errors.length) console.log(`Page errors: ${page.errors.join('; ')}`);
  console.log(`Wrote ${out}`);
} finally {
  await session.close();
}
