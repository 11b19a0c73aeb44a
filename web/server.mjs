// A small static server for the built site, on 127.0.0.1 only:
//   node web/server.mjs SITE_DIR [PORT]     (PORT 0 picks a free one)
// Prints one line naming the address. Files are sent gzip-compressed when the browser accepts
// it, as an ordinary web host does. A file whose name holds its content's hash (the build names
// all but the page and its service worker so) never changes: browsers may keep it for a year
// without asking again. The page and the worker are asked for again on every visit, so a new
// build is found at once.
import {createServer} from 'node:http';
import {readFile, stat} from 'node:fs/promises';
import {extname, join, normalize, resolve, sep} from 'node:path';
import {gzipSync} from 'node:zlib';
import {createHash} from 'node:crypto';

const TYPES = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
  '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};

const HASHED = /\.[0-9a-f]{12}\.[a-z]+$/;
export const cacheControl = (path) => (HASHED.test(path) ? 'public, max-age=31536000, immutable' : 'no-cache');

export function startServer(siteDir, port = 0) {
  const root = resolve(siteDir);
  const zipped = new Map();  // path -> {hash, bytes}: the compressed form of its last content

  const server = createServer(async (request, response) => {
    try {
      const url = new URL(request.url, 'http://localhost');
      let path = normalize(join(root, decodeURIComponent(url.pathname)));
      if (path !== root && !path.startsWith(root + sep)) throw Object.assign(new Error(), {code: 'ENOENT'});
      if ((await stat(path)).isDirectory()) path = join(path, 'index.html');
      const body = await readFile(path);
      const headers = {
        'Content-Type': TYPES[extname(path)] || 'application/octet-stream',
        'Cache-Control': cacheControl(path),
      };
      let out = body;
      if (/\bgzip\b/.test(request.headers['accept-encoding'] || '')) {
        // By content: a changed file is compressed anew, whatever its length.
        const hash = createHash('sha256').update(body).digest('hex');
        if (zipped.get(path)?.hash !== hash) zipped.set(path, {hash, bytes: gzipSync(body, {level: 9})});
        out = zipped.get(path).bytes;
        headers['Content-Encoding'] = 'gzip';
      }
      headers['Content-Length'] = out.length;
      response.writeHead(200, headers);
      response.end(request.method === 'HEAD' ? undefined : out);
    } catch (error) {
      const missing = error.code === 'ENOENT' || error.code === 'EISDIR' || error instanceof URIError;
      response.writeHead(missing ? 404 : 500, {'Content-Type': 'text/plain; charset=utf-8'});
      response.end(missing ? 'Not found\n' : 'Server error\n');
    }
  });
  return new Promise((resolvePromise, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolvePromise(server));
  });
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = process.argv[2] || 'build-web/site';
  const port = Number(process.argv[3] ?? process.env.ZOP_WEB_PORT ?? 8750);
  const server = await startServer(site, port);
  console.log(`Zop is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
