// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's sound: one AudioContext for the program's whole run, as the Web
// Audio API advises. Qt's sink opens an OpenAL context for every melody, and
// emscripten's OpenAL makes a new AudioContext for each and never closes one:
// every H would leave another running. The context is resumed whenever it is
// asked for again: one made before the page's first gesture starts suspended,
// and the asking comes from a key, a gesture.
(() => {
    const Base = window.AudioContext || window.webkitAudioContext;
    if (!Base) return;
    const made = new Map();
    function SharedAudioContext(options) {
        const rate = (options && options.sampleRate) || 0;
        let context = made.get(rate);
        if (!context) {
            context = new Base(options);
            made.set(rate, context);
            // Closed, it is forgotten at once (its state says so only
            // later): Qt closes the one it makes only to ask for the rate.
            const close = context.close.bind(context);
            context.close = () => {
                made.delete(rate);
                return close();
            };
        }
        if (context.state === "suspended") context.resume().catch(() => {});
        return context;
    }
    SharedAudioContext.prototype = Base.prototype;
    window.AudioContext = SharedAudioContext;
    if (window.webkitAudioContext) window.webkitAudioContext = SharedAudioContext;
})();
