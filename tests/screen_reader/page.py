# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

"""The browser build for the screen-reader lesson: the page's folder served
on 127.0.0.1, and Firefox ESR showing it, headed (headless Firefox has no
WebGL), with its accessibility on for Orca, in a new profile of its own that
opens nothing but the page, in Italian. Chromium instead, for a measurement
(README): the same, with Chromium's own switches."""

import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading

# No first-run pages, no default-browser question, no tab of its own beside
# the page, no connection of the browser's own; the page's language Italian.
PREFERENCES = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "browser.newtabpage.enabled": False,
    "browser.newtab.preload": False,
    "browser.sessionstore.resume_from_crash": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.auto": False,
    "extensions.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "intl.accept_languages": "it",
}


class _Files(http.server.SimpleHTTPRequestHandler):
    # The program's code compiles only when served as application/wasm.
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class Page:
    """The page in Firefox, until stop()."""

    def __init__(self, folder, browser="firefox"):
        self.server = http.server.ThreadingHTTPServer(
            ("127.0.0.1", 0), functools.partial(_Files, directory=folder))
        threading.Thread(target=self.server.serve_forever, daemon=True).start()
        url = "http://127.0.0.1:%d/" % self.server.server_address[1]
        self.profile = tempfile.mkdtemp(prefix="page-profile-")
        with open(os.path.join(self.profile, "user.js"), "w", encoding="utf-8") as f:
            for name, value in PREFERENCES.items():
                f.write('user_pref("%s", %s);\n' % (name, _js(value)))
        self.log = open(os.path.join(self.profile, "browser.log"), "w", encoding="utf-8")
        env = dict(os.environ, GNOME_ACCESSIBILITY="1", MOZ_CRASHREPORTER_DISABLE="1")
        if browser == "chromium":
            # Its preferences: the page's language Italian, no offer to translate it.
            os.makedirs(os.path.join(self.profile, "Default"))
            with open(os.path.join(self.profile, "Default", "Preferences"), "w", encoding="utf-8") as f:
                json.dump({"intl": {"accept_languages": "it", "selected_languages": "it"},
                           "translate": {"enabled": False}}, f)
            command = ["chromium", "--user-data-dir=" + self.profile, "--no-first-run",
                       "--no-default-browser-check", "--disable-component-update",
                       "--disable-features=Translate",
                       "--use-angle=swiftshader", "--enable-unsafe-swiftshader",
                       "--force-renderer-accessibility", "--lang=it", "--kiosk", url]
            # Chromium refuses to start as root with its sandbox.
            if os.getuid() == 0:
                command.insert(1, "--no-sandbox")
        else:
            command = ["firefox-esr", "--no-remote", "--profile", self.profile, "--kiosk", url]
        self.process = subprocess.Popen(command, env=env, stdout=self.log, stderr=subprocess.STDOUT)

    def stop(self):
        self.process.terminate()
        try:
            self.process.wait(15)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        self.server.shutdown()
        self.log.close()
        shutil.rmtree(self.profile, ignore_errors=True)


def _js(value):
    if isinstance(value, bool):
        return "true" if value else "false"
    if isinstance(value, int):
        return str(value)
    return '"%s"' % value
