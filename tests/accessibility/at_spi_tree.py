#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

"""The real program's accessibility tree as a screen reader reads it over
AT-SPI, before and after a typical lesson. Run on the accessibility bus
(on_accessibility_bus.sh); drives the program through AT-SPI actions and, for
presses on the plots, the mouse (xdotool). Prints each screen's tree (role,
name, description) and fails on what a screen reader could not use.
    at_spi_tree.py PROGRAM
"""

import os
import subprocess
import sys
import time

import pyatspi

FAILURES = []


def check(condition, what):
    if not condition:
        FAILURES.append(what)
        print("FAIL: " + what, file=sys.stderr)


def wait_for(predicate, what, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            value = predicate()
        except Exception:  # the tree changes under us while the program starts
            value = None
        if value:
            return value
        time.sleep(0.05)
    raise SystemExit("at_spi_tree: no " + what)


def application():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is not None and app.name == "attrattori":
            return app
    return None


def screen(caption_start):
    app = wait_for(application, "application attrattori on the bus")
    for window in app:
        if window is not None and window.name.startswith(caption_start):
            return window
    return None


def showing(caption_start):
    def shown():
        window = screen(caption_start)
        if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
            return window
        return None
    return wait_for(shown, "screen " + caption_start)


def find(root, name=None, role=None):
    for child in root:
        if child is None:
            continue
        if (name is None or child.name == name) and (role is None or child.getRoleName() == role):
            return child
        found = find(child, name, role) if child.getRoleName() != "text" else None
        if found is not None:
            return found
    return None


def control(window, name, role):
    found = find(window, name, role)
    if found is None:
        raise SystemExit("at_spi_tree: no %s '%s' in %s" % (role, name, window.name))
    return found


def press(window, name, role="push button"):
    action = control(window, name, role).queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press"))


def click(accessible, x, y):
    extents = accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(extents.x + x), str(extents.y + y), "click", "1"],
                   check=True)


def type_into(window, name, text):
    box = control(window, name, "text")
    box.queryEditableText().setTextContents(text)
    wait_for(lambda: box.queryText().getText(0, -1) == text, "text %s in %s" % (text, name))


def tree(window, heading):
    """Prints the tree as a screen reader walks it, and returns its rows."""
    print("== %s: %s '%s'" % (heading, window.getRoleName(), window.name))
    rows = []

    def walk(node, depth):
        for child in node:
            if child is None:
                continue
            row = (child.getRoleName(), child.name, child.description)
            rows.append(row)
            line = "  " * depth + "%s '%s'" % row[:2]
            if row[2]:
                line += " — " + row[2]
            print(line)
            # A text box's own parts (a viewport, scroll bars) are not controls.
            if row[0] != "text":
                walk(child, depth + 1)

    walk(window, 1)
    return rows


# A plot is worked as a spin box whose value is its keyboard cursor's place.
PLOT = "spin button"


def check_screen(window, rows, named_texts, plots):
    check(window.getRoleName() == "frame", "%s is a %s" % (window.name, window.getRoleName()))
    roles = [row[0] for row in rows]
    check("filler" not in roles, "%s has fillers (axis lines?)" % window.name)
    for role, name, _ in rows:
        if role in ("push button", "text", PLOT, "link", "radio button"):
            check(bool(name), "%s: a %s without a name" % (window.name, role))
    texts = [row[1] for row in rows if row[0] == "text"]
    check(texts == named_texts, "%s: text boxes named %s" % (window.name, texts))
    found = {row[1]: row[2] for row in rows if row[0] == PLOT}
    check(sorted(found) == sorted(plots), "%s: plots %s" % (window.name, sorted(found)))
    for name in found:
        check(bool(found[name]), "%s: plot %s undescribed" % (window.name, name))
    return found


