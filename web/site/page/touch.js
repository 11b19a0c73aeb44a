// The game played by touch: a four-way pad for one thumb (held, it repeats as a held key does),
// a fire button for the other, a back button for Esc (taps and drags on the field are the
// pointer's: page/pointer.js), and the phone's own keyboard for the name in the records table
// and for the level editor's texts. In the editor only the back button stays: a finger edits
// on the field. The controls show on touch screens and after any touch, and step aside once a
// keyboard is used.
const MENU = 2, NAME_ENTRY = 9, EDITOR = 12;  // the game's states: menu, name typed, editor
const NAME_LENGTH = 10;      // the records table's name, in characters
// A held key's repeat, as a desktop keyboard gives it by default.
const REPEAT_DELAY_MS = 500, REPEAT_EVERY_MS = 33;
// The pad's middle, as a share of its half-width, where a thumb means no direction.
const DEAD_CENTRE = 0.25;

const ARROWS = {up: 'ArrowUp', down: 'ArrowDown', left: 'ArrowLeft', right: 'ArrowRight'};
const PAD_TEXTS = {up: 'touchUp', down: 'touchDown', left: 'touchLeft', right: 'touchRight'};

export function createTouch({controls, canvas, game, view, texts}) {
  const root = document.documentElement;
  const pad = controls.querySelector('#zop-pad');
  const fire = controls.querySelector('#zop-fire');
  const back = controls.querySelector('#zop-back');
  const nameForm = controls.querySelector('#zop-name');
  const nameField = controls.querySelector('#zop-name-field');

  const module = () => (game.module && game.app ? game.module : null);
  function key(name, code = name, repeat = false) {
    const m = module();
    if (!m) return;
    m.ccall('zop_key_down', null, ['number', 'string', 'string', 'number'], [game.app, name, code, repeat ? 1 : 0]);
    afterInput();
  }
  const state = () => (module() ? game.module._zop_game_state(game.app) : -1);
  const playerName = () => game.module.UTF8ToString(game.module._zop_player_name(game.app));
  // A coarse pointer is a touch screen's from the start: the page's rules read it as a class.
  const coarse = matchMedia('(pointer: coarse)');
  root.classList.toggle('coarse', coarse.matches);
  coarse.addEventListener('change', () => root.classList.toggle('coarse', coarse.matches));
  const touching = () => root.classList.contains('touch') ||
    (matchMedia('(pointer: coarse)').matches && !root.classList.contains('keys'));

  // ---- Held keys: pressed at once, then repeated while held.
  function holdKey(name) {
    key(name);
    let timer = setTimeout(function again() {
      key(name, name, true);
      timer = setTimeout(again, REPEAT_EVERY_MS);
    }, REPEAT_DELAY_MS);
    return () => clearTimeout(timer);
  }

  // ---- The pad: one finger, captured, slides from one direction to another.
  function directionAt(e) {
    const r = pad.getBoundingClientRect();
    const dx = (e.clientX - r.left) / r.width * 2 - 1, dy = (e.clientY - r.top) / r.height * 2 - 1;
    if (Math.hypot(dx, dy) < DEAD_CENTRE) return null;
    if (Math.abs(dx) > Math.abs(dy)) return dx > 0 ? 'right' : 'left';
    return dy > 0 ? 'down' : 'up';
  }
  let padPointer = null, padDirection = null, releasePad = null;
  function steer(direction) {
    if (direction === padDirection) return;
    releasePad?.();
    releasePad = null;
    pad.querySelector('.held')?.classList.remove('held');
    padDirection = direction;
    if (!direction) return;
    pad.querySelector(`[data-key="${direction}"]`).classList.add('held');
    releasePad = holdKey(ARROWS[direction]);
  }
  pad.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    padPointer = e.pointerId;
    pad.setPointerCapture?.(e.pointerId);
    steer(directionAt(e));
  });
  pad.addEventListener('pointermove', (e) => { if (e.pointerId === padPointer) steer(directionAt(e)); });
  const padUp = (e) => {
    if (e.pointerId !== padPointer) return;
    padPointer = null;
    steer(null);
  };
  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) pad.addEventListener(type, padUp);
  // A page that goes away lets go of the pad: no key repeats into a paused game.
  const letGo = () => {
    padPointer = null;
    steer(null);
  };
  window.addEventListener('blur', letGo);
  document.addEventListener('visibilitychange', () => { if (document.hidden) letGo(); });
  // Buttons work from a keyboard or a screen reader as well: one press each.
  pad.addEventListener('click', (e) => {
    const part = e.target.closest('[data-key]');
    if (e.detail === 0 && part) key(ARROWS[part.dataset.key]);
  });

  // ---- Fire and back: one press per touch, each finger its own.
  function button(element, name, code) {
    element.addEventListener('pointerdown', (e) => {
      e.preventDefault();
      element.setPointerCapture?.(e.pointerId);
      element.classList.add('held');
      key(name, code);
    });
    for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) {
      element.addEventListener(type, () => element.classList.remove('held'));
    }
    element.addEventListener('click', (e) => { if (e.detail === 0) key(name, code); });
  }
  button(fire, ' ', 'Space');
  button(back, 'Escape', 'Escape');

  // ---- The name: the phone's keyboard types into a text field; the game's name follows it.
  // The field shows what the game holds (a letter the game's font lacks is not taken).
  let composing = false;
  const send = (k, code) => game.module.ccall('zop_key_down', null, ['number', 'string', 'string', 'number'], [game.app, k, code, 0]);
  function typeName() {
    const want = [...nameField.value], have = [...playerName()];
    let same = 0;
    while (same < want.length && same < have.length && want[same] === have[same]) ++same;
    for (let i = have.length; i > same; --i) send('Backspace', 'Backspace');
    for (const ch of want.slice(same)) send(ch, '');
    const now = playerName();
    if (!composing && nameField.value !== now) nameField.value = now;
  }
  // The editor's text is its own: the field starts empty, and each change of the field's text
  // goes to the game as the keys that make it (Backspace for what was taken away).
  let typed = '';
  function typeEditorText() {
    const want = [...nameField.value], have = [...typed];
    let same = 0;
    while (same < want.length && same < have.length && want[same] === have[same]) ++same;
    for (let i = have.length; i > same; --i) send('Backspace', 'Backspace');
    for (const ch of want.slice(same)) send(ch, '');
    typed = nameField.value;
  }
  function typeText() {
    if (texting === 'name' && state() === NAME_ENTRY) typeName();
    if (texting === 'editor' && editorTakesText()) typeEditorText();
  }
  nameField.addEventListener('compositionstart', () => { composing = true; });
  nameField.addEventListener('compositionend', () => { composing = false; typeText(); });
  nameField.addEventListener('input', () => { if (!composing) typeText(); });
  nameForm.addEventListener('submit', (e) => {
    e.preventDefault();
    if ((texting === 'name' && state() === NAME_ENTRY) || (texting === 'editor' && editorTakesText())) {
      typeText();
      key('Enter', 'Enter');
    }
  });
  const editorTakesText = () => Boolean(module()?._zop_editor_takes_text(game.app));

  // What the text field types: 'name', 'editor' or nothing (null).
  let texting = null;
  function showTextEntry(kind) {
    if (kind === texting) return;
    texting = kind;
    nameForm.hidden = !kind;
    if (kind) {
      typed = '';
      nameField.maxLength = kind === 'name' ? NAME_LENGTH : 255;
      const label = kind === 'name' ? texts.touchName : texts.touchText;
      nameField.setAttribute('aria-label', label);
      nameField.placeholder = label;
      nameField.value = kind === 'name' ? playerName() : '';
      nameField.focus({preventScroll: true});
      nameField.select();
    } else if (document.activeElement === nameField) {
      nameField.blur();
      canvas.focus({preventScroll: true});
    }
  }
  // Called at once after every touch (so the keyboard opens within the tap that asked for it)
  // and when the game's state changes on its own.
  function afterInput() {
    const now = state();
    const kind = now === NAME_ENTRY ? 'name' : now === EDITOR && editorTakesText() ? 'editor' : null;
    showTextEntry(touching() ? kind : null);
    // In the editor a finger edits on the field: pad and fire step aside, back stays.
    root.classList.toggle('editing', now === EDITOR);
    // The help screen shows the touch controls instead of keys while they are on screen.
    const m = module();
    if (m && m._zop_set_touch) m._zop_set_touch(game.app, touching() ? 1 : 0);
    // On the menu the fire button chooses the item, as Space does there.
    const choosing = now === MENU;
    if (choosing !== fireChooses) {
      fireChooses = choosing;
      label(fire, choosing ? texts.touchChoose : texts.touchFire);
      fire.querySelector('span').textContent = choosing ? texts.touchChooseShort : texts.touchFireShort;
    }
  }
  let fireChooses = null;

  // ---- When the controls show. Keys typed into the name field are the phone's keyboard's.
  window.addEventListener('pointerdown', (e) => {
    if (e.pointerType !== 'touch' && e.pointerType !== 'pen') return;
    root.classList.add('touch');
    root.classList.remove('keys');
  }, true);
  // Some phones open their keyboard only for a focus given when a finger lifts.
  window.addEventListener('pointerup', () => {
    if (texting && document.activeElement !== nameField) nameField.focus({preventScroll: true});
  }, true);
  window.addEventListener('keydown', (e) => {
    if (e.target === nameField) {
      // The field takes the keys; the game gets what the field's text becomes.
      e.stopImmediatePropagation();
      if (e.key === 'Enter' && !e.isComposing) {
        e.preventDefault();
        nameForm.requestSubmit();
      } else if (texting === 'editor' && !e.isComposing &&
                 (e.key === 'Escape' || (e.key === 'Backspace' && nameField.value === ''))) {
        // Esc leaves the editor's typing; Backspace in the empty field takes away the text
        // the game held before the field opened.
        e.preventDefault();
        key(e.key, e.key);
      }
      return;
    }
    if (e.isTrusted && !['Shift', 'Control', 'Alt', 'Meta'].includes(e.key)) {
      root.classList.add('keys');
      root.classList.remove('touch');
      showTextEntry(null);
    }
  }, true);
  // No long-press menu, no selection, no double-tap zoom over the game.
  canvas.parentElement.addEventListener('contextmenu', (e) => e.preventDefault());  // the stage

  // Texts in the page's language.
  const label = (element, text) => {
    element.setAttribute('aria-label', text);
    element.title = text;
  };
  for (const part of pad.querySelectorAll('[data-key]')) label(part, texts[PAD_TEXTS[part.dataset.key]]);
  pad.setAttribute('aria-label', texts.touchPad);
  afterInput();
  label(back, texts.touchBack);
  back.querySelector('span').textContent = texts.touchBackShort;
  nameField.setAttribute('aria-label', texts.touchName);
  nameField.placeholder = texts.touchName;
  nameForm.querySelector('button').textContent = texts.touchDone;

  return {stateChanged: () => afterInput(), afterInput};
}
