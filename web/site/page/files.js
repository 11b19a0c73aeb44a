// The player's files under the field: each records table, certificate, added scenario and level
// file of the editor can be downloaded, a scenario or a level file removed again, and a file opened with the file chooser. Where
// the field fills a touch screen (nothing scrolls), a "files" button opens them over the field on
// the menu.
const SHIPPED = /^(main|training)\.lev$/i;
const MENU = 2;

export function showFiles(box, game, store, choose, texts) {
  function download(name) {
    const bytes = game.module.FS.readFile(`/zop/${name}`);
    const url = URL.createObjectURL(new Blob([bytes], {type: 'application/octet-stream'}));
    const a = Object.assign(document.createElement('a'), {href: url, download: name});
    document.body.append(a);
    a.click();
    a.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  }

  function button(text, label, act) {
    const b = Object.assign(document.createElement('button'), {type: 'button', textContent: text});
    b.setAttribute('aria-label', label);
    b.addEventListener('click', act);
    return b;
  }

  function fileLine(name) {
    const li = document.createElement('li');
    const code = Object.assign(document.createElement('code'), {textContent: name});
    li.append(code, ' ', button(texts.download, texts.downloadFile(name), () => download(name)));
    if (/\.(lev|txt)$/i.test(name)) {
      li.append(' ', button(texts.remove, texts.removeFile(name), () => {
        store.remove(name);
        box.querySelector('button')?.focus();
      }));
    }
    return li;
  }

  function render() {
    const names = store.list().filter((n) => !SHIPPED.test(n));
    const open = button(texts.openFile, texts.openFile, choose);
    open.className = 'open';
    const list = document.createElement('ul');
    list.append(...names.map(fileLine));
    const heading = Object.assign(document.createElement('h2'), {textContent: texts.yourFiles});
    const toggle = button(texts.yourFiles, texts.yourFiles, () => {
      box.classList.toggle('open');
      toggle.setAttribute('aria-expanded', String(box.classList.contains('open')));
    });
    toggle.className = 'toggle';
    toggle.setAttribute('aria-expanded', String(box.classList.contains('open')));
    box.replaceChildren(toggle, heading, open, ...(names.length ? [list] : []));
  }

  // Over the field the files are offered on the menu only.
  function stateChanged(state) {
    box.classList.toggle('on-menu', state === MENU);
    if (state !== MENU) box.classList.remove('open');
  }

  store.onChange(render);
  return {render, stateChanged};
}
