// One language for the page and the game in it: chosen from the address's ?lang= or else the
// browser's languages, every page line in it, and the program told the same choice.
import assert from 'node:assert/strict';
import {after, before, test} from 'node:test';
import {chooseLanguage, TEXTS} from '../site/page/language.js';
import {openGame, press, startSession} from './browser.mjs';
import {dropFiles} from './scenario.mjs';

test('the language follows ?lang=, else the first browser language the page speaks', () => {
  const cases = [
    // [?lang=, the browser's languages, the language chosen]
    [null, ['ru-RU'], 'ru'],
    [null, ['uk-UA', 'en'], 'ru'],
    [null, ['be'], 'ru'],
    [null, ['en-US', 'ru'], 'en'],
    [null, ['de-DE'], 'en'],
    [null, ['de-DE', 'ru'], 'ru'],
    [null, ['de', 'en-GB', 'ru'], 'en'],
    [null, [], 'en'],
    ['en', ['ru-RU'], 'en'],
    ['RU', ['en-US'], 'ru'],
    ['uk', ['en-US'], 'ru'],
    ['ru_RU.UTF-8', ['en-US'], 'ru'],
    ['pl', ['ru-RU'], 'en'],  // an asked language the page does not speak: English
    ['', ['ru-RU'], 'ru'],    // an empty ?lang= asks for nothing
  ];
  for (const [asked, preferred, expected] of cases) {
    assert.equal(chooseLanguage(asked, preferred), expected, `?lang=${asked} ${preferred}`);
  }
});

test('every page line exists in every language and keeps the names it is given', () => {
  const [first, ...others] = Object.keys(TEXTS);
  const marked = (line) => line.match(/`[^`]*`/g) || [];
  for (const language of others) {
    assert.deepEqual(Object.keys(TEXTS[language]).sort(), Object.keys(TEXTS[first]).sort(), language);
    for (const [key, line] of Object.entries(TEXTS[language])) {
      const source = TEXTS[first][key];
      assert.equal(typeof line, typeof source, `${language}.${key}`);
      if (typeof line === 'function') {
        assert.equal(line.length, source.length, `${language}.${key} takes other arguments`);
      } else {
        assert.deepEqual(marked(line), marked(source), `${language}.${key}: the file names`);
      }
    }
  }
  for (const [language, lines] of Object.entries(TEXTS)) {
    for (const [key, line] of Object.entries(lines)) {
      if (typeof line !== 'function') continue;
      const names = ['NAME-1.lev', 'REASON-2'].slice(0, line.length);
      const shown = line(...names);
      for (const name of names) assert.ok(shown.includes(name), `${language}.${key}: ${shown}`);
    }
  }
});

const CYRILLIC = /[\u0400-\u04ff]/;
// The program's own message for a damaged certificate, which shows the program's language.
const DAMAGED = {ru: 'Файл x.win содержит ошибку', en: 'The file x.win contains an error'};

const CASES = [
  {browser: 'ru', query: '', language: 'ru'},
  {browser: 'en', query: '', language: 'en'},
  // The browser's first language (and so its LANG) is one the game does not speak.
  {browser: 'de-DE,ru', query: '', language: 'ru'},
  {browser: 'ru', query: '?lang=en', language: 'en'},
  {browser: 'en', query: '?lang=uk', language: 'ru'},
];

const sessions = new Map();
before(async () => {
  for (const {browser} of CASES) {
    if (!sessions.has(browser)) sessions.set(browser, await startSession(browser));
  }
});
after(async () => {
  for (const s of sessions.values()) await s.close();
});

// The text of the message the page shows next; the message is then closed.
async function nextMessage(page) {
  await page.waitForSelector('#zop-message[open]');
  const text = await page.$eval('#zop-message-text', (p) => p.textContent);
  await press(page, 'escape');
  await page.waitForSelector('#zop-message:not([open])');
  return text;
}

for (const {browser, query, language} of CASES) {
  test(`a browser in ${browser} opening ${query || 'the page'}: page and game in ${language}`, async () => {
    const page = await openGame(sessions.get(browser), query);
    const t = TEXTS[language];
    const shown = await page.evaluate(() => ({
      lang: document.documentElement.lang,
      description: document.querySelector('meta[name="description"]').content,
      label: document.getElementById('zop-canvas').getAttribute('aria-label'),
      help: document.getElementById('zop-help').textContent,
      code: [...document.querySelectorAll('#zop-help code')].map((c) => c.textContent),
      button: document.querySelector('#zop-message button').textContent,
      chosen: window.zop.language(),
    }));
    assert.deepEqual(shown, {
      lang: language, description: t.description, label: t.canvasLabel,
      help: t.help.replaceAll('`', ''), code: ['.lev', '.win'], button: t.ok, chosen: language,
    });
    const all = `${shown.description} ${shown.label} ${shown.help}`;
    assert.equal(CYRILLIC.test(all), language === 'ru', all);

    // A line of the page's own, and one of the program's.
    await dropFiles(page, [{name: 'notes.txt', bytes: Buffer.from('x')}]);
    assert.equal(await nextMessage(page), t.notAccepted('notes.txt'));
    await dropFiles(page, [{name: 'x.win', bytes: Buffer.from('damaged')}]);
    assert.equal(await nextMessage(page), DAMAGED[language]);
    assert.deepEqual(page.errors, []);
    await page.close();
  });
}
