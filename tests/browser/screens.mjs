// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The three screens as a person meets them in the page: their pictures in
// docs/, the part of each that no step of the lesson changes (by which the
// screen is found), and where the controls lie, in pixels from the screen's
// top left corner. The places are the layout tables' twips rectangles
// (*_layout.cpp), at 15 twips a pixel; a plot is pressed at a point of its
// drawing area, inside its border.

const pixels = (twips) => Math.round(twips / 15);

// The middle of a control's rectangle, in twips as its layout table gives it;
// inside is the top left corner of the frame that holds it.
function control(left, top, width, height, inside = { x: 0, y: 0 }) {
    return { x: inside.x + pixels(left + width / 2), y: inside.y + pixels(top + height / 2) };
}

// A point of a plot's drawing area, in the pixels its handler is given.
function plot(left, top, border) {
    return (x, y) => ({ x: pixels(left) + border + x, y: pixels(top) + border + y });
}

export const attractor = {
    name: 'attractor screen',
    picture: 'attractor_screen.png',
    caption: 'Metodo degli attrattori e curva logistica - dal sito https://www.example.org',
    // The help text under the buttons.
    fixed: { x: 16, y: 480, w: 601, h: 65 },
    Text1: control(960, 4680, 732, 288),
    CmdInizio: control(240, 5160, 1335, 615),
    CmdSpirale: control(1560, 5160, 1455, 615),
    Command1: control(240, 5760, 1335, 615),
    CmdStop: control(1560, 5760, 1455, 615),
    cmdEnd: control(240, 6360, 2775, 375),
    cmdAvanti: control(600, 120, 1575, 375),
    Pic1: plot(240, 960, 1),
    Pic2: plot(4320, 360, 0),
    // What a search changes on its screen, as regions: Pic1, and the two
    // captions under the plots (the step with its value, and the change).
    searchPlot: { x: 16, y: 64, w: 225, h: 223 },
    captions: { x: 216, y: 334, w: 417, h: 36 },
};

export const sensitivity = {
    name: 'sensitivity screen',
    picture: 'sensitivity_screen.png',
    caption: 'Attrattori e curva logistica - dal sito https://www.example.org',
    helpStart: 'Il valore di R è lo stesso inserito nel primo Form',
    // The two help texts at the foot.
    fixed: { x: 8, y: 432, w: 617, h: 74 },
    CmdIndietro: control(120, 0, 855, 255),
    Command3: control(1080, 0, 1695, 255),
    cmdTraccia: control(2880, 0, 1095, 255),
    cmdLogistica: control(4080, 0, 975, 255),
    Picture1: plot(600, 600, 0),
};

const colourFrame = { x: pixels(120), y: pixels(0) };

export const butterfly = {
    name: 'butterfly screen',
    picture: 'butterfly_screen.png',
    caption: 'Effetto farfalla - dal sito https://www.example.org',
    helpStart: "Scegli un colore e visualizza l'andamento degli attrattori",
    // The help text at the foot.
    fixed: { x: 8, y: 416, w: 513, h: 57 },
    Command2: control(5160, 120, 975, 255),
    cmdVai: control(4440, 480, 615, 255),
    optVerde: control(3000, 320, 975, 195, colourFrame),
    txtx0: control(6240, 360, 1509, 285),
    pic1: plot(120, 840, 2),
};
