// The offline copy: the page's files are kept on install and served from the cache first;
// a new build (another version) replaces the old copy. Everything else (the operator files)
// goes to the network as usual, and the game falls back to its built-in texts without it.
const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'chess-' + VERSION;

self.addEventListener('install', event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', event => {
  event.waitUntil(caches.keys()
    .then(keys => Promise.all(keys.filter(key => key.startsWith('chess-') && key !== CACHE).map(key => caches.delete(key))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', event => {
  const url = new URL(event.request.url);
  if (event.request.method !== 'GET' || url.origin !== location.origin) return;
  const path = url.pathname.slice(new URL(self.registration.scope).pathname.length);
  if (!FILES.includes(path === '' ? './' : path)) return;
  event.respondWith(caches.open(CACHE).then(cache =>
    cache.match(path === '' ? './' : path).then(hit => hit || fetch(event.request))));
});
