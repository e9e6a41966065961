// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What a page test says as it goes: each line with the seconds since the
// test started. A Failure is a check's, told without a stack.

const started = Date.now();

export const say = (text) => console.log(`${((Date.now() - started) / 1000).toFixed(1).padStart(6)} s  ${text}`);

export class Failure extends Error {}

export function check(condition, text) {
    if (!condition) throw new Failure(text);
}

// The line a test ends with when it fails.
export function failureText(error) {
    return `FAIL: ${error instanceof Failure ? error.message : error.stack}`;
}
