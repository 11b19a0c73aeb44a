// Scenario files built by the tests: the game's format (a 256-byte count block, a 512-byte
// table of offsets, then each level's KEY=VALUE lines ended by CR) from plain level texts.
export function scenarioBytes(levels) {
  const texts = levels.map((lines) => Buffer.from(lines.map((l) => `${l}\r`).join(''), 'latin1'));
  const header = Buffer.alloc(768);
  header.writeInt32LE(levels.length, 0);
  let offset = 0;
  texts.forEach((t, i) => {
    header.writeInt32LE(offset, 256 + 4 * i);
    offset += t.length;
  });
  return Buffer.concat([header, ...texts]);
}

// One standing target on the sight's straight flight with both speeds at 1: the sight leaves
// (15, 489) and is over the disc's centre 60 ticks later.
export const FLIGHT_TICKS = 60;
export const ONE_TARGET_LEVEL = [
  'NAME=One',
  'BACKGROUNDINDEX=0',
  'T1_VISIBLE=1',
  'T1_NEEDHIT=1',
  `T1_X=${15 + FLIGHT_TICKS}`,
  `T1_Y=${489 - FLIGHT_TICKS}`,
  'T1_PICTUREINDEX=1',
];

// Drops files on the page as a player drags them from a file manager.
export async function dropFiles(page, files) {
  await page.evaluate((list) => {
    const transfer = new DataTransfer();
    for (const f of list) transfer.items.add(new File([new Uint8Array(f.bytes)], f.name));
    const target = document.getElementById('zop-stage');
    target.dispatchEvent(new DragEvent('dragover', {dataTransfer: transfer, bubbles: true, cancelable: true}));
    target.dispatchEvent(new DragEvent('drop', {dataTransfer: transfer, bubbles: true, cancelable: true}));
  }, files.map((f) => ({name: f.name, bytes: Array.from(f.bytes)})));
}

// The costliest level to draw, as the desktop's frame benchmark builds it: ten targets that
// crumble or fade, ten magnets, night, wind, mirrored keys, magnetic edges, a time limit (long
// enough for a benchmark) and a blurring background.
export function costliestLevel() {
  const lines = ['NAME=Worst', 'ISNIGHT=1', 'ISWIND=1', 'WINDX=3', 'WINDY=-2', 'ISMIRROR=1',
                 'ISTIME=1', 'TIMELIMIT=100000', 'ISMAGNET=1', 'BACKGROUNDTYPE=4'];
  for (let n = 1; n <= 10; ++n) {
    const t = `T${n}_`, m = `M${n}_`;
    lines.push(`${t}VISIBLE=1`, `${t}NEEDHIT=1`, `${t}X=${60 + 65 * n}`, `${t}Y=${150 + 20 * n}`,
               `${t}TYPE=${n % 2 ? 4 : 2}`, `${t}PICTUREINDEX=${n}`,
               `${m}VISIBLE=1`, `${m}X=${60 + 65 * n}`, `${m}Y=80`);
  }
  return lines;
}
