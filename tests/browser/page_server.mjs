// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The built page served as any static web server would, on 127.0.0.1 only and
// a port the system picks: GET and HEAD of the files under one folder, nothing
// outside it, no listing of folders.

import { createReadStream } from 'node:fs';
import { realpath, stat } from 'node:fs/promises';
import { createServer } from 'node:http';
import { createServer as createTlsServer } from 'node:https';
import path from 'node:path';

// The types the browser checks: WebAssembly compiles while it downloads only
// when served as application/wasm.
const types = {
    '.html': 'text/html; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.css': 'text/css; charset=utf-8',
    '.svg': 'image/svg+xml',
    '.png': 'image/png',
    '.ico': 'image/x-icon',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.txt': 'text/plain; charset=utf-8',
};

// The file a request path names, or null when it names nothing under root
// (a "..", a link out of the folder, a folder without index.html).
async function fileFor(root, requestPath) {
    let relative;
    try {
        relative = decodeURIComponent(requestPath);
    } catch {
        return null;
    }
    if (relative.includes('\0')) return null;
    if (relative.endsWith('/')) relative += 'index.html';
    const candidate = path.resolve(root, '.' + path.posix.normalize('/' + relative));
    let real;
    try {
        real = await realpath(candidate);
    } catch {
        return null;
    }
    if (real !== root && !real.startsWith(root + path.sep)) return null;
    const info = await stat(real).catch(() => null);
    return info?.isFile() ? { file: real, size: info.size } : null;
}

// Serves folder, on port or one the system picks, over https when tls
// holds a key and a certificate ({ key, cert }); resolves to { origin,
// close() } once it listens.
export async function servePage(folder, port = 0, tls = null) {
    const root = await realpath(folder);
    const answer = async (request, response) => {
        if (request.method !== 'GET' && request.method !== 'HEAD') {
            response.writeHead(405, { Allow: 'GET, HEAD' }).end();
            return;
        }
        const url = new URL(request.url, 'http://127.0.0.1');
        const found = await fileFor(root, url.pathname);
        if (!found) {
            response.writeHead(404, { 'Content-Type': 'text/plain' }).end('not found\n');
            return;
        }
        response.writeHead(200, {
            'Content-Type': types[path.extname(found.file)] ?? 'application/octet-stream',
            'Content-Length': found.size,
            // Every load is a first visit, so that the start-up measured is one.
            'Cache-Control': 'no-store',
        });
        if (request.method === 'HEAD') {
            response.end();
            return;
        }
        createReadStream(found.file).pipe(response);
    };
    const server = tls ? createTlsServer(tls, answer) : createServer(answer);
    await new Promise((resolve, reject) => {
        server.once('error', reject);
        server.listen(port, '127.0.0.1', resolve);
    });
    return {
        origin: `${tls ? 'https' : 'http'}://127.0.0.1:${server.address().port}`,
        close: () =>
            new Promise((resolve) => {
                server.closeAllConnections?.();
                server.close(() => resolve());
            }),
    };
}
