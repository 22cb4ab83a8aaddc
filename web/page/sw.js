// SPDX-License-Identifier: MIT
// Keeps the page's files so that it opens without a network after the first visit. The build
// fills in the list and a cache name that changes with the files' contents, so a new build
// replaces the old files whole.

const CacheName = '@CACHE_NAME@';
const Files = [@FILES@];

// The files come from the server, not the browser's HTTP cache, which may still hold older ones.
self.addEventListener('install', (event) => {
  const fresh = Files.map((file) => new Request(file, { cache: 'reload' }));
  event.waitUntil(caches.open(CacheName).then((cache) => cache.addAll(fresh))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The kept copy first; anything not kept goes to the network as usual.
self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET')
    return;
  event.respondWith(caches.open(CacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((kept) => kept ?? fetch(event.request)));
});
