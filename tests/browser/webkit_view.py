#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

"""A WebKitGTK view for the browser tests (webkit.mjs starts it): one window
at the screen's top left corner, WebGL on, drawn in software. Commands come
as JSON lines on standard input, answers go as JSON lines to descriptor 3,
and so does each line of the page's console, as {"console": "..."}. The keys and
the pointer are real X events, which webkit.mjs sends with xdotool.
  {"id": 1, "cmd": "goto", "url": "..."}        loads, answers once loaded
  {"id": 2, "cmd": "call", "body": "return ..."} runs an async function body
  {"id": 3, "cmd": "shot"}                      the visible page as PNG, base64
  {"id": 4, "cmd": "loads"}                     how many loads have finished
Each page gets a counter of its key and pointer events, so that webkit.mjs
can wait until what it sent has arrived."""

import base64
import io
import json
import os
import pty
import sys

import gi

gi.require_version("Gtk", "3.0")
gi.require_version("WebKit2", "4.1")
gi.require_foreign("cairo")
from gi.repository import GLib, Gtk, WebKit2  # noqa: E402

WIDTH, HEIGHT = int(sys.argv[1]), int(sys.argv[2])
answers = os.fdopen(3, "w", buffering=1)

# WebKit's web process writes the console to its standard error, which it
# inherits, and would flush a pipe only at its end: a terminal gets each line
# at once, so a page that froze still leaves what it wrote. This program's
# own errors come the same way.
console_master, console_slave = pty.openpty()
os.dup2(console_slave, 1)
os.dup2(console_slave, 2)
os.close(console_slave)
console_text = b""


def console_readable(_source, _condition):
    global console_text
    try:
        console_text += os.read(console_master, 65536)
    except OSError:
        return False
    *lines, console_text = console_text.split(b"\n")
    for line in lines:
        answers.write(json.dumps({"console": line.decode("utf-8", "replace").rstrip("\r")}) + "\n")
    return True

# The events that reached the page, counted before any of the page's own
# handlers sees them (and whatever those do with them).
COUNTER = """
window.attrattoriEvents = { keydown: 0, keyup: 0, pointerup: 0 };
for (const type of Object.keys(window.attrattoriEvents))
  window.addEventListener(type, () => { window.attrattoriEvents[type]++; }, true);
"""


def answer(ident, **fields):
    answers.write(json.dumps({"id": ident, **fields}) + "\n")


window = Gtk.Window()
window.set_decorated(False)
window.set_default_size(WIDTH, HEIGHT)
window.move(0, 0)
content = WebKit2.UserContentManager()
content.add_script(
    WebKit2.UserScript(
        COUNTER,
        WebKit2.UserContentInjectedFrames.TOP_FRAME,
        WebKit2.UserScriptInjectionTime.START,
        None,
        None,
    )
)
view = WebKit2.WebView.new_with_user_content_manager(content)
settings = view.get_settings()
settings.set_enable_write_console_messages_to_stdout(True)
settings.set_enable_webgl(True)
settings.set_hardware_acceleration_policy(WebKit2.HardwareAccelerationPolicy.NEVER)
window.add(view)
window.connect("destroy", Gtk.main_quit)
window.show_all()

loads = 0
waiting_load = []


def on_load(_view, event):
    global loads
    if event == WebKit2.LoadEvent.FINISHED:
        loads += 1
        while waiting_load:
            answer(waiting_load.pop(0), loads=loads)


view.connect("load-changed", on_load)


def called(_view, result, ident):
    try:
        value = view.call_async_javascript_function_finish(result)
        text = value.to_json(0) if value is not None else None
        answer(ident, value=json.loads(text) if text not in (None, "undefined") else None)
    except GLib.Error as error:
        answer(ident, error=error.message)


def shot_taken(_view, result, ident):
    try:
        surface = view.get_snapshot_finish(result)
        buffer = io.BytesIO()
        surface.write_to_png(buffer)
        answer(ident, png=base64.b64encode(buffer.getvalue()).decode("ascii"))
    except GLib.Error as error:
        answer(ident, error=error.message)


def command(line):
    request = json.loads(line)
    ident, cmd = request["id"], request["cmd"]
    if cmd == "goto":
        waiting_load.append(ident)
        view.load_uri(request["url"])
    elif cmd == "call":
        view.call_async_javascript_function(
            request["body"], -1, None, None, None, None, called, ident
        )
    elif cmd == "shot":
        view.get_snapshot(
            WebKit2.SnapshotRegion.VISIBLE, WebKit2.SnapshotOptions.NONE, None, shot_taken, ident
        )
    elif cmd == "loads":
        answer(ident, loads=loads)
    elif cmd == "close":
        answer(ident)
        Gtk.main_quit()
    else:
        answer(ident, error=f"no command {cmd}")


def readable(source, _condition):
    line = source.readline()
    if not line:
        Gtk.main_quit()
        return False
    command(line)
    return True


GLib.io_add_watch(GLib.IOChannel.unix_new(console_master), GLib.IO_IN | GLib.IO_HUP, console_readable)
GLib.io_add_watch(GLib.IOChannel.unix_new(sys.stdin.fileno()), GLib.IO_IN | GLib.IO_HUP, lambda s, c: readable(sys.stdin, c))
Gtk.main()