def main():
    program = sys.argv[1]
    env = dict(os.environ, LANG="it_IT.UTF-8", LC_ALL="it_IT.UTF-8")
    child = subprocess.Popen([program], env=env)
    try:
        attractor_caption = "Metodo degli attrattori"
        sensitivity_caption = "Attrattori e curva logistica"
        butterfly_caption = "Effetto farfalla"

        attractor = showing(attractor_caption)
        rows = tree(attractor, "before the lesson")
        check_screen(attractor, rows, ["y="], ["Parabola e diagonale", "Diagramma di biforcazione"])
        link = [row for row in rows if row[0] == "link"]
        check(len(link) == 1 and link[0][2].endswith("/FRATTALI/farfalla.htm"),
              "the site link: %s" % link)
        action = control(attractor, link[0][1], "link").queryAction()
        check("Press" in [action.getName(i) for i in range(action.nActions)],
              "the link has no Press action")

        press(attractor, "Traccia attrattori")
        sensitivity = showing(sensitivity_caption)
        check_screen(sensitivity, tree(sensitivity, "before the lesson"), ["R="],
                     ["Valore al centesimo passaggio"])
        press(sensitivity, "Effetto farfalla")
        butterfly = showing(butterfly_caption)
        check_screen(butterfly, tree(butterfly, "before the lesson"), ["Punto di partenza"],
                     ["Orbita per R = 4"])
        press(butterfly, "Indietro")
        sensitivity = showing(sensitivity_caption)
        press(sensitivity, "Indietro")
        attractor = showing(attractor_caption)

        # The lesson of the README.
        type_into(attractor, "y=", "3,2")
        press(attractor, "Disegna parabola")
        pic1 = control(attractor, "Parabola e diagonale", PLOT)
        # The keyboard cursor starts in the middle: what a press there would choose.
        spoken = pic1.queryText().getText(0, -1)
        check(spoken == "x iniziale 0,5", "Pic1's cursor reads %r" % spoken)
        # Its value counts the places row by row: the middle of 223 × 221.
        place = pic1.queryValue().currentValue
        check(place == 110 * 223 + 111, "Pic1's cursor at place %s" % place)
        wait_for(lambda: pic1.description.startswith("Parabola per R = 3,2"), "the parabola")
        click(pic1, 100, 100)
        wait_for(lambda: "punto di partenza 0,4" in pic1.description, "the start point")
        press(attractor, "Cerca attrattore")
        time.sleep(3)
        press(attractor, "Stop")
        wait_for(lambda: "ragnatela di" in pic1.description, "the cobweb")
        time.sleep(1)
        press(attractor, "Riprendi")
        press(attractor, "Disegna Logistica")
        pic2 = control(attractor, "Diagramma di biforcazione", PLOT)
        spoken = pic2.queryText().getText(0, -1)
        check(spoken == "R = 3,00", "Pic2's cursor reads %r" % spoken)
        wait_for(lambda: pic2.description.startswith("Diagramma di biforcazione disegnato;"), "the diagram")
        click(pic2, 252, 100)
        wait_for(lambda: "scelto R = 3,57" in pic2.description, "the choice of R")
        after = check_screen(attractor, tree(attractor, "after the lesson"), ["y="],
                             ["Parabola e diagonale", "Diagramma di biforcazione"])
        check("ragnatela di" in after.get("Parabola e diagonale", ""), "no cobweb told")

        press(attractor, "Traccia attrattori")
        sensitivity = showing(sensitivity_caption)
        press(sensitivity, "Traccia")
        picture1 = control(sensitivity, "Valore al centesimo passaggio", PLOT)
        wait_for(lambda: picture1.description.startswith("Traccia per R = 3,57, valori da"), "the trace")
        press(sensitivity, "Logistica")
        wait_for(lambda: "a colori" in picture1.description, "the coloured diagram")
        click(picture1, 300, 184)
        wait_for(lambda: "2 tracce" in picture1.description, "the marker's trace")
        check_screen(sensitivity, tree(sensitivity, "after the lesson"), ["R="],
                     ["Valore al centesimo passaggio"])

        press(sensitivity, "Effetto farfalla")
        butterfly = showing(butterfly_caption)
        press(butterfly, "VAI")
        pic1 = control(butterfly, "Orbita per R = 4", PLOT)
        wait_for(lambda: pic1.description.startswith("1 orbita"), "the first orbit")
        control(butterfly, "Verde", "radio button").queryAction().doAction(0)
        type_into(butterfly, "Punto di partenza", "0.1231")
        press(butterfly, "VAI")
        wait_for(lambda: pic1.description.startswith("2 orbite"), "the second orbit")
        check_screen(butterfly, tree(butterfly, "after the lesson"), ["Punto di partenza"],
                     ["Orbita per R = 4"])
    finally:
        child.terminate()
        child.wait(timeout=10)
    if FAILURES:
        sys.exit(1)


if __name__ == "__main__":
    main()
