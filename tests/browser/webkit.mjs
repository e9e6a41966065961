// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// WebKitGTK, the engine of Safari, as Debian ships it (gir1.2-webkit2-4.1):
// a view of its own (webkit_view.py) on an Xvfb display of its own, with the
// keys and the pointer sent as real X events by xdotool. The page object
// offers what lesson.mjs asks of puppeteer's: goto, screenshot, mouse.click,
// keyboard, evaluate, evaluateHandle's box, waitForFunction and
// waitForNavigation. Each key and click returns once the page has seen it:
// WebKit passes keys through the input method and clicks directly, so a
// click sent at once could overtake the keys before it.

import { spawn, execFile } from 'node:child_process';
import { mkdtemp, rm } from 'node:fs/promises';
import os from 'node:os';
import path from 'node:path';
import { createInterface } from 'node:readline';
import { promisify } from 'node:util';
import pngjs from 'pngjs';
import { viewport, sleep } from './chromium.mjs';
import { crop, decodePng } from './screen_pixels.mjs';
import { startXvfb } from './xvfb.mjs';

const run = promisify(execFile);
const here = path.dirname(new URL(import.meta.url).pathname);
const keys = { Control: 'ctrl', Shift: 'shift', Tab: 'Tab', Enter: 'Return', KeyA: 'a' };
const keysym = (name) => keys[name] ?? name;

// What WebKit writes for a console message: "URL:LINE:COL: CONSOLE JS ERROR
// text", with no source for the page's own console calls ("CONSOLE WARN text").
const consoleLine = /CONSOLE (?:([A-Z][A-Z ]*?) )?(LOG|DEBUG|INFO|WARN|ERROR) (.*)$/;

export async function launchWebKit() {
    const xvfb = await startXvfb();
    // WebKit keeps its caches and site data in folders named after the
    // program (here webkit_view.py) under the user's XDG folders: a folder
    // of the run's own instead, removed at close, leaves nothing in the home.
    const home = await mkdtemp(path.join(os.tmpdir(), 'webkit-view-'));
    const env = {
        ...process.env,
        DISPLAY: xvfb.display,
        XDG_CACHE_HOME: path.join(home, 'cache'),
        XDG_DATA_HOME: path.join(home, 'data'),
        XDG_CONFIG_HOME: path.join(home, 'config'),
    };
    const view = spawn('/usr/bin/python3', [path.join(here, 'webkit_view.py'), String(viewport.width), String(viewport.height)], {
        env,
        stdio: ['pipe', 'ignore', 'ignore', 'pipe'],
    });
    const lines = [];
    const faults = [];
    const errors = [];
    const onConsole = (line) => {
        const found = consoleLine.exec(line);
        if (!found) return errors.push(line);
        const text = `console ${found[1] ?? 'page'} ${found[2]}: ${found[3]}`;
        lines.push(text);
        if (found[2] === 'WARN' || found[2] === 'ERROR') faults.push(text);
    };
    const pending = new Map();
    let next = 1;
    createInterface({ input: view.stdio[3] }).on('line', (line) => {
        const reply = JSON.parse(line);
        if ('console' in reply) return onConsole(reply.console);
        pending.get(reply.id)?.(reply);
        pending.delete(reply.id);
    });
    const exited = new Promise((resolve) => view.once('exit', resolve));
    exited.then(() => {
        for (const [, resolve] of pending) resolve({ error: `the view ended: ${errors.slice(-3).join(' | ')}` });
        pending.clear();
    });
    const send = (cmd, fields = {}) =>
        new Promise((resolve, reject) => {
            if (view.exitCode !== null) return reject(new Error(`the view ended: ${errors.slice(-3).join(' | ')}`));
            const id = next++;
            pending.set(id, (reply) => (reply.error ? reject(new Error(reply.error)) : resolve(reply)));
            view.stdin.write(JSON.stringify({ id, cmd, ...fields }) + '\n');
        });
    const xdotool = (...args) => run('xdotool', args, { env });

    const evaluate = async (fn, ...args) =>
        (await send('call', { body: `return await (${fn.toString()})(...${JSON.stringify(args)});` })).value;
    const events = () => evaluate(() => ({ ...window.attrattoriEvents }));
    const loads = async () => (await send('loads')).loads;
    // Sends with act, then waits until the page has counted at least count
    // more events of type, or a new page has loaded.
    async function delivered(type, count, act) {
        const [before, loaded] = [await events(), await loads()];
        await act();
        const end = Date.now() + 20000;
        for (;;) {
            if ((await loads()) !== loaded) return;
            const now = await events();
            if (now && before && now[type] >= before[type] + count) return;
            if (Date.now() > end) throw new Error(`WebKit: ${count} ${type} events sent, not all reached the page`);
            await sleep(20);
        }
    }

    const page = {
        console: { lines, faults },
        async goto(url) {
            await send('goto', { url });
        },
        async screenshot({ clip } = {}) {
            const png = Buffer.from((await send('shot')).png, 'base64');
            if (!clip) return png;
            const part = crop(decodePng(png), { x: clip.x, y: clip.y }, clip.width, clip.height);
            const out = new pngjs.PNG({ width: part.width, height: part.height });
            part.data.copy(out.data);
            return pngjs.PNG.sync.write(out);
        },
        mouse: {
            click: (x, y) =>
                delivered('pointerup', 1, () => xdotool('mousemove', '--sync', String(Math.round(x)), String(Math.round(y)), 'click', '1')),
        },
        keyboard: {
            down: (key) => delivered('keydown', 1, () => xdotool('keydown', keysym(key))),
            up: (key) => delivered('keyup', 1, () => xdotool('keyup', keysym(key))),
            press: (key) => delivered('keyup', 1, () => xdotool('key', keysym(key))),
            type: (text, { delay = 30 } = {}) =>
                delivered('keyup', [...text].length, () => xdotool('type', '--delay', String(delay), '--', text)),
        },
        evaluate,
        async evaluateHandle(fn) {
            const box = await evaluate(`() => {
                const element = (${fn.toString()})();
                if (!element) return null;
                const r = element.getBoundingClientRect();
                return { x: r.x, y: r.y, width: r.width, height: r.height };
            }`);
            return { asElement: () => (box ? { boundingBox: async () => box } : null) };
        },
        async waitForFunction(fn, { timeout = 30000 } = {}) {
            const end = Date.now() + timeout;
            while (!(await evaluate(fn).catch(() => false))) {
                if (Date.now() > end) throw new Error(`WebKit: not within ${timeout / 1000} s: ${fn}`);
                await sleep(100);
            }
        },
        async waitForNavigation({ timeout = 30000 } = {}) {
            const loaded = await loads();
            const end = Date.now() + timeout;
            while ((await loads()) === loaded) {
                if (Date.now() > end) throw new Error(`WebKit: no new page within ${timeout / 1000} s`);
                await sleep(50);
            }
        },
        url: () => evaluate(() => location.href),
    };
    return {
        newPage: async () => page,
        async close() {
            await send('close').catch(() => {});
            if (view.exitCode === null) view.kill();
            await exited;
            await xvfb.stop();
            await rm(home, { recursive: true, force: true });
        },
    };
}
