// Keeps a copy of the game so that it starts with no network after the first visit. The
// network comes first, so a new build is picked up as soon as it is served; the copy is used
// when the network cannot answer.
const CACHE = 'railring';
const FILES = [
  './',
  'index.html',
  'index.js',
  'index.wasm',
  'index.data',
  'manifest.webmanifest',
  'icon-192.png',
  'icon-512.png',
];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(self.clients.claim());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin)
    return;
  event.respondWith(
    fetch(request)
      .then((response) => {
        if (response.ok) {
          const copy = response.clone();
          caches.open(CACHE).then((cache) => cache.put(request, copy));
        }
        return response;
      })
      .catch(() =>
        caches.open(CACHE).then((cache) =>
          // The page's address carries its options; the copy of the page is the same for all.
          cache.match(request, { ignoreSearch: true }).then((hit) => hit || Response.error()))));
});
