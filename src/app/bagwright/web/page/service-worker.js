// The offline copy: every file of the page, cached under this build's version on the first
// visit and served from there after, with or without a network. A new build has a new version,
// so the browser installs it beside the old one and the old cache is dropped once it takes over.
'use strict';
const VERSION = '@VERSION@';
const FILES = [@FILES@];
const CACHE = 'bagwright-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k.startsWith('bagwright-') && k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // The address's parameters (a deal, the autoplay) name a game, not another file.
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
