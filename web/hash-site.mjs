// Makes the served site from the staged one: every file but the page's address (index.html) and
// its service worker (sw.js) gets a copy named by its content's hash (zop.js -> zop.1a2b3c4d.js),
// and every reference to it is rewritten, so a browser may keep each file for good and a page
// can only ever load files of one build. The service worker gets the list of the build's files
// to keep for offline play; the page gets the hashed names and sizes of what it downloads.
//   node web/hash-site.mjs STAGE_DIR SITE_DIR
import {createHash} from 'node:crypto';
import {mkdirSync, readdirSync, readFileSync, rmSync, statSync, writeFileSync} from 'node:fs';
import {dirname, join, posix, relative, sep} from 'node:path';

const UNHASHED = new Set(['index.html', 'sw.js']);
const BUILD_MODULE = 'page/build.js';
// The files the page downloads itself, with a progress bar.
const DOWNLOADED = ['zop.wasm', 'zop.data'];

const hashOf = (bytes) => createHash('sha256').update(bytes).digest('hex').slice(0, 12);

function hashedName(name, bytes) {
  const dot = name.lastIndexOf('.');
  return dot > name.lastIndexOf('/') ? `${name.slice(0, dot)}.${hashOf(bytes)}${name.slice(dot)}`
                                     : `${name}.${hashOf(bytes)}`;
}

function listFiles(root, dir = root) {
  return readdirSync(dir).flatMap((entry) => {
    const path = join(dir, entry);
    return statSync(path).isDirectory() ? listFiles(root, path) : [relative(root, path).split(sep).join('/')];
  });
}

// A module's imports ('./x.js', '../y.js') and the files it names relative to itself (a worker's
// script: new URL('./x.js', import.meta.url)) as names within the site.
const IMPORT = /(\bfrom\s*|\bimport\s*\(\s*|\bimport\s+|\bnew\s+URL\(\s*)(['"])(\.{1,2}\/[^'"]+)\2/g;

export function hashSite(stage, site) {
  const names = listFiles(stage);
  if (!names.includes(BUILD_MODULE)) names.push(BUILD_MODULE);
  const generated = new Map();  // staged name -> bytes the build writes instead
  const read = (name) => generated.get(name) ?? readFileSync(join(stage, name));
  const hashed = new Map();     // staged name -> served name
  const output = new Map();     // served name -> bytes

  // A text file's references to other staged files, rewritten to their hashed names.
  function rewrite(name, text) {
    if (name.endsWith('.js')) {
      return text.replace(IMPORT, (all, head, quote, spec) => {
        const target = posix.normalize(posix.join(posix.dirname(name), spec));
        if (!names.includes(target)) return all;
        let to = posix.relative(posix.dirname(name), serve(target));
        if (!to.startsWith('.')) to = `./${to}`;
        return `${head}${quote}${to}${quote}`;
      });
    }
    // HTML attributes and the manifest's icons name files from the site's root.
    return text.replace(/((?:href|src)=|"src":\s*)"([^"#?:]+)"/g, (all, head, ref) =>
      (names.includes(ref) ? `${head}"${serve(ref)}"` : all));
  }

  function serve(name) {
    if (hashed.has(name)) return hashed.get(name);
    let bytes = read(name);
    // Emscripten's own script names nothing of the site but through the page's locateFile.
    if (/\.(js|html|css|webmanifest)$/.test(name) && name !== 'zop.js') {
      bytes = Buffer.from(rewrite(name, bytes.toString('utf8')));
    }
    const served = UNHASHED.has(name) ? name : hashedName(name, bytes);
    hashed.set(name, served);
    output.set(served, bytes);
    return served;
  }

  // What the page needs to know of this build, as a module hashed like every other.
  const build = {files: {}, sizes: {}};
  for (const name of DOWNLOADED) {
    build.files[name] = serve(name);
    build.sizes[name] = read(name).length;
  }
  generated.set(BUILD_MODULE, Buffer.from(
    `// Written by the build: the files the page downloads, by their hashed names.\n` +
    `export const BUILD = ${JSON.stringify(build, null, 2)};\n`));
  for (const name of names) if (name !== 'sw.js') serve(name);

  // The version names every file of the build: any change makes a new one.
  const kept = [...output.keys()].sort();
  const version = hashOf(Buffer.from(kept.map((n) => `${n}:${hashOf(output.get(n))}`).join('\n')));
  if (names.includes('sw.js')) {
    const list = {version, files: ['./', ...kept.filter((n) => n !== 'index.html')]};
    output.set('sw.js', Buffer.from(read('sw.js').toString('utf8').replace(
      /\/\*BUILD\*\/[\s\S]*?\/\*BUILD\*\//, `/*BUILD*/${JSON.stringify(list)}/*BUILD*/`)));
  }
  rmSync(site, {recursive: true, force: true});
  for (const [name, bytes] of output) {
    mkdirSync(dirname(join(site, name)), {recursive: true});
    writeFileSync(join(site, name), bytes);
  }
  return {version, files: Object.fromEntries(hashed)};
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const [stage, site] = process.argv.slice(2);
  if (!stage || !site) {
    console.error('usage: node web/hash-site.mjs STAGE_DIR SITE_DIR');
    process.exit(2);
  }
  const {version} = hashSite(stage, site);
  console.log(`Site version ${version} in ${site}`);
}
