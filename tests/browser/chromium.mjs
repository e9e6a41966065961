// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Headless Chromium driven through the DevTools protocol (puppeteer-core):
// the system's own browser, never one downloaded, in a new empty profile.

import { accessSync, constants } from 'node:fs';
import path from 'node:path';
import puppeteer from 'puppeteer-core';

// ATTRATTORI_CHROMIUM, or the first Chromium on PATH; null when there is none.
export function findChromium() {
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

export async function launchChromium() {
    const executablePath = findChromium();
    if (!executablePath) throw new Error('no Chromium on PATH (Debian package chromium) nor in ATTRATTORI_CHROMIUM');
    // No background connections: the machine may have no network, and the
    // measurements want a quiet browser.
    const args = ['--disable-component-update', '--disable-quic', '--no-default-browser-check'];
    // Chromium refuses to start as root with its sandbox; a user keeps it.
    if (process.getuid?.() === 0) args.push('--no-sandbox');
    return puppeteer.launch({ executablePath, headless: true, args, defaultViewport: viewport });
}

// Everything the page writes to its console, and what counts as a fault: an
// error or a warning in the console (where Qt's warnings arrive), an uncaught
// exception, a request that failed or was answered with an error.
export function watchConsole(page) {
    const lines = [];
    const faults = [];
    page.on('console', (message) => {
        const line = `console.${message.type()}: ${message.text()}`;
        lines.push(line);
        if (['error', 'warn', 'assert'].includes(message.type())) faults.push(line);
    });
    page.on('pageerror', (error) => faults.push(`uncaught: ${error.message}`));
    page.on('requestfailed', (request) => faults.push(`request failed: ${request.url()} (${request.failure()?.errorText})`));
    page.on('response', (response) => {
        if (response.status() >= 400) faults.push(`answered ${response.status()}: ${response.url()}`);
    });
    return { lines, faults };
}
