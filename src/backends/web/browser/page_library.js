// What the web backend asks of the page: drawing the frame, the page's font, Web Audio, the
// state of the tab, dialogs, links and fullscreen. The page itself (web/site/page.js) owns the
// elements; these functions only reach them through Module.zopPage.
mergeInto(LibraryManager.library, {
  // The frame as the module keeps it: 0x00RRGGBB words, read in place (no copy here).
  zop_page_present: function (xrgb, width, height) {
    Module.zopPage.present(new Uint8Array(HEAPU8.buffer, xrgb, width * height * 4), width, height);
  },

  zop_page_state: function (state) {
    Module.zopPage.stateChanged(state);
  },

  zop_page_active: function () {
    return Module.zopPage.active() ? 1 : 0;
  },

  zop_page_lost_focus: function () {
    return Module.zopPage.lostFocus() ? 1 : 0;
  },

  zop_page_takes_input: function () {
    return Module.zopPage.takesInput() ? 1 : 0;
  },

  // The pointer in field pixels (it may lie outside the field); 0 while it is unknown.
  zop_page_pointer: function (fieldW, fieldH, x, y) {
    const p = Module.zopPage.pointerInField(fieldW, fieldH);
    if (!p) return 0;
    HEAP32[x >> 2] = p.x;
    HEAP32[y >> 2] = p.y;
    return 1;
  },

  zop_page_fit_canvas: function (fieldW, fieldH) {
    Module.zopPage.fitCanvas(fieldW, fieldH);
  },

  // Measures a text in the page's font; returns the width, the height through `height`.
  zop_page_text_extent: function (utf8, pixelHeight, bold, height) {
    const size = Module.zopPage.textExtent(UTF8ToString(utf8), pixelHeight, bold !== 0);
    HEAP32[height >> 2] = size.height;
    return size.width;
  },

  // Draws a text white on transparent into a width x height alpha map (one byte a pixel).
  zop_page_text_alpha: function (utf8, pixelHeight, bold, alpha, width, height) {
    const a = Module.zopPage.textAlpha(UTF8ToString(utf8), pixelHeight, bold !== 0, width, height);
    HEAPU8.set(a, alpha);
  },

  zop_page_audio_open: function () {
    return Module.zopPage.audioOpen() ? 1 : 0;
  },

  zop_page_audio_add: function (samples, count, rate) {
    return Module.zopPage.audioAdd(new Float32Array(HEAPF32.buffer, samples, count), rate);
  },

  zop_page_audio_play: function (index) {
    Module.zopPage.audioPlay(index);
  },

  zop_page_message: function (utf8, id) {
    Module.zopPage.message(UTF8ToString(utf8), id);
  },

  zop_page_about: function (layout, looks, parts, id) {
    const box = JSON.parse(UTF8ToString(layout));
    const size = box.width * box.height;
    const pictures = [];
    for (let k = 0; k < box.looks; ++k) {
      const at = looks + k * size * 4;
      pictures.push(new ImageData(new Uint8ClampedArray(HEAPU8.slice(at, at + size * 4).buffer),
                                  box.width, box.height));
    }
    Module.zopPage.about(box, pictures, HEAPU8.slice(parts, parts + size), id);
  },

  zop_page_open_url: function (utf8) {
    Module.zopPage.openUrl(UTF8ToString(utf8));
  },

  zop_page_toggle_fullscreen: function () {
    Module.zopPage.toggleFullscreen();
  },

  zop_page_closed: function () {
    Module.zopPage.closed();
  },

  zop_page_file_changed: function (name) {
    Module.zopPage.fileChanged(UTF8ToString(name));
  },

  zop_page_amend: function (name, id) {
    Module.zopPage.amend(UTF8ToString(name), id);
  },

  zop_page_seed: function () {
    return Module.zopPage.seed();
  },

  zop_page_replay: function () {
    return Module.zopPage.replay();
  },

  zop_page_record: function () {
    return Module.zopPage.record() ? 1 : 0;
  },
});
