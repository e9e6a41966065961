// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless Chromium driven through the DevTools protocol (puppeteer-core):
// the system's own browser, never one downloaded, in a new empty profile.

import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// ATTRATTORI_CHROMIUM, or the first Chromium on PATH; null when there is none.
function findChromium() {
    if (process.env.ATTRATTORI_CHROMIUM) return process.env.ATTRATTORI_CHROMIUM;
    for (const folder of (process.env.PATH ?? '').split(path.delimiter)) {
        for (const name of ['chromium', 'chromium-browser', 'google-chrome']) {
            const candidate = path.join(folder, name);
            try {
                accessSync(candidate, constants.X_OK);
                return candidate;
            } catch {
                // not here
            }
        }
    }
    return null;
}

// The viewport is larger than the largest screen, at one device pixel per
// CSS pixel, as on a classroom PC.
export const viewport = { width: 1024, height: 768, deviceScaleFactor: 1 };

// extraArgs: more of Chromium's switches, as --disable-webgl; sound: the
// page's sound played, not muted as puppeteer has it by default.
export async function launchChromium({ extraArgs = [], sound = false } = {}) {
    const executablePath = findChromium();
    if (!executablePath) throw new Error('no Chromium on PATH (Debian package chromium) nor in ATTRATTORI_CHROMIUM');
    // No background connections: the machine may have no network, and the
    // measurements want a quiet browser.
    const args = ['--disable-component-update', '--disable-quic', '--no-default-browser-check'];
    // WebGL drawn in software (SwiftShader), the same pixels on every machine,
    // chosen outright: as a fallback Chromium warns on the page's console
    // that it is deprecated, and through ANGLE's default back end each frame
    // is read back with a stall that it reports there too.
    args.push('--use-angle=swiftshader', '--enable-unsafe-swiftshader');
    // The page's accessibility tree, built as for a screen reader, for the
    // lesson to read.
    args.push('--force-renderer-accessibility');
    // Chromium refuses to start as root with its sandbox; a user keeps it.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    args.push(...extraArgs);
    // A frozen page answers no call: each fails after half a minute.
    const ignoreDefaultArgs = sound ? ['--mute-audio'] : [];
    return puppeteer.launch({
        executablePath, headless: true, args, ignoreDefaultArgs, defaultViewport: viewport, protocolTimeout: 30000,
    });
}

// Everything the page's console shows, and what counts as a fault: an error
// or a warning written by the page (Qt's warnings and errors arrive as
// console.warn), an uncaught exception, and an error the browser reports for
// the page (a request that failed or was answered with an error). The
// browser's own warnings about the page are kept but are no faults.
export async function watchConsole(page) {
    const lines = [];
    const faults = [];
    const session = await page.createCDPSession();
    session.on('Runtime.consoleAPICalled', ({ type, args }) => {
        const text = args.map((a) => a.value ?? a.description ?? '').join(' ');
        lines.push(`console.${type}: ${text}`);
        if (['error', 'warning', 'assert'].includes(type)) faults.push(`console.${type}: ${text}`);
    });
    session.on('Runtime.exceptionThrown', ({ exceptionDetails }) => {
        const text = `uncaught: ${exceptionDetails.exception?.description ?? exceptionDetails.text}`;
        lines.push(text);
        faults.push(text);
    });
    session.on('Log.entryAdded', ({ entry }) => {
        const text = `browser ${entry.source} ${entry.level}: ${entry.text}${entry.url ? ` (${entry.url})` : ''}`;
        lines.push(text);
        if (entry.level === 'error') faults.push(text);
    });
    await session.send('Runtime.enable');
    await session.send('Log.enable');
    return { lines, faults };
}

export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

// Takes pictures of the page with take, every 100 ms, until test(image) gives
// a result, for at most seconds: { result, image }, the last picture with
// what test made of it (null when the time ran out).
export async function poll(seconds, take, test) {
    const end = Date.now() + seconds * 1000;
    for (;;) {
        const image = await take();
        const result = test(image);
        if (result || Date.now() > end) return { result: result || null, image };
        await sleep(100);
    }
}
