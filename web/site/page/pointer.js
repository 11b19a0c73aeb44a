// The pointer on the field, mouse and finger alike: a press on the field is a click (the menu,
// the end screens), and while it is held its moves and then its release follow (the level
// editor's drags). The pointer is captured, so a drag that leaves the field still ends; one
// pointer at a time, so a second finger does nothing. A finger's press sends no mouse click
// after it.
const DOWN = 0, MOVE = 1, UP = 2;  // the program's pointer actions

export function createPointer({canvas, game, view, onInput}) {
  let held = null;  // the id of the pointer pressed on the field

  function send(action, e) {
    const m = game.module && game.app ? game.module : null;
    if (!m) return;
    const r = canvas.getBoundingClientRect();
    m._zop_pointer(game.app, action, e.clientX - r.left, e.clientY - r.top, r.width, r.height);
  }

  canvas.addEventListener('pointerdown', (e) => {
    if (held !== null) return;
    if (e.pointerType !== 'mouse') {
      e.preventDefault();
      view.pointAt(e.clientX, e.clientY);  // the menu's pointer follows a finger too
    }
    held = e.pointerId;
    canvas.setPointerCapture?.(e.pointerId);
    send(DOWN, e);
    onInput(e);
  });
  canvas.addEventListener('pointermove', (e) => {
    if (e.pointerId !== held) return;
    if (e.pointerType !== 'mouse') view.pointAt(e.clientX, e.clientY);
    send(MOVE, e);
  });
  const release = (e) => {
    if (e.pointerId !== held) return;
    held = null;
    send(UP, e);
    onInput(e);
  };
  for (const type of ['pointerup', 'pointercancel', 'lostpointercapture']) canvas.addEventListener(type, release);
}
