// Keeps a copy of the game so that it starts with no network after the first visit, and brings
// in each new build whole. The build writes its own name (a hash of every file below) into
// BUILD, so a new build is a new service worker to the browser, which fetches this file past
// its HTTP cache. The new worker copies every file of its build into a cache of that name,
// itself past the HTTP cache (a host may send an older build's files as fresh for minutes), and
// takes over only once all of them are in: a file that cannot be fetched fails the whole
// install, and the old worker goes on serving the old build whole, to be tried again at the
// next load. Once in charge it deletes the caches of other builds. Pages are always answered
// from the one cache of the worker in charge, so a page never mixes the files of two builds.
const BUILD = '@RAILRING_BUILD@';
const FILES = [@RAILRING_FILES@];
const PREFIX = 'railring-';
const CACHE = PREFIX + BUILD;
// The one cache of the builds before caches were named by build.
const UNNAMED_CACHE = 'railring';

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const cache = await caches.open(CACHE);
    try {
      await cache.addAll(FILES.map((file) => new Request(file, { cache: 'reload' })));
    } catch (error) {
      // Nothing of a build that did not come whole is kept.
      await caches.delete(CACHE);
      throw error;
    }
    // The pages running the old build have every file of it loaded already; the player
    // restarts into the new one when it suits.
    await self.skipWaiting();
  })());
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name !== CACHE && (name.startsWith(PREFIX) || name === UNNAMED_CACHE))
        await caches.delete(name);
    }
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith((async () => {
    // The page's address carries its options; the copy of the page is the same for all.
    const hit = await caches.open(CACHE).then((cache) => cache.match(request, { ignoreSearch: true }));
    return hit || fetch(request);
  })());
});
