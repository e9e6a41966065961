// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// Screens found in a page's screenshot and compared with their pictures, pixel
// for pixel in red, green and blue (the page's alpha is always opaque).

import { readFileSync, writeFileSync } from 'node:fs';
import pngjs from 'pngjs';

const { PNG } = pngjs;

// { width, height, data } with four bytes a pixel, whatever the file's format.
export function decodePng(buffer) {
    return PNG.sync.read(buffer);
}

export function readPng(file) {
    return decodePng(readFileSync(file));
}

export function writePng(file, image) {
    const png = new PNG({ width: image.width, height: image.height });
    image.data.copy(png.data);
    writeFileSync(file, PNG.sync.write(png));
}

function samePixel(a, ai, b, bi) {
    return a.data[ai] === b.data[bi] && a.data[ai + 1] === b.data[bi + 1] && a.data[ai + 2] === b.data[bi + 2];
}

// The top left corner of picture in shot, found by the part of it inside
// region ({ x, y, w, h } in the picture), which must match exactly: null when
// it is nowhere. The pixels of the region that differ from its first one are
// tried first, so that most places fail at once.
export function locate(shot, picture, region) {
    const at = (x, y) => (y * picture.width + x) * 4;
    const first = at(region.x, region.y);
    const telling = [];
    for (let y = region.y; y < region.y + region.h; y++)
        for (let x = region.x; x < region.x + region.w; x++)
            if (!samePixel(picture, at(x, y), picture, first)) telling.push([x, y]);
    const step = Math.max(1, Math.floor(telling.length / 48));
    const samples = telling.filter((_, i) => i % step === 0);
    for (let oy = 0; oy + picture.height <= shot.height; oy++) {
        for (let ox = 0; ox + picture.width <= shot.width; ox++) {
            const matches = ([x, y]) => samePixel(shot, ((oy + y) * shot.width + ox + x) * 4, picture, at(x, y));
            if (!samples.every(matches)) continue;
            if (differences(shot, picture, { x: ox, y: oy }, region).count === 0) return { x: ox, y: oy };
        }
    }
    return null;
}

// The pixels of picture (or of its region) that differ from shot with the
// picture's corner at origin: their count and the box around them.
export function differences(shot, picture, origin, region = { x: 0, y: 0, w: picture.width, h: picture.height }) {
    let count = 0;
    let box = null;
    for (let y = region.y; y < region.y + region.h; y++) {
        for (let x = region.x; x < region.x + region.w; x++) {
            const sx = origin.x + x;
            const sy = origin.y + y;
            const inside = sx >= 0 && sy >= 0 && sx < shot.width && sy < shot.height;
            if (inside && samePixel(shot, (sy * shot.width + sx) * 4, picture, (y * picture.width + x) * 4)) continue;
            count++;
            box = box
                ? { left: Math.min(box.left, x), top: Math.min(box.top, y), right: Math.max(box.right, x), bottom: Math.max(box.bottom, y) }
                : { left: x, top: y, right: x, bottom: y };
        }
    }
    return { count, box };
}

// The part of shot of the picture's size at origin.
export function crop(shot, origin, width, height) {
    const data = Buffer.alloc(width * height * 4);
    for (let y = 0; y < height; y++) {
        const start = ((origin.y + y) * shot.width + origin.x) * 4;
        shot.data.copy(data, y * width * 4, start, start + width * 4);
    }
    return { width, height, data };
}

// Writes the cropped screen, and where it differs from the picture a map of
// the differing pixels in red over a dimmed picture.
export function writeComparison(stem, screen, picture) {
    writePng(`${stem}.png`, screen);
    if (screen.data.equals(picture.data)) return;
    const map = { width: picture.width, height: picture.height, data: Buffer.alloc(picture.data.length) };
    for (let i = 0; i < picture.data.length; i += 4) {
        const same = samePixel(screen, i, picture, i);
        map.data[i] = same ? picture.data[i] >> 2 : 255;
        map.data[i + 1] = same ? picture.data[i + 1] >> 2 : 0;
        map.data[i + 2] = same ? picture.data[i + 2] >> 2 : 0;
        map.data[i + 3] = 255;
    }
    writePng(`${stem}.diff.png`, map);
}
