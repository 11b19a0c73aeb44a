// The site's server: it sends the site's files (compressed when asked), and nothing outside it.
import assert from 'node:assert/strict';
import {mkdirSync, mkdtempSync, rmSync, writeFileSync} from 'node:fs';
import {request} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, test} from 'node:test';
import {gunzipSync} from 'node:zlib';
import {startServer} from '../server.mjs';

let server, base, root;
before(async () => {
  root = mkdtempSync(join(tmpdir(), 'zop-server-'));
  mkdirSync(join(root, 'site'));
  writeFileSync(join(root, 'site', 'index.html'), '<p>page</p>');
  writeFileSync(join(root, 'site', 'zop.wasm'), Buffer.alloc(5000, 7));
  writeFileSync(join(root, 'site', 'zop.0123456789ab.wasm'), Buffer.alloc(50, 7));
  writeFileSync(join(root, 'site', 'sw.js'), '// worker');
  writeFileSync(join(root, 'secret.txt'), 'not for the web');
  server = await startServer(join(root, 'site'), 0);
  base = `http://127.0.0.1:${server.address().port}`;
});
after(() => {
  server?.close();
  rmSync(root, {recursive: true, force: true});
});

// A raw request, so that paths reach the server exactly as written.
function get(path, headers = {}) {
  return new Promise((done, fail) => {
    request(`${base}/`, {path, headers}, (response) => {
      const chunks = [];
      response.on('data', (c) => chunks.push(c));
      response.on('end', () => done({status: response.statusCode, headers: response.headers, body: Buffer.concat(chunks)}));
    }).on('error', fail).end();
  });
}

test('the folder gives its index page, files keep their types', async () => {
  const index = await get('/');
  assert.equal(index.status, 200);
  assert.equal(index.body.toString(), '<p>page</p>');
  assert.match(index.headers['content-type'], /^text\/html/);
  const wasm = await get('/zop.wasm');
  assert.equal(wasm.headers['content-type'], 'application/wasm');
  assert.equal(wasm.body.length, 5000);
});

test('files go compressed to a browser that accepts it', async () => {
  const r = await get('/zop.wasm', {'Accept-Encoding': 'gzip, deflate'});
  assert.equal(r.headers['content-encoding'], 'gzip');
  assert.ok(r.body.length < 5000);
  assert.deepEqual(gunzipSync(r.body), Buffer.alloc(5000, 7));
});

test('nothing outside the site is served', async () => {
  for (const path of ['/../secret.txt', '/%2e%2e/secret.txt', '/..%2fsecret.txt', '/%2e%2e%2fsecret.txt',
                      '/missing.js', '/%E0%A4%A']) {
    const r = await get(path);
    assert.equal(r.status, 404, path);
    assert.ok(!r.body.toString().includes('not for the web'), path);
  }
});

test('files named by their content are kept for good; the page and its worker are asked for again', async () => {
  const cases = [
    ['/zop.0123456789ab.wasm', 'public, max-age=31536000, immutable'],
    ['/', 'no-cache'],
    ['/index.html', 'no-cache'],
    ['/sw.js', 'no-cache'],
    ['/zop.wasm', 'no-cache'],
  ];
  for (const [path, expected] of cases) {
    const r = await get(path);
    assert.equal(r.status, 200, path);
    assert.equal(r.headers['cache-control'], expected, path);
  }
});
