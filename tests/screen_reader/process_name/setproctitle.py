# SPDX-FileCopyrightText: 2026 Autori di Attrattori
# SPDX-License-Identifier: GPL-3.0-or-later

"""Orca names its process "orca" through setproctitle when it finds it, and
any Orca started with --replace kills every process of that name of the same
user on the machine. On the lesson's path this module gives the test's Orca
a name of its own, which no other Orca looks for."""

import ctypes

PR_SET_NAME = 15


def setproctitle(name):
    title = ("%s-lesson" % name).encode()[:15]
    ctypes.CDLL("libc.so.6").prctl(PR_SET_NAME, ctypes.c_char_p(title), 0, 0, 0)
