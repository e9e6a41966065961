#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

"""Writes the copy of the page that runs opened from a folder, with no server:
   one_file_page.py PAGE_FOLDER OUTPUT.html
The script and the WebAssembly are put inside the page itself (the wasm in
base64, handed to the program as emscripten's Module.wasmBinary), since a
page opened as file:// may fetch nothing. The copy registers no worker and
offers no manifest: neither works without a server (index.html checks)."""

import base64
import pathlib
import re
import sys


def main():
    if len(sys.argv) != 3:
        sys.exit("usage: one_file_page.py PAGE_FOLDER OUTPUT.html")
    folder = pathlib.Path(sys.argv[1])
    html = (folder / "index.html").read_text(encoding="utf-8")
    script = (folder / "attrattori.js").read_text(encoding="utf-8")
    wasm = base64.b64encode((folder / "attrattori.wasm").read_bytes()).decode("ascii")

    # Inside a script element only "</script" and "<!--" end or change the
    # text; in the program's script they can stand only in strings and
    # comments, where the escaped forms mean the same.
    script = re.sub(r"</(script)", r"<\\/\1", script, flags=re.IGNORECASE).replace("<!--", "<\\!--")

    tag = re.compile(r'<script src="attrattori\.js\?v=[^"]*"></script>\n')
    if len(tag.findall(html)) != 1:
        sys.exit("one_file_page.py: index.html has not one script tag of the program")
    inline = (
        "<script>\n"
        "(function () {\n"
        f'  const text = atob("{wasm}");\n'
        "  const bytes = new Uint8Array(text.length);\n"
        "  for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);\n"
        "  window.attrattoriModule.wasmBinary = bytes;\n"
        "})();\n"
        "</script>\n"
        f"<script>\n{script}\n</script>\n"
    )
    html = tag.sub(lambda _: inline, html)
    pathlib.Path(sys.argv[2]).write_text(html, encoding="utf-8")


if __name__ == "__main__":
    main()
