// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Firefox ESR driven through WebDriver BiDi (puppeteer-core), the system's
// own browser in a new empty profile, headed on an Xvfb display of its own:
// headless Firefox gives no WebGL, which the page needs.

import puppeteer from 'puppeteer-core';
import { viewport } from './chromium.mjs';
import { startXvfb } from './xvfb.mjs';

export async function launchFirefox() {
    const executablePath = process.env.ATTRATTORI_FIREFOX || '/usr/bin/firefox-esr';
    const xvfb = await startXvfb();
    try {
        const browser = await puppeteer.launch({
            browser: 'firefox',
            executablePath,
            headless: false,
            defaultViewport: viewport,
            protocolTimeout: 30000,
            env: { ...process.env, DISPLAY: xvfb.display, MOZ_CRASHREPORTER_DISABLE: '1' },
            // No background connections: the machine may have no network.
            extraPrefsFirefox: {
                'app.update.enabled': false,
                'browser.safebrowsing.malware.enabled': false,
                'browser.safebrowsing.phishing.enabled': false,
                'network.captive-portal-service.enabled': false,
                'network.connectivity-service.enabled': false,
            },
        });
        const close = browser.close.bind(browser);
        browser.close = async () => {
            await close().catch(() => {});
            await xvfb.stop();
        };
        return browser;
    } catch (error) {
        await xvfb.stop();
        throw error;
    }
}

// The page's console through events every protocol gives: what the page
// logs, and its uncaught exceptions. Errors and warnings are faults.
export function watchPageEvents(page) {
    const lines = [];
    const faults = [];
    page.on('console', (message) => {
        const line = `console.${message.type()}: ${message.text()}`;
        lines.push(line);
        if (['error', 'warn', 'warning', 'assert'].includes(message.type())) faults.push(line);
    });
    page.on('pageerror', (error) => {
        const line = `uncaught: ${error.message ?? error}`;
        lines.push(line);
        faults.push(line);
    });
    return { lines, faults };
}
