// The page's service worker: it keeps every file of one build of the game (the build writes the
// list below), so the game starts and plays offline after its first visit. Every file but the
// page itself has a name made from its content, so a page can only load files of its own build;
// a new build is kept whole before it takes over, and takes over for the next start, never for a
// page already running. The previous build's files stay until then for a page still loading.
const BUILD = /*BUILD*/{"version": "dev", "files": []}/*BUILD*/;
const CACHE = `zop-${BUILD.version}`;

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    // Each file fresh from the server: a page's address must not come from the HTTP cache of
    // an older build.
    await cache.addAll(BUILD.files.map((name) => new Request(name, {cache: 'reload'})));
    await self.skipWaiting();
  })());
});

// Which build was the last to take over, kept beside the builds' files.
const LAST = 'zop-last-build';

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    // The build before this one stays for pages that started with it; older ones go.
    const last = await caches.open(LAST);
    const before = await (await last.match('name'))?.text();
    for (const name of await caches.keys()) {
      if (name.startsWith('zop-') && name !== LAST && name !== CACHE && name !== before) {
        await caches.delete(name);
      }
    }
    await last.put('name', new Response(CACHE));
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith((async () => {
    if (request.mode === 'navigate') {
      // The page of this build, whatever the address's query.
      const cache = await caches.open(CACHE);
      const page = await cache.match('./');
      if (page) return page;
      return fetch(request);
    }
    // A hashed name is the same file in every build that has it.
    return (await caches.match(request, {ignoreSearch: true})) || fetch(request);
  })());
});
