// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The three browser engines behind one call: a browser, its first page and
// the page's console ({ lines, faults }, as chromium.mjs's watchConsole).
//   chromium  headless Chromium through the DevTools protocol (chromium.mjs)
//   firefox   Firefox ESR through WebDriver BiDi, headed under Xvfb (firefox.mjs)
//   webkit    WebKitGTK through WebDriver, headed under Xvfb (webkit.mjs)

import { launchChromium, watchConsole } from './chromium.mjs';
import { launchFirefox, watchPageEvents } from './firefox.mjs';
import { launchWebKit } from './webkit.mjs';

export const engines = ['chromium', 'firefox', 'webkit'];

export async function launchEngine(engine, options = {}) {
    if (engine === 'chromium') {
        const browser = await launchChromium(options);
        const page = await browser.newPage();
        return { browser, page, console_: await watchConsole(page) };
    }
    if (engine === 'firefox') {
        const browser = await launchFirefox();
        const page = await browser.newPage();
        return { browser, page, console_: watchPageEvents(page) };
    }
    if (engine === 'webkit') {
        const browser = await launchWebKit();
        const page = await browser.newPage();
        return { browser, page, console_: page.console };
    }
    throw new Error(`no engine '${engine}' (${engines.join(', ')})`);
}
