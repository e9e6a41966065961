#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

"""The README's typical lesson as a blind student does it: keys only, through
xdotool, with Orca speaking. Each step waits for what Orca must say, read from
the SPEECH OUTPUT lines of its debug file, and fails with what it did say.
Runs beside Orca started by with_orca.sh.
    lesson.py PROGRAM              the desktop program
    lesson.py --page PAGE_FOLDER [chromium]
                                   the browser build, in Firefox ESR (or
                                   Chromium)
Prints each step's keys and Orca's words. The page says the same as the
desktop, but its announcements come from a live region, which Orca reads
without the word "notifica" it says before a notification's. The warning's
text and the steps a search speaks are the program's, from the layout.json
of a native build (tools/layout_json) that ATTRATTORI_LAYOUT names."""

import json
import os
import re
import subprocess
import sys
import time

# The source folder stays as it is: no compiled copy of page.py beside it.
sys.dont_write_bytecode = True
import page  # noqa: E402

SPEECH = re.compile(r"SPEECH OUTPUT: '(.*?)'\s*\{", re.S)

with open(os.environ["ATTRATTORI_LAYOUT"], encoding="utf-8") as layout:
    FACTS = json.load(layout)["facts"]


class Orca:
    """What Orca has said, from its debug file, as it grows."""

    def __init__(self, path):
        self.path = path
        self.utterances = []
        self.read_to = 0  # characters of the file parsed
        self.heard_to = 0  # utterances already matched by a step

    def refresh(self):
        try:
            with open(self.path, encoding="utf-8", errors="replace") as f:
                text = f.read()
        except FileNotFoundError:
            return
        # Only whole utterances: one may still be half written.
        last = text.rfind("SPEECH OUTPUT:", self.read_to)
        end = text.find("{", last) if last >= 0 else -1
        if end < 0:
            end = last if last >= 0 else len(text)
        for match in SPEECH.finditer(text, self.read_to, end + 1):
            self.utterances.append(match.group(1).replace("\r", "").replace("\n", " ").strip())
            self.read_to = match.end()

    def mode(self):
        """The mode Orca last said it took up in a page ("focus" or
        "navigazione"), or None: it starts a page in browse mode."""
        self.refresh()
        for utterance in reversed(self.utterances):
            found = re.match(r"Modalità (focus|navigazione)", utterance)
            if found:
                return found.group(1)
        return None

    def heard(self, pattern, timeout):
        """Whether an utterance from here on matches within timeout seconds
        (then those up to it are passed over)."""
        try:
            self.wait_for(pattern, timeout)
            return True
        except AssertionError:
            return False

    def wait_for(self, pattern, timeout):
        """The first utterance from here on that matches; all before it are
        passed over. Fails after timeout seconds."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        while True:
            self.refresh()
            for i in range(self.heard_to, len(self.utterances)):
                if wanted.search(self.utterances[i]):
                    said = self.utterances[self.heard_to:i + 1]
                    self.heard_to = i + 1
                    return said
            if time.monotonic() > deadline:
                said = self.utterances[self.heard_to:]
                raise AssertionError("Orca did not say /%s/ within %d s; it said: %s"
                                     % (pattern, timeout, said))
            time.sleep(0.1)


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True, timeout=20)
        time.sleep(0.35)


def typed(text):
    subprocess.run(["xdotool", "type", "--delay", "120", text], check=True, timeout=20)
    time.sleep(0.3)


def main():
    in_page = sys.argv[1] == "--page"
    # What Orca says before an announcement.
    notice = "^" if in_page else "^notifica "
    orca = Orca(os.environ["ORCA_DEBUG_FILE"])
    steps = []

    # The page answers a key through the browser, its accessibility tree and
    # Orca's: on a busy machine it once took longer than 15 s.
    def step(what, pressed, pattern, timeout=30 if in_page else 15):
        if pressed:
            for action in pressed:
                if action.startswith("type:"):
                    typed(action[len("type:"):])
                else:
                    keys(action)
        said = orca.wait_for(pattern, timeout)
        steps.append((what, " ".join(pressed), said))
        print("%.1f s | %s | %s | %s" % (time.monotonic() - began, what,
                                         " ".join(pressed) or "(none)", " / ".join(said)),
              flush=True)

    orca.wait_for(r"^Lettore schermo attivo", 60)
    began = time.monotonic()
    if in_page:
        app = page.Page(*sys.argv[2:4])
    else:
        program = subprocess.Popen([sys.argv[1]])
    try:
        # The page loads the program first.
        try:
            step("start-up", [], r"^Traccia attrattori pulsante", 60 if in_page else 30)
        except AssertionError:
            if not in_page:
                raise
            # On a busy machine Orca in Firefox now and then says the page's
            # load and not the focus the program gives at its start. A
            # student who hears no control moves away and back.
            step("start-up, then away and back", ["shift+Tab", "Tab"],
                 r"^Traccia attrattori pulsante")
        if in_page:
            # Orca 43 takes up its focus mode at load or as the focus reaches
            # the first plot, a spin button; now and then (once in seven runs
            # here) it stays in browse mode, where it would take the digits
            # for its heading keys. A student who last heard "Modalità
            # navigazione", or no mode at all, then presses Orca+A.
            step("to the left plot", ["Tab"], r"^Parabola e diagonale")
            orca.heard(r"^Modalità focus", 5)
            if orca.mode() != "focus":
                step("Orca's focus mode", ["Insert+a"], r"^Modalità focus")
            step("y= 5 typed", ["Tab", "Tab", "ctrl+a", "type:5"], r"^5$")
        else:
            step("y= 5 typed", ["Tab", "Tab", "Tab", "ctrl+a", "type:5"], r"^5$")
        step("the warning for y= 5", ["Tab", "space"], re.escape(FACTS["rangeWarning"]))
        step("the warning closed, the parabola drawn anyway", ["Return"],
             notice + r"Parabola per R = 5 con la diagonale")
        step("type 3,2, Disegna parabola",
             ["shift+Tab", "ctrl+a", "type:3,2", "Tab", "space"],
             notice + r"Parabola per R = 3,2 con la diagonale")
        step("to the left plot", ["shift+Tab", "shift+Tab", "shift+Tab"],
             r"^Parabola e diagonale")
        step("its cursor to x = 0,4", ["Home"] + ["Page_Up"] * 10, r"^x iniziale 0,4$")
        step("the start point chosen", ["Return"], notice + r"x iniziale 0,4")
        step("Cerca attrattore", ["Tab", "Tab", "Tab", "Tab", "space"],
             notice + r"Ricerca dell'attrattore per R = 3,2 dal punto 0,4")
        spoken = FACTS["spokenStepInterval"]
        step("the search goes on", [], notice + r"Passo %d: 0,\d{4}" % spoken)
        step("and on", [], notice + r"Passo %d: 0,\d{4}" % (2 * spoken))
        step("Stop", ["Tab", "Tab", "space"], notice + r"Riprendi")
        step("the search's end by Stop", [],
             notice + r"Ricerca fermata al passo \d+: 0,\d{4}; alterna 2 valori: 0,513 e 0,799")
        step("Riprendi", ["space"], notice + r"Stop")
        step("type 2,5, Disegna parabola",
             ["shift+Tab"] * 4 + ["ctrl+a", "type:2,5", "Tab", "space"],
             notice + r"Parabola per R = 2,5 con la diagonale")
        step("Cerca attrattore again", ["Tab", "space"],
             notice + r"Ricerca dell'attrattore per R = 2,5 dal punto 0,4")
        step("the attractor found", [], notice + r"Attrattore trovato al passo \d+: 0,6000", 60)
        step("Disegna Logistica", ["Tab", "space"],
             notice + r"Diagramma di biforcazione disegnato", 60)
        step("to the diagram", ["shift+Tab"] * 4, r"^Diagramma di biforcazione")
        # Its description ends with how to hear it, or why it cannot be heard.
        step("its description", [], r"disegnato; (H per ascoltare|audio non disponibile)\.?$")
        step("its cursor to R = 3,57", ["Home"] + ["Page_Up"] * 25 + ["Right", "Right"],
             r"R = 3,57")
        step("R chosen", ["Return"], notice + r"R = 3,57")
        step("Traccia attrattori", ["shift+Tab", "shift+Tab", "space"],
             r"Ricerca della sensibilità|Sensibilità|dal sito")
        step("R carried to the second screen", ["Tab", "Tab", "Tab"], r"3,57")
        step("Traccia", ["Tab", "space"],
             notice + r"Traccia per R = 3,57, valori da 0,\d\d a 0,\d\d", 30)
        step("to the trace, its cursor to height 0,50",
             ["shift+Tab", "shift+Tab", "End"] + ["Page_Down"] * 18 + ["Down"] * 4,
             r"^punto di partenza 0,50, altezza 0,50$")
        # Two texts 3 ms apart: the trace the press draws, then the marker.
        step("the trace drawn by the press", ["Return"],
             notice + r"2 tracce, l'ultima per R = 3,57, valori da", 30)
        step("the marker placed", [],
             notice + r"altezza 0,50; 2 tracce, l'ultima per R = 3,57, valori da")
        step("Effetto farfalla", ["Tab"] * 5 + ["space"], r"Effetto farfalla - dal sito")
        # Orca ends a notification's words with a full stop, not a live region's.
        step("VAI", ["Tab", "Tab", "space"], notice + r"1 orbita: rosso da 0,123\.?$")
        step("a second start point", ["Tab", "Tab", "Tab", "ctrl+a", "type:0,1231"], r"^1$")
        step("VAI again", ["shift+Tab", "shift+Tab", "shift+Tab", "space"],
             notice + r"2 orbite: rosso da 0,123, rosso da 0,1231; le ultime 2 si separano "
             r"di più di 0,1 al passo 10")
    finally:
        if in_page:
            app.stop()
        else:
            program.terminate()
            try:
                program.wait(10)
            except subprocess.TimeoutExpired:
                program.kill()
    print("screen_reader: the lesson was heard in %d steps%s" % (len(steps), " in the page" if in_page else ""))


if __name__ == "__main__":
    try:
        main()
    except AssertionError as failure:
        print("screen_reader: %s" % failure, file=sys.stderr)
        sys.exit(1)
