// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The browser build's figures, run by bench/browser:
//   node browser_page.mjs PAGE_FOLDER DOCS_FOLDER CHAIN_PROGRAM LOADS PRESSES
// - page/gzip: the served files, each gzipped at level 9 as a server would
//   send them, in MB of 10^6 bytes;
// - page-ready: from the navigation's start (performance.timeOrigin) to the
//   first frame the page showed with the start screen painted, median of
//   LOADS loads in a new browser each (an empty profile, so every load is a
//   first visit); the frames come from the DevTools screencast, with their
//   own swap times;
// - browser-diagram/desktop-chain: "Disegna Logistica" pressed in the page,
//   the time of its click handler as the program prints it when asked
//   (ATTRATTORI_TIME_CLICKS=1, set in the page's environment before the
//   program starts: app/click_timer.h), against the bare chain run natively by
//   CHAIN_PROGRAM between the presses; medians of PRESSES presses after three
//   unmeasured ones. Beside it, for scale, the dispatch of the press's
//   pointerup event in the DevTools timeline: the handler with Qt's delivery
//   of the press around it.

import { spawn } from 'node:child_process';
import { existsSync, readdirSync, readFileSync, statSync } from 'node:fs';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { gzipSync } from 'node:zlib';
import { launchChromium, poll, sleep } from '../tests/browser/chromium.mjs';
import { servePage } from '../tests/browser/page_server.mjs';
import { decodePng, locate, readPng } from '../tests/browser/screen_pixels.mjs';
import { attractor } from '../tests/browser/screens.mjs';

