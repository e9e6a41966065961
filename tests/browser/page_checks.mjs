// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The page where the lesson does not go: a browser without WebGL, no
// network, a newer page, and the copy for a folder opened with no server.
//   node page_checks.mjs no-webgl|offline|folder PAGE_FOLDER DOCS_FOLDER OUTPUT_FOLDER
// no-webgl  Chromium with WebGL refused: the page says so and what to do,
//           shows no screen, and logs nothing.
// offline   one visit, after which Chromium must find the page installable
//           as an app; then the network cut (DevTools offline, the server
//           stopped) and a reload: the start screen; then a page of a newer
//           version served on the same address, online again, and the next
//           load runs the newer program, whose worker keeps only its cache.
//           Over http on 127.0.0.1, then over https with a certificate made
//           for the run (which Chromium is told to accept).
// folder    index.html opened as file:// in Chromium and in Firefox: it goes
//           to the copy with the program inside, whose start screen shows
//           and whose parabola for R = 3,25 is the served page's, pixel for
//           pixel.
// Any console error or warning fails the check. OUTPUT_FOLDER gets the
// screenshots and the consoles.

import { execFileSync } from 'node:child_process';
import { cpSync, mkdirSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';
import { poll } from './chromium.mjs';
import { launchEngine } from './engines.mjs';
import { servePage } from './page_server.mjs';
import { crop, decodePng, locate, readPng, writePng } from './screen_pixels.mjs';
import * as screens from './screens.mjs';
import { check as ensure, failureText, say } from './report.mjs';

const [check, pageFolder, docsFolder, outputFolder] = process.argv.slice(2);
const checks = { 'no-webgl': noWebGL, offline, folder };
if (!outputFolder || !checks[check]) {
    console.error('usage: node page_checks.mjs no-webgl|offline|folder PAGE_FOLDER DOCS_FOLDER OUTPUT_FOLDER');
    process.exit(2);
}

mkdirSync(outputFolder, { recursive: true });
const work = mkdtempSync(path.join(tmpdir(), 'attrattori-page-'));
const consoles = [];

// A browser of engine, whose console is written out and checked at the end.
async function open(engine, name, options) {
    const opened = await launchEngine(engine, options);
    consoles.push({ name, console_: opened.console_ });
    return opened;
}

// The start screen as the page shows it: its corner, found by the part of
// its picture that nothing changes; name says which page, for the failure.
async function startScreen(page, name) {
    const screen = screens.attractor;
    const picture = readPng(path.join(docsFolder, screen.picture));
    const take = async () => decodePng(Buffer.from(await page.screenshot({ type: 'png' })));
    const { result, image } = await poll(60, take, (image) => locate(image, picture, screen.fixed));
    writePng(path.join(outputFolder, `${name}.png`), image);
    ensure(result, `${name}: no start screen within 60 s (${name}.png)`);
    return result;
}

// Types 3,25 as R and presses "Disegna parabola": the parabola's plot, once
// it no longer shows what it showed before.
async function parabola(page, origin, name) {
    const s = screens.attractor;
    const at = (point) => ({ x: origin.x + point.x, y: origin.y + point.y });
    const plot = async () =>
        crop(decodePng(Buffer.from(await page.screenshot({ type: 'png' }))), at(s.searchPlot), s.searchPlot.w, s.searchPlot.h);
    const before = await plot();
    await page.mouse.click(at(s.Text1).x, at(s.Text1).y);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type('3,25', { delay: 30 });
    await page.mouse.click(at(s.CmdInizio).x, at(s.CmdInizio).y);
    const { result, image } = await poll(20, plot, (image) => (image.data.equals(before.data) ? null : image));
    writePng(path.join(outputFolder, `${name}-parabola.png`), image);
    ensure(result, `${name}: "Disegna parabola" drew nothing within 20 s`);
    // One more picture, so that a drawing still under way is not taken.
    const settled = (await poll(5, plot, (later) => (later.data.equals(result.data) ? later : null))).result;
    ensure(settled, `${name}: the parabola kept changing`);
    return settled;
}

async function noWebGL() {
    const server = await servePage(pageFolder);
    const { browser, page } = await open('chromium', 'no-webgl', { extraArgs: ['--disable-webgl'] });
    try {
        await page.goto(`${server.origin}/`, { waitUntil: 'load' });
        await page.waitForFunction(() => document.getElementById('nographics')?.offsetParent != null, { timeout: 30000 });
        const text = await page.evaluate(() => document.body.innerText.trim());
        writePng(path.join(outputFolder, 'no-webgl.png'), decodePng(Buffer.from(await page.screenshot({ type: 'png' }))));
        say(`without WebGL the page says: ${JSON.stringify(text)}`);
        ensure(await page.evaluate(() => document.querySelector('canvas') === null), 'without WebGL the page still made a canvas');
        for (const words of ['WebGL', 'altro browser', 'accelerazione grafica'])
            ensure(text.includes(words), `without WebGL the page does not say "${words}"`);
    } finally {
        await browser.close();
        await server.close();
    }
}

async function offline() {
    await offlineOver('http', null, []);
    const [key, cert] = [path.join(work, 'key.pem'), path.join(work, 'cert.pem')];
    execFileSync('openssl', ['req', '-x509', '-newkey', 'rsa:2048', '-nodes', '-keyout', key, '-out', cert, '-days', '1',
        '-subj', '/CN=127.0.0.1', '-addext', 'subjectAltName=IP:127.0.0.1'], { stdio: 'ignore' });
    await offlineOver('https', { key: readFileSync(key), cert: readFileSync(cert) }, ['--ignore-certificate-errors']);
}

async function offlineOver(scheme, tls, extraArgs) {
    const site = path.join(work, `site-${scheme}`);
    cpSync(pageFolder, site, { recursive: true, filter: (file) => !file.endsWith('senza-server.html') });
    let server = await servePage(site, 0, tls);
    const port = Number(new URL(server.origin).port);
    const { browser, page } = await open('chromium', `offline-${scheme}`, { extraArgs });
    const step = (name) => `offline-${scheme}-${name}`;
    const cacheNames = () => page.evaluate(() => caches.keys());
    const version = /const version = "([^"]+)"/.exec(readFileSync(path.join(site, 'service_worker.js'), 'utf8'))[1];
    try {
        await page.goto(`${server.origin}/`, { waitUntil: 'load' });
        await startScreen(page, step('1-first-visit'));
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
        ensure(JSON.stringify(await cacheNames()) === JSON.stringify([`attrattori-${version}`]),
            `after the first visit the caches are ${JSON.stringify(await cacheNames())}, not attrattori-${version}`);
        say(`${scheme}: first visit: start screen, worker in control, cache attrattori-${version}`);
        // What Chromium asks of an app before it offers to install it: the
        // manifest's names, start, display and icons, and a worker.
        const { installabilityErrors } = await (await page.createCDPSession()).send('Page.getInstallabilityErrors');
        ensure(installabilityErrors.length === 0, `the page cannot be installed: ${JSON.stringify(installabilityErrors)}`);
        say(`${scheme}: Chromium finds the page installable`);

        await page.setOfflineMode(true);
        await server.close();
        await page.reload({ waitUntil: 'load' });
        await startScreen(page, step('2-no-network'));
        say(`${scheme}: network cut and server stopped, reloaded: start screen`);

        // A newer page: another version, and a program that says it is the newer one.
        const newer = `${version}-newer`;
        for (const file of ['index.html', 'service_worker.js'])
            writeFileSync(path.join(site, file), readFileSync(path.join(site, file), 'utf8').replaceAll(version, newer));
        writeFileSync(path.join(site, 'attrattori.js'), readFileSync(path.join(site, 'attrattori.js'), 'utf8') + '\nwindow.attrattoriBuild = "newer";\n');
        server = await servePage(site, port, tls);
        await page.setOfflineMode(false);
        ensure((await page.evaluate(() => window.attrattoriBuild)) === undefined, 'the page offline ran the newer program');
        await page.reload({ waitUntil: 'load' });
        await startScreen(page, step('3-newer-page'));
        ensure((await page.evaluate(() => window.attrattoriBuild)) === 'newer', 'online again, the next load ran the older program');
        await page.waitForFunction((name) => caches.keys().then((k) => k.length === 1 && k[0] === name), { timeout: 60000 },
            `attrattori-${newer}`);
        say(`${scheme}: newer page served, online: the next load ran the newer program; caches now ${JSON.stringify(await cacheNames())}`);
    } finally {
        await browser.close();
        await server.close();
    }
}

