// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Keeps the page's files for use without a network (registered by
// index.html). The page is asked of the server first and taken from the
// cache only when the server cannot be reached, so a newer page is seen at
// once; the program's code is taken from the cache first. Its files are
// named with the page's version (attrattori.js?v=…), so a newer page asks
// for files that no older cache holds: it never runs stale code, and its
// worker, a different file, replaces this one and its cache.
"use strict";

const version = "@PAGE_VERSION@";
const cacheName = "attrattori-" + version;
const page = "./";
const files = [
  page,
  "attrattori.js?v=" + version,
  "attrattori.wasm?v=" + version,
  "manifest.webmanifest",
  "icon.png",
  "icon-192.png",
  "icon-512.png",
  "LICENSE.txt",
  "copyright.txt",
  "copyright-GMP.txt",
  "copyright-MPFR.txt",
  "LGPL-3.txt",
];

self.addEventListener("install", (event) => {
  event.waitUntil(
    caches
      .open(cacheName)
      // The page past the browser's HTTP cache, which may hold an older one;
      // the other files are named by version, or harmless if older.
      .then((cache) => cache.addAll(files.map((file) => (file === page ? new Request(file, { cache: "reload" }) : file))))
      .then(() => self.skipWaiting()),
  );
});

self.addEventListener("activate", (event) => {
  event.waitUntil(
    caches
      .keys()
      .then((names) =>
        Promise.all(names.filter((name) => name.startsWith("attrattori-") && name !== cacheName).map((name) => caches.delete(name))),
      )
      .then(() => self.clients.claim()),
  );
});

self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || new URL(request.url).origin !== self.location.origin) return;
  if (request.mode === "navigate") {
    event.respondWith(
      fetch(request).catch(() =>
        caches.open(cacheName).then((cache) => cache.match(page)).then((kept) => kept || Response.error()),
      ),
    );
    return;
  }
  event.respondWith(
    caches.open(cacheName).then((cache) => cache.match(request)).then((kept) => kept || fetch(request)),
  );
});
