// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The page as Chromium's accessibility tree gives it to a screen reader
// (DevTools Accessibility.getFullAXTree; Chromium started with
// --force-renderer-accessibility): the controls of the shown screen with
// their roles, names, descriptions and values, the focused one, and the texts
// of the live regions in the order they came. There Chromium gives every
// range's valuetext as "", even a fixed aria-valuetext's, so a range's words
// are read from the attribute of the node's element.

import { sleep } from './chromium.mjs';

// The tree now: its nodes, each { role, name, value, description, focused,
// live, children, backendId }, and the root.
async function read(session) {
    const { nodes } = await session.send('Accessibility.getFullAXTree');
    const byId = new Map();
    for (const n of nodes) {
        const property = (name) => n.properties?.find((p) => p.name === name)?.value?.value;
        byId.set(n.nodeId, {
            ignored: n.ignored,
            role: n.role?.value ?? '',
            name: n.name?.value ?? '',
            value: n.value?.value === undefined ? '' : String(n.value.value),
            description: n.description?.value ?? '',
            focused: property('focused') === true,
            backendId: n.backendDOMNodeId,
            live: property('live') ?? '',
            childIds: n.childIds ?? [],
        });
    }
    for (const node of byId.values()) node.children = node.childIds.map((id) => byId.get(id)).filter(Boolean);
    return { nodes: [...byId.values()].filter((n) => !n.ignored), root: byId.get(nodes[0].nodeId) };
}

// The text under a node, from its static texts in order.
function textOf(node) {
    if (node.role === 'StaticText') return node.name;
    return node.children.map(textOf).join('');
}

export async function accessibilityTree(page) {
    const session = await page.createCDPSession();
    await session.send('Accessibility.enable');
    const tree = {
        read: () => read(session),
        // The words of a range (a spin button), as aria-valuetext gives them.
        valueText: async (node) => {
            const { object } = await session.send('DOM.resolveNode', { backendNodeId: node.backendId });
            const { result } = await session.send('Runtime.callFunctionOn', {
                objectId: object.objectId,
                functionDeclaration: 'function () { return this.getAttribute("aria-valuetext") ?? ""; }',
                returnByValue: true,
            });
            return result.value;
        },
        // Each text of the live region of this role ('log' the polite one,
        // 'alert' the assertive one), oldest first.
        liveTexts: async (role) => {
            const { nodes } = await read(session);
            const region = nodes.find((n) => n.role === role && n.live);
            return region ? region.children.map(textOf).filter((t) => t !== '') : [];
        },
        // Polls the tree until test({ nodes, root }) gives a result, for at
        // most seconds; fails with what describe(tree) says of the last one.
        waitFor: async (seconds, what, test) => {
            const end = Date.now() + seconds * 1000;
            for (;;) {
                const now = await read(session);
                const result = test(now);
                if (result) return result;
                if (Date.now() > end) throw new Error(`${what}: not within ${seconds} s; the tree held:\n${outline(now)}`);
                await sleep(100);
            }
        },
    };
    return tree;
}

// The node of this role and name (a string, or a test of the name).
export function node(nodes, role, name) {
    const matches = typeof name === 'function' ? name : (n) => n === name;
    return nodes.find((n) => n.role === role && matches(n.name));
}

// The focused node, the page itself left out.
export const focused = (nodes) => nodes.find((n) => n.focused && n.role !== 'RootWebArea');

// One line a node, for a failure's message.
export function outline({ nodes }) {
    return nodes
        .filter((n) => !['StaticText', 'InlineTextBox', 'generic', 'none'].includes(n.role))
        .map((n) => {
            const parts = [n.role, JSON.stringify(n.name)];
            if (n.value) parts.push(`value=${JSON.stringify(n.value)}`);
            if (n.description) parts.push(`description=${JSON.stringify(n.description.slice(0, 60))}`);
            if (n.focused) parts.push('focused');
            if (n.live) parts.push(`live=${n.live}: ${JSON.stringify(textOf(n).slice(-200))}`);
            return `  ${parts.join(' ')}`;
        })
        .join('\n');
}
