// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the lesson (lesson.mjs) must leave in Chromium's accessibility tree
// at its steps: the same controls, names, values and announcements a screen
// reader finds on the desktop. Each check waits for the tree, then fails
// with what it held.

import { accessibilityTree, focused, node } from './accessibility_tree.mjs';
import { sleep } from './chromium.mjs';

// The checks below, or, in a browser that gives no DevTools session (Firefox
// through WebDriver BiDi), checks that say once that they are left out and
// hear nothing (null).
export async function watchAccessibility(page, say) {
    let tree;
    try {
        tree = await accessibilityTree(page);
    } catch (error) {
        say(`the accessibility tree is read in Chromium only; not here (${error.message.split('\n')[0]})`);
        const none = async () => null;
        return { screen: none, focus: none, value: none, heard: none, warning: none };
    }
    // Where the polite live region stood before a step: the step's texts come after.
    let heardTo = 0;

    // The polite region's texts from the last step on, once they include
    // what matches each of patterns, in that order.
    async function heard(what, patterns, seconds = 15) {
        const end = Date.now() + seconds * 1000;
        for (;;) {
            const texts = (await tree.liveTexts('log')).slice(heardTo);
            let at = 0;
            const found = [];
            for (const pattern of patterns) {
                while (at < texts.length && !pattern.test(texts[at])) at++;
                if (at === texts.length) break;
                found.push(texts[at++]);
            }
            if (found.length === patterns.length) {
                heardTo += at;
                say(`${what}: the live region said ${found.map((t) => JSON.stringify(t)).join(', ')}`);
                return texts.slice(0, at);
            }
            if (Date.now() > end)
                throw new Error(`${what}: the live region did not say ${patterns.join(', ')} within ${seconds} s; it said ${JSON.stringify(texts)}`);
            await sleep(100);
        }
    }

    // The shown screen: an application named by its caption, described by
    // its help text, with these controls ([role, name]); the page's title
    // is the caption, and the region said caption and help as it came.
    async function screen(what, caption, helpStart, controls) {
        const shown = await tree.waitFor(15, `${what} in the tree`, ({ nodes }) => {
            const application = node(nodes, 'application', caption);
            return application && controls.every(([role, name]) => node(nodes, role, name)) ? application : null;
        });
        if (!shown.description.startsWith(helpStart))
            throw new Error(`${what}: its description is ${JSON.stringify(shown.description)}, not the help text`);
        const title = await page.title();
        if (title !== caption) throw new Error(`${what}: the page's title is ${JSON.stringify(title)}`);
        await heard(`${what} shown`, [new RegExp(`^${escape(caption)}\\. ${escape(helpStart)}`)]);
    }

    // The focused control, once it is this one.
    async function focus(what, role, name) {
        await tree.waitFor(10, `${what}: the focus on ${role} ${JSON.stringify(name)}`, ({ nodes }) => {
            const f = focused(nodes);
            return f && f.role === role && (typeof name === 'function' ? name(f.name) : f.name === name);
        });
    }

    // A control's value (a range's words), once it matches.
    async function value(what, role, name, pattern) {
        const end = Date.now() + 10000;
        for (;;) {
            const { nodes } = await tree.read();
            const n = node(nodes, role, name);
            const now = n ? (role === 'spinbutton' ? await tree.valueText(n) : n.value) : undefined;
            if (now !== undefined && pattern.test(now)) {
                say(`${what}: ${role} ${JSON.stringify(name)} holds ${JSON.stringify(now)}`);
                return;
            }
            if (Date.now() > end) throw new Error(`${what}: ${role} ${JSON.stringify(name)} holds ${JSON.stringify(now)}, not ${pattern}`);
            await sleep(100);
        }
    }

    // The warning box: an alert dialog with its text and its OK button,
    // focused, and the text said at once by the assertive region.
    async function warning(text) {
        await tree.waitFor(10, 'the warning box in the tree', ({ nodes }) => {
            const box = nodes.find((n) => n.role === 'alertdialog' && (n.description === text || n.name.includes(text)));
            const f = focused(nodes);
            return box && f && f.role === 'button' && f.name === 'OK';
        });
        const end = Date.now() + 10000;
        let said = await tree.liveTexts('alert');
        while (said.at(-1) !== text) {
            if (Date.now() > end) throw new Error(`the assertive region said ${JSON.stringify(said)}, not ${JSON.stringify(text)}`);
            await sleep(100);
            said = await tree.liveTexts('alert');
        }
        say(`the warning: an alert dialog with OK focused, and the assertive region said ${JSON.stringify(text)}`);
    }

    return { screen, focus, value, heard, warning };
}

function escape(text) {
    return text.replace(/[.*+?^${}()|[\]\\]/g, '\\$&');
}
