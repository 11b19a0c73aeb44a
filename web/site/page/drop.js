// Files dropped on the page: a certificate shows its seven lines, as the desktop's `win` mode
// does; a scenario joins the menu's scenarios and is kept.
import {GAME_DIR} from './store.js';

const SHIPPED = new Set(['main.lev', 'training.lev']);
const MAX_SCENARIO_BYTES = 4 << 20;
const CERTIFICATE_LIMIT = 100;

// A dropped scenario keeps its own name if that is a plain file name ending in ".lev" and not
// one of the shipped scenarios.
export function scenarioName(name) {
  if (!/^[^/\\:*?"<>|\x00-\x1f]{1,96}\.lev$/i.test(name) || name.startsWith('.')) return null;
  return SHIPPED.has(name.toLowerCase()) ? null : name;
}

export function acceptDrops(stage, game, message, fileChanged, texts) {
  async function dropped(file) {
    const m = game.module;
    const lower = file.name.toLowerCase();
    if (lower.endsWith('.win')) {
      // One byte past the limit is enough to tell that a file is too long.
      const bytes = new Uint8Array(await file.slice(0, CERTIFICATE_LIMIT + 1).arrayBuffer());
      m.FS.writeFile('/tmp/dropped.win', bytes);
      m.ccall('zop_show_certificate', null, ['number', 'string', 'string'],
              [game.app, '/tmp/dropped.win', file.name]);
    } else if (lower.endsWith('.lev')) {
      const name = scenarioName(file.name);
      if (!name) {
        message(texts.badScenarioName(file.name));
      } else if (file.size > MAX_SCENARIO_BYTES) {
        message(texts.scenarioTooLarge(file.name));
      } else {
        m.FS.writeFile(`${GAME_DIR}/${name}`, new Uint8Array(await file.arrayBuffer()));
        fileChanged(name);
        message(texts.scenarioAdded(name));
      }
    } else {
      message(texts.notAccepted(file.name));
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
    if (!game.app || game.closed) return;
    for (const file of e.dataTransfer.files) {
      dropped(file).catch((error) => message(texts.notRead(file.name, error.message)));
    }
  });
}