const [pageFolder, docsFolder, chainProgram, loadsText, pressesText] = process.argv.slice(2);
const loads = Number(loadsText);
const presses = Number(pressesText);
const warmUpPresses = 3;
const median = (values) => {
    const sorted = [...values].sort((x, y) => x - y);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

function filesUnder(folder) {
    return readdirSync(folder, { withFileTypes: true }).flatMap((entry) => {
        const file = path.join(folder, entry.name);
        return entry.isDirectory() ? filesUnder(file) : [file];
    });
}

// The copy for a folder opened with no server, which a served page never
// fetches: listed on its own, outside the sum.
const folderCopy = 'attrattori-senza-server.html';

function pageSize() {
    let raw = 0;
    let gzipped = 0;
    console.log('served files                      bytes     gzipped');
    const line = (name, size, packed) => console.log(`  ${name.padEnd(28)} ${String(size).padStart(10)}  ${String(packed).padStart(10)}`);
    for (const file of filesUnder(pageFolder).sort()) {
        if (path.basename(file) === folderCopy) continue;
        const size = statSync(file).size;
        const packed = gzipSync(readFileSync(file), { level: 9 }).length;
        raw += size;
        gzipped += packed;
        line(path.relative(pageFolder, file), size, packed);
    }
    line('all', raw, gzipped);
    const copy = path.join(pageFolder, folderCopy);
    if (existsSync(copy)) {
        console.log('not served: the copy for a folder');
        line(folderCopy, statSync(copy).size, gzipSync(readFileSync(copy), { level: 9 }).length);
    }
    return gzipped / 1e6;
}

const picture = readPng(path.join(docsFolder, attractor.picture));

// One load in a fresh browser: seconds from the navigation's start to the
// first frame showing the start screen.
async function pageReady(origin) {
    const browser = await launchChromium();
    try {
        const page = await browser.newPage();
        const session = await page.createCDPSession();
        let painted = null;
        session.on('Page.screencastFrame', ({ data, metadata, sessionId }) => {
            session.send('Page.screencastFrameAck', { sessionId }).catch(() => {});
            if (painted === null && locate(decodePng(Buffer.from(data, 'base64')), picture, attractor.fixed))
                painted = metadata.timestamp;
        });
        await session.send('Page.startScreencast', { format: 'png', everyNthFrame: 1 });
        await page.goto(`${origin}/`, { waitUntil: 'load' });
        const start = await page.evaluate(() => performance.timeOrigin);
        const end = Date.now() + 60000;
        while (painted === null && Date.now() < end) await sleep(50);
        if (painted === null) throw new Error('the start screen did not show within 60 s');
        return painted - start / 1000;
    } finally {
        await browser.close();
    }
}

// The native chain as a child that answers each line with a median time.
async function startChain() {
    const child = spawn(chainProgram, ['5'], { stdio: ['pipe', 'pipe', 'inherit'] });
    const lines = createInterface({ input: child.stdout })[Symbol.asyncIterator]();
    for (;;) {
        const { value, done } = await lines.next();
        if (done) throw new Error(`${chainProgram} ended before it was ready`);
        if (value === 'ready') break;
        console.log(value);
    }
    return {
        seconds: async () => {
            child.stdin.write('\n');
            const { value, done } = await lines.next();
            if (done) throw new Error(`${chainProgram} ended`);
            return Number(value);
        },
        stop: () => child.stdin.end(),
    };
}

// Sets ATTRATTORI_TIME_CLICKS=1 in the program's environment: the page hands
// its module settings (window.attrattoriModule) to emscripten, which runs
// their preRun functions with the module, whose ENV is the environment,
// before main.
function askForClickTimes() {
    let settings;
    Object.defineProperty(window, 'attrattoriModule', {
        configurable: true,
        get: () => settings,
        set: (value) => {
            settings = value;
            settings.preRun = [].concat(settings.preRun ?? [], (module) => {
                module.ENV.ATTRATTORI_TIME_CLICKS = '1';
            });
        },
    });
}

async function diagramAgainstChain(origin) {
    const chain = await startChain();
    const browser = await launchChromium();
    try {
        const page = await browser.newPage();
        await page.evaluateOnNewDocument(askForClickTimes);
        const handlerTimes = [];
        page.on('console', (message) => {
            const time = /^attrattori: Disegna Logistica ([0-9.]+) ms$/.exec(message.text());
            if (time) handlerTimes.push(Number(time[1]) / 1e3);
        });
        await page.goto(`${origin}/`, { waitUntil: 'load' });
        const { result: found } = await poll(
            60,
            async () => decodePng(Buffer.from(await page.screenshot({ type: 'png' }))),
            (image) => locate(image, picture, attractor.fixed),
        );
        if (!found) throw new Error('the start screen did not show within 60 s');
        const button = { x: found.x + attractor.Command1.x, y: found.y + attractor.Command1.y };
        const press = async () => {
            await page.mouse.click(button.x, button.y);
            // The diagram painted, and the page idle again.
            await sleep(250);
        };
        for (let i = 0; i < warmUpPresses; i++) await press();
        if (handlerTimes.length !== warmUpPresses)
            throw new Error('the page printed no handler times: does its program read ATTRATTORI_TIME_CLICKS?');
        handlerTimes.length = 0;
        const chainTimes = [];
        await page.tracing.start({ categories: ['devtools.timeline'] });
        for (let i = 0; i < presses; i++) {
            chainTimes.push(await chain.seconds());
            await press();
        }
        const trace = JSON.parse(Buffer.from(await page.tracing.stop()).toString());
        const dispatchTimes = trace.traceEvents
            .filter((e) => e.name === 'EventDispatch' && e.args?.data?.type === 'pointerup' && e.dur !== undefined)
            .map((e) => e.dur / 1e6);
        if (handlerTimes.length !== presses || dispatchTimes.length !== presses)
            throw new Error(`${handlerTimes.length} handler times and ${dispatchTimes.length} pointerup dispatches for ${presses} presses`);
        return { handler: median(handlerTimes), dispatch: median(dispatchTimes), chain: median(chainTimes) };
    } finally {
        await browser.close();
        chain.stop();
    }
}

const server = await servePage(pageFolder);
try {
    const browser = await launchChromium();
    console.log(`browser: ${await browser.version()}`);
    await browser.close();
    const gzipMegabytes = pageSize();
    const readyTimes = [];
    for (let i = 0; i < loads; i++) readyTimes.push(await pageReady(server.origin));
    console.log(`page-ready of ${loads} loads: ${readyTimes.map((t) => t.toFixed(2)).join(' ')} s`);
    const diagram = await diagramAgainstChain(server.origin);
    const ms = (seconds) => `${(seconds * 1e3).toFixed(2)} ms`;
    console.log(`medians of ${presses} presses: "Disegna Logistica" in the page ${ms(diagram.handler)} ` +
        `(its pointerup dispatched in ${ms(diagram.dispatch)}), the bare chain natively ${ms(diagram.chain)}`);
    console.log(`page/gzip = ${gzipMegabytes.toFixed(2)} MB`);
    console.log(`page-ready = ${median(readyTimes).toFixed(2)} s`);
    console.log(`browser-diagram/desktop-chain = ${(diagram.handler / diagram.chain).toFixed(2)}`);
} finally {
    await server.close();
}
