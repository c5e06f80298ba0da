// Keeps a copy of the game so that it starts without a network. Fresh files win while online;
// the copy answers when the network does not.
"use strict";
const CACHE = "purrmerge-v1";
const VERSION = "@PURRMERGE_VERSION@";
const FILES = ["./", "index.html", "purrmerge.js?v=" + VERSION, "purrmerge.wasm?v=" + VERSION,
               "purrmerge.data?v=" + VERSION, "manifest.webmanifest", "icon.svg", "icon-192.png",
               "icon-512.png"];

// One copy per file: a new build's copy replaces the last build's.
function keep(cache, request, response) {
  const path = new URL(request.url).pathname;
  return cache.keys()
    .then((keys) => Promise.all(keys.filter((k) => new URL(k.url).pathname === path && k.url !== request.url)
      .map((k) => cache.delete(k))))
    .then(() => cache.put(request, response));
}

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE)
    .then((cache) => Promise.all(FILES.map((file) => {
      const request = new Request(file, {cache: "reload"});
      return fetch(request).then((response) => {
        if (!response.ok) throw new Error(file + ": " + response.status);
        return keep(cache, request, response);
      });
    })))
    .then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((keys) => Promise.all(keys.filter((k) => k !== CACHE).map((k) => caches.delete(k))))
    .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET" || new URL(event.request.url).origin !== location.origin) return;
  event.respondWith(fetch(event.request)
    .then((response) => {
      if (response.ok) {
        const copy = response.clone();
        caches.open(CACHE).then((cache) => keep(cache, event.request, copy));
      }
      return response;
    })
    .catch(() => caches.match(event.request)
      .then((hit) => hit || caches.match(event.request, {ignoreSearch: true}))
      .then((hit) => hit || Response.error())));
});
