// Keeps the page and the game in the browser's cache, so the game starts without a network
// once it has been opened. The build writes its version below: a new build is a new cache,
// fetched whole, and the old one goes when the new one takes over.
const CACHE = "vellmora-@VERSION@";
const FILES = ["./", "index.html", "vellmora.js", "vellmora.wasm", "vellmora.data", "manifest.webmanifest",
               "icon.svg", "icon-192.png", "icon-512.png"];

self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== CACHE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The cache first, ignoring the address's options (?autoplay=...); the network for the rest.
self.addEventListener("fetch", (event) => {
  if (event.request.method !== "GET") return;
  event.respondWith(caches.open(CACHE)
    .then((cache) => cache.match(event.request, { ignoreSearch: true }))
    .then((hit) => hit || fetch(event.request)));
});
