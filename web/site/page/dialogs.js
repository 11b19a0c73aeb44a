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

  // A picture at its own size in its part's corner, or shrunk to fit when it is larger.
  function pictureElement(part, picture) {
    const c = document.createElement('canvas');
    c.setAttribute('aria-hidden', 'true');
    if (!picture) return c;
    c.width = picture.w;
    c.height = picture.h;
    c.getContext('2d').putImageData(new ImageData(picture.rgba, picture.w, picture.h), 0, 0);
    const scale = Math.min(1, part.w / picture.w, part.h / picture.h);
    const w = Math.max(1, Math.floor(picture.w * scale)), h = Math.max(1, Math.floor(picture.h * scale));
    Object.assign(c.style, {width: `${w}px`, height: `${h}px`});
    if (scale < 1) {
      c.style.left = `${part.x + (part.w - w) / 2}px`;
      c.style.top = `${part.y + (part.h - h) / 2}px`;
    }
    return c;
  }

  // A label grows with its text from its left edge (or its right one); a wrapped label keeps to
  // its box. A link opens in a new tab (an e-mail address in the mail program).
  function labelElement(part, width) {
    const e = document.createElement(part.href ? 'a' : 'p');
    e.className = part.wrap ? 'label wrap' : 'label';
    e.textContent = part.text;
    Object.assign(e.style, {color: part.colour, fontSize: `${part.size}px`,
                            fontWeight: part.bold ? 'bold' : 'normal'});
    if (part.wrap) Object.assign(e.style, {width: `${part.w}px`, height: `${part.h}px`});
    if (part.align === 'right' && !part.wrap) {
      e.style.right = `${width - part.x - part.w}px`;
    } else {
      e.style.left = `${part.x}px`;
    }
    e.style.top = `${part.y}px`;
    if (part.href) {
      e.href = part.href;
      if (!part.href.startsWith('mailto:')) {
        e.target = '_blank';
        e.rel = 'noopener noreferrer';
      }
      e.style.setProperty('--hot', part.hot);
      e.addEventListener('mouseenter', () => e.classList.add('hot'));
    }
    return e;
  }

  function boxElement(part, face) {
    const e = document.createElement(part.kind === 'button' ? 'button' : 'div');
    Object.assign(e.style, {left: `${part.x}px`, top: `${part.y}px`, width: `${part.w}px`,
                            height: `${part.h}px`});
    if (part.kind === 'button') {
      e.value = 'ok';
      e.textContent = part.text;
      e.style.fontSize = `${part.size}px`;
    } else {
      e.className = part.kind;
    }
    // A link stays lit until the pointer comes back over a panel.
    if (part.kind === 'panel') {
      e.addEventListener('mouseover', (ev) => {
        if (ev.target === e) face.querySelectorAll('a.hot').forEach((a) => a.classList.remove('hot'));
      });
    }
    return e;
  }

  // The about box from the program's layout: panels, bevels, pictures, labels, links, button.
  function about(layout, logo, portrait, id) {
    const face = aboutBox.querySelector('.about-face');
    show(aboutBox, id, () => {
      face.replaceChildren();
      Object.assign(face.style, {width: `${layout.width}px`, height: `${layout.height}px`});
      aboutBox.setAttribute('aria-label', layout.caption);
      for (const part of layout.parts) {
        if (part.kind === 'picture') {
          const e = pictureElement(part, part.name === 'logo' ? logo : portrait);
          if (!e.style.left) Object.assign(e.style, {left: `${part.x}px`, top: `${part.y}px`});
          face.append(e);
        } else if (part.kind === 'label') {
          face.append(labelElement(part, layout.width));
        } else {
          face.append(boxElement(part, face));
        }
      }
    }, () => {
      // A wrapped label takes the largest size, down to the box's text size, that fits it.
      const textSize = layout.parts.find((p) => p.kind === 'button').size;
      for (const e of face.querySelectorAll('.label.wrap')) {
        let size = parseInt(e.style.fontSize, 10);
        while (size > textSize && e.scrollHeight > e.clientHeight) e.style.fontSize = `${--size}px`;
      }
    });
  }

  function openUrl(url) {
    window.open(url, '_blank', 'noopener,noreferrer');
  }

  return {message, about, openUrl, isOpen};
}