async function folder() {
    // The served page's parabola, which the folder's copy must draw alike.
    const server = await servePage(pageFolder);
    let reference;
    {
        const { browser, page } = await open('chromium', 'folder-served');
        try {
            await page.goto(`${server.origin}/`, { waitUntil: 'load' });
            reference = await parabola(page, await startScreen(page, 'folder-served'), 'folder-served');
        } finally {
            await browser.close();
            await server.close();
        }
    }
    const copy = path.join(work, 'folder');
    cpSync(pageFolder, copy, { recursive: true });
    for (const engine of ['chromium', 'firefox']) {
        const { browser, page } = await open(engine, `folder-${engine}`);
        try {
            await page.goto(`file://${copy}/index.html`, { waitUntil: 'load' });
            await page.waitForFunction(() => location.href.endsWith('/attrattori-senza-server.html'), { timeout: 30000 });
            const drawn = await parabola(page, await startScreen(page, `folder-${engine}`), `folder-${engine}`);
            ensure(drawn.data.equals(reference.data), `${engine}: the folder's parabola differs from the served page's (folder-${engine}-parabola.png)`);
            say(`${engine}: file:// index.html went to the copy with the program inside; start screen and parabola as served`);
        } finally {
            await browser.close();
        }
    }
}

let failed = false;
try {
    await checks[check]();
} catch (error) {
    failed = true;
    console.error(failureText(error));
} finally {
    rmSync(work, { recursive: true, force: true });
}
for (const { name, console_ } of consoles) {
    writeFileSync(path.join(outputFolder, `${name}-console.txt`), console_.lines.join('\n') + '\n');
    if (console_.faults.length > 0) {
        failed = true;
        console.error(`FAIL: ${name}: the page reported ${console_.faults.length} faults:`);
        for (const fault of console_.faults.slice(0, 10)) console.error(`  ${fault}`);
    }
}
say(failed ? 'failed' : 'passed');
process.exit(failed ? 1 : 0);
