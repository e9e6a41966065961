// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The three screens as a person meets them in the page: their pictures in
// docs/, the part of each that no step of the lesson changes (by which the
// screen is found), and where the controls lie, in pixels from the screen's
// top left corner. The places, captions and the program's facts the tests
// check against are the program's own: the native build writes them from
// the screens its layout tables build (tools/layout_json), into the file
// ATTRATTORI_LAYOUT names. A plot is pressed at a point of its drawing area,
// inside its border.

import { readFileSync } from 'node:fs';

if (!process.env.ATTRATTORI_LAYOUT) {
    throw new Error('ATTRATTORI_LAYOUT names no file: the layout.json of a native build');
}
const layout = JSON.parse(readFileSync(process.env.ATTRATTORI_LAYOUT, 'utf8'));

// The middle of a control of the screen.
function placeOf(screen, name) {
    const place = layout[screen]?.[name];
    if (!place) {
        throw new Error(`${process.env.ATTRATTORI_LAYOUT} has no control ${name} on the ${screen} screen`);
    }
    return place;
}
const control = (screen, name) => {
    const place = placeOf(screen, name);
    return { x: place.x + Math.floor(place.width / 2), y: place.y + Math.floor(place.height / 2) };
};

// A point of a plot's drawing area, in the pixels its handler is given.
const plot = (screen, name) => {
    const { client } = placeOf(screen, name);
    return (x, y) => ({ x: client.x + x, y: client.y + y });
};

// The width of a plot's drawing area.
const plotWidth = (screen, name) => {
    const { x, width, client } = placeOf(screen, name);
    return width - 2 * (client.x - x);
};

// The region the controls named cover together, as far as the screen goes.
const region = (screen, ...names) => {
    const places = names.map((name) => placeOf(screen, name));
    const { width, height } = layout.screens[screen];
    const x = Math.min(...places.map((p) => p.x));
    const y = Math.min(...places.map((p) => p.y));
    const right = Math.min(width, Math.max(...places.map((p) => p.x + p.width)));
    const bottom = Math.min(height, Math.max(...places.map((p) => p.y + p.height)));
    return { x, y, w: right - x, h: bottom - y };
};

// The search's pace, the warning, the orbit: see tools/layout_json.
export const facts = layout.facts;
// A button's or label's caption.
export const captionOf = (screen, name) => placeOf(screen, name).caption;

export const attractor = {
    name: 'attractor screen',
    picture: 'attractor_screen.png',
    caption: layout.screens.attractor.title,
    // The help text under the buttons.
    fixed: region('attractor', 'Label6'),
    Text1: control('attractor', 'Text1'),
    CmdInizio: control('attractor', 'CmdInizio'),
    CmdSpirale: control('attractor', 'CmdSpirale'),
    Command1: control('attractor', 'Command1'),
    CmdStop: control('attractor', 'CmdStop'),
    cmdEnd: control('attractor', 'cmdEnd'),
    cmdAvanti: control('attractor', 'cmdAvanti'),
    Pic1: plot('attractor', 'Pic1'),
    Pic2: plot('attractor', 'Pic2'),
    Pic2Width: plotWidth('attractor', 'Pic2'),
    // What a search changes on its screen, as regions: Pic1, and the two
    // captions under the plots (the step with its value, and the change),
    // which grow to the right with their text.
    searchPlot: region('attractor', 'Pic1'),
    captions: { ...region('attractor', 'lblRis', 'LblDiff'), w: layout.screens.attractor.width - placeOf('attractor', 'lblRis').x },
};

export const sensitivity = {
    name: 'sensitivity screen',
    picture: 'sensitivity_screen.png',
    caption: layout.screens.sensitivity.title,
    helpStart: 'Il valore di R è lo stesso inserito nel primo Form',
    // The two help texts at the foot.
    fixed: region('sensitivity', 'Label4', 'Label5'),
    CmdIndietro: control('sensitivity', 'CmdIndietro'),
    Command3: control('sensitivity', 'Command3'),
    cmdTraccia: control('sensitivity', 'cmdTraccia'),
    cmdLogistica: control('sensitivity', 'cmdLogistica'),
    txtR: control('sensitivity', 'txtR'),
    Picture1: plot('sensitivity', 'Picture1'),
    Picture1Width: plotWidth('sensitivity', 'Picture1'),
};

export const butterfly = {
    name: 'butterfly screen',
    picture: 'butterfly_screen.png',
    caption: layout.screens.butterfly.title,
    helpStart: "Scegli un colore e visualizza l'andamento degli attrattori",
    // The help text at the foot.
    fixed: region('butterfly', 'Label2'),
    Command2: control('butterfly', 'Command2'),
    cmdVai: control('butterfly', 'cmdVai'),
    optVerde: control('butterfly', 'optVerde'),
    txtx0: control('butterfly', 'txtx0'),
    pic1: plot('butterfly', 'pic1'),
};
