// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// An X display of its own for a headed browser: Xvfb picks a free number and
// writes it to a descriptor, so two runs never collide.

import { spawn } from 'node:child_process';

// Resolves to { display: ':N', stop() } once the server is up.
export async function startXvfb(screen = '1280x1024x24') {
    const server = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', screen, '-nolisten', 'tcp'], {
        stdio: ['ignore', 'ignore', 'ignore', 'pipe'],
    });
    const number = await new Promise((resolve, reject) => {
        let text = '';
        server.stdio[3].on('data', (chunk) => {
            text += chunk;
            if (text.includes('\n')) resolve(text.trim());
        });
        server.once('error', reject);
        server.once('exit', (code) => reject(new Error(`Xvfb ended (${code}) before it gave a display`)));
    });
    return {
        display: `:${number}`,
        stop: () =>
            new Promise((resolve) => {
                if (server.exitCode !== null) return resolve();
                server.once('exit', () => resolve());
                server.kill();
            }),
    };
}
