// Message boxes and the about box as modal dialogs of the page, one at a time: the keyboard
// works them (Enter or Space on the focused button, Esc closes), and the game hears when the
// player has closed one of its own.
export function createDialogs(canvas, game) {
  const messageBox = document.getElementById('zop-message');
  const aboutBox = document.getElementById('zop-about');
  const waiting = [];        // dialogs behind the one shown
  const answers = new Map(); // box -> the game's number of the dialog it shows (none: the page's)

  const isOpen = () => document.querySelector('dialog[open]') !== null;

  function showNext() {
    if (!isOpen() && waiting.length > 0) waiting.shift()();
  }

  for (const box of [messageBox, aboutBox]) {
    // A held key repeats; only a fresh press acts in a dialog, so the key that opened it (and
    // is still held) cannot close it again at once.
    box.addEventListener('keydown', (e) => {
      if (e.repeat) e.preventDefault();
    }, {capture: true});
    box.addEventListener('close', () => {
      const id = answers.get(box) || 0;
      answers.delete(box);
      canvas.focus();
      if (id && game.module && !game.closed) game.module._zop_dialog_closed(game.app, id);
      showNext();
    });
  }

  // Fills the box, then shows it; `shown` runs once it is on the page and laid out.
  function show(box, id, fill, shown = () => {}) {
    waiting.push(() => {
      fill();
      if (id) answers.set(box, id);
      box.showModal();
      shown();
      box.querySelector('button').focus();
    });
    showNext();
  }

  function message(text, id = 0) {
    show(messageBox, id, () => { document.getElementById('zop-message-text').textContent = text; });
  }

  // A link opens in a new tab (an e-mail address in the mail program). It lies over its text in
  // the picture, which shows it; the element is there for the pointer and the keyboard.
  function linkElement(link) {
    const e = document.createElement('a');
    e.className = 'link';
    e.textContent = link.text;
    e.href = link.href;
    if (!link.href.startsWith('mailto:')) {
      e.target = '_blank';
      e.rel = 'noopener noreferrer';
    }
    Object.assign(e.style, {left: `${link.x}px`, top: `${link.y}px`, width: `${link.w}px`,
                            height: `${link.h}px`});
    return e;
  }

  // The about box: the game's picture of it, in the look of its links, with the page's links
  // and Ok button over it. A link is lit from the moment the pointer comes over it until the
  // pointer comes over a panel, as the game's parts map says.
  function about(box, looks, parts, id) {
    const face = aboutBox.querySelector('.about-face');
    show(aboutBox, id, () => {
      face.replaceChildren();
      Object.assign(face.style, {width: `${box.width}px`, height: `${box.height}px`});
      aboutBox.setAttribute('aria-label', box.caption);
      const picture = document.createElement('canvas');
      picture.setAttribute('aria-hidden', 'true');
      picture.width = box.width;
      picture.height = box.height;
      const context = picture.getContext('2d');
      const lit = {http: false, email: false};
      const draw = () => context.putImageData(looks[(lit.http ? 1 : 0) + (lit.email ? 2 : 0)], 0, 0);
      draw();
      face.addEventListener('mousemove', (ev) => {
        const r = picture.getBoundingClientRect();
        const x = Math.floor(ev.clientX - r.left), y = Math.floor(ev.clientY - r.top);
        if (x < 0 || y < 0 || x >= box.width || y >= box.height) return;
        const part = parts[y * box.width + x];
        const was = lit.http + 2 * lit.email;
        if (part === box.parts.http) lit.http = true;
        if (part === box.parts.email) lit.email = true;
        if (part === box.parts.panel) lit.http = lit.email = false;
        if (lit.http + 2 * lit.email !== was) draw();
      });
      const button = document.createElement('button');
      button.value = 'ok';
      button.textContent = box.button.text;
      Object.assign(button.style, {left: `${box.button.x}px`, top: `${box.button.y}px`,
                                   width: `${box.button.w}px`, height: `${box.button.h}px`,
                                   fontSize: `${box.button.size}px`});
      face.append(picture, ...box.links.map(linkElement), button);
    });
  }

  function openUrl(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  return {message, about, openUrl, isOpen};
}
