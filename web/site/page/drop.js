// Files dropped on the page or opened with its file chooser: a certificate shows its seven
// lines, as the desktop's `win` mode does; a scenario joins the menu's scenarios and is kept.
import {GAME_DIR} from './store.js';

const SHIPPED = new Set(['main.lev', 'training.lev']);
const MAX_SCENARIO_BYTES = 4 << 20;
const CERTIFICATE_LIMIT = 100;
// A scenario's header: the level count in a block of 256 bytes, then 128 offsets of the levels'
// texts from the end of the header.
const HEADER_SIZE = 768, COUNT_BLOCK = 256, MAX_LEVELS = 128;

// A dropped scenario keeps its own name if that is a plain file name ending in ".lev" and not
// one of the shipped scenarios.
export function scenarioName(name) {
  if (!/^[^/\\:*?"<>|\x00-\x1f]{1,96}\.lev$/i.test(name) || name.startsWith('.')) return null;
  return SHIPPED.has(name.toLowerCase()) ? null : name;
}

// Whether the bytes can be a scenario: a level count of at most 128 and every level's text
// starting within the file.
export function looksLikeScenario(bytes) {
  if (bytes.length < HEADER_SIZE) return false;
  const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
  const count = view.getInt32(0, true);
  if (count < 0 || count > MAX_LEVELS) return false;
  const texts = bytes.length - HEADER_SIZE;
  for (let k = 0; k < count; ++k) {
    const offset = view.getInt32(COUNT_BLOCK + 4 * k, true);
    if (offset < 0 || offset > texts) return false;
  }
  return true;
}

export function acceptFiles(stage, game, message, fileChanged, texts) {
  const m = () => game.module;

  // The game's own message for a damaged file, in its language, naming the file.
  function damaged(name) {
    m().ccall('zop_file_damaged', null, ['number', 'string'], [game.app, name]);
  }

  async function taken(file) {
    const lower = file.name.toLowerCase();
    if (lower.endsWith('.win')) {
      // One byte past the limit is enough to tell that a file is too long.
      const bytes = new Uint8Array(await file.slice(0, CERTIFICATE_LIMIT + 1).arrayBuffer());
      m().FS.writeFile('/tmp/dropped.win', bytes);
      m().ccall('zop_show_certificate', null, ['number', 'string', 'string'],
                [game.app, '/tmp/dropped.win', file.name]);
    } else if (lower.endsWith('.lev')) {
      const name = scenarioName(file.name);
      if (!name) {
        message(texts.badScenarioName(file.name));
      } else if (file.size > MAX_SCENARIO_BYTES) {
        message(texts.scenarioTooLarge(file.name));
      } else {
        const bytes = new Uint8Array(await file.arrayBuffer());
        if (!looksLikeScenario(bytes)) {
          damaged(file.name);
          return;
        }
        m().FS.writeFile(`${GAME_DIR}/${name}`, bytes);
        fileChanged(name);
        message(texts.scenarioAdded(name));
      }
    } else {
      message(texts.notAccepted(file.name));
    }
  }

  function take(files) {
    if (!game.app || game.closed) return;
    for (const file of files) {
      taken(file).catch((error) => message(texts.notRead(file.name, error.message)));
    }
  }

  window.addEventListener('dragover', (e) => {
    e.preventDefault();
    stage.classList.add('dropping');
  });
  window.addEventListener('dragleave', () => stage.classList.remove('dropping'));
  window.addEventListener('drop', (e) => {
    e.preventDefault();
    stage.classList.remove('dropping');
    take(e.dataTransfer.files);
  });

  // The file chooser, for screens where nothing can be dropped (phones, tablets).
  const chooser = document.createElement('input');
  Object.assign(chooser, {type: 'file', accept: '.lev,.win', multiple: true, hidden: true});
  chooser.id = 'zop-chooser';
  chooser.addEventListener('change', () => {
    take([...chooser.files]);
    chooser.value = '';
  });
  document.body.append(chooser);
  return {choose: () => chooser.click()};
}
