// The one language of the page and of the game in it, and every line the page itself shows.
// The page chooses; the program is told the choice (ZOP_LANG) before it starts, so the two
// always speak the same language.

// Russian is the game's own language; readers of these languages read it more easily than
// English. Every other language gets English.
const RUSSIAN_READERS = new Set(['ru', 'uk', 'be']);
export const FALLBACK = 'en';

// `text` marks a file name, shown as code. A function builds a line around the names it is given.
export const TEXTS = {
  ru: {
    description: 'Zop: тир с летающим прицелом',
    canvasLabel: 'Игровое поле Zop',
    help: 'Стрелки — скорость прицела, пробел — выстрел, F11 — во весь экран. Перетащите на ' +
          'страницу файл `.lev`, чтобы добавить сценарий, или `.win`, чтобы посмотреть сертификат.',
    touchPad: 'Стрелки: скорость прицела',
    touchUp: 'Вверх',
    touchDown: 'Вниз',
    touchLeft: 'Влево',
    touchRight: 'Вправо',
    touchFire: 'Огонь (пробел)',
    touchFireShort: 'Огонь',
    touchChoose: 'Выбрать пункт меню (пробел)',
    touchChooseShort: 'Выбрать',
    touchBack: 'Назад (Esc)',
    touchBackShort: 'Назад',
    touchName: 'Ваше имя',
    touchText: 'Текст',
    touchDone: 'Готово',
    ok: 'OK',
    closed: 'Игра закрыта.',
    again: 'Играть снова',
    downloading: 'Загрузка игры…',
    starting: 'Подготовка графики…',
    notDownloaded: (name) => `Не удалось загрузить файл игры «${name}». Проверьте соединение и обновите страницу.`,
    failed: 'Игру не удалось запустить. Обновите страницу, чтобы попробовать снова.',
    reload: 'Обновить страницу',
    yourFiles: 'Ваши файлы',
    openFile: 'Открыть сценарий или сертификат…',
    download: 'Скачать',
    downloadFile: (name) => `Скачать ${name}`,
    remove: 'Удалить',
    removeFile: (name) => `Удалить сценарий ${name}`,
    noStorage: 'Рекорды и сертификаты не сохранятся: хранилище этого браузера недоступно.',
    notStored: 'Не удалось сохранить рекорды и сертификаты в этом браузере.',
    badScenarioName: (name) => `Сценарий «${name}» нельзя добавить: выберите другое имя файла.`,
    scenarioTooLarge: (name) => `Файл «${name}» слишком велик для сценария.`,
    scenarioAdded: (name) => `Сценарий «${name}» добавлен: выберите его в меню, пункт «Сценарий:».`,
    notAccepted: (name) => `Страница принимает сценарии (.lev) и сертификаты (.win), а не «${name}».`,
    notRead: (name, error) => `Файл «${name}» не прочитан: ${error}`,
  },
  en: {
    description: 'Zop: a shooting gallery with a flying sight',
    canvasLabel: 'The Zop playing field',
    help: 'Arrows change the sight\'s speed, Space fires, F11 is fullscreen. Drop a `.lev` file ' +
          'on the page to add a scenario, or a `.win` file to see a certificate.',
    touchPad: 'Arrows: the sight\'s speed',
    touchUp: 'Up',
    touchDown: 'Down',
    touchLeft: 'Left',
    touchRight: 'Right',
    touchFire: 'Fire (Space)',
    touchFireShort: 'Fire',
    touchChoose: 'Choose the menu item (Space)',
    touchChooseShort: 'Choose',
    touchBack: 'Back (Esc)',
    touchBackShort: 'Back',
    touchName: 'Your name',
    touchText: 'Text',
    touchDone: 'Done',
    ok: 'OK',
    closed: 'The game is closed.',
    again: 'Play again',
    downloading: 'Downloading the game…',
    starting: 'Preparing the graphics…',
    notDownloaded: (name) => `The game's file “${name}” could not be downloaded. Check the connection and reload the page.`,
    failed: 'The game could not start. Reload the page to try again.',
    reload: 'Reload the page',
    yourFiles: 'Your files',
    openFile: 'Open a scenario or certificate…',
    download: 'Download',
    downloadFile: (name) => `Download ${name}`,
    remove: 'Remove',
    removeFile: (name) => `Remove the scenario ${name}`,
    noStorage: 'Records and certificates will not be kept: this browser\'s storage is unavailable.',
    notStored: 'Records and certificates could not be stored in this browser.',
    badScenarioName: (name) => `The scenario “${name}” cannot be added: choose another file name.`,
    scenarioTooLarge: (name) => `The file “${name}” is too large for a scenario.`,
    scenarioAdded: (name) => `The scenario “${name}” is added: choose it in the menu, item “Scenario:”.`,
    notAccepted: (name) => `The page takes scenarios (.lev) and certificates (.win), not “${name}”.`,
    notRead: (name, error) => `The file “${name}” could not be read: ${error}`,
  },
};

// The language a name such as "en-GB" decides, or null for a language the page does not speak.
function decide(name) {
  const language = String(name).toLowerCase().split(/[-_.@]/)[0];
  if (RUSSIAN_READERS.has(language)) return 'ru';
  return Object.hasOwn(TEXTS, language) ? language : null;
}

// `asked` is the address's ?lang= (null or empty when not given), `preferred` the browser's
// languages, most wanted first. The first name that decides wins.
export function chooseLanguage(asked, preferred) {
  for (const name of asked ? [asked] : preferred) {
    const language = decide(name);
    if (language) return language;
  }
  return FALLBACK;
}

// The language this page speaks, by its address and its browser.
export function pageLanguage() {
  const preferred = navigator.languages?.length ? navigator.languages : [navigator.language || ''];
  return chooseLanguage(new URLSearchParams(location.search).get('lang'), preferred);
}

// A line with `marked` names: plain text and <code> elements, never markup from the table.
function fillMarked(element, line) {
  element.replaceChildren(...line.split('`').map((part, i) => {
    if (i % 2 === 0) return document.createTextNode(part);
    const code = document.createElement('code');
    code.textContent = part;
    return code;
  }));
}

// The page's own lines in `language`, before the game starts.
export function showPageTexts(language) {
  const t = TEXTS[language];
  document.documentElement.lang = language;
  document.querySelector('meta[name="description"]').content = t.description;
  document.getElementById('zop-canvas').setAttribute('aria-label', t.canvasLabel);
  document.getElementById('zop-status').textContent = t.downloading;
  fillMarked(document.getElementById('zop-help'), t.help);
  document.querySelector('#zop-message button').textContent = t.ok;
  return t;
}
