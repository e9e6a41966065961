// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the real-window test asks of the X server that xdotool cannot do:
//   x_window ping WINDOW        asks the window's program for a _NET_WM_PING
//                               answer; prints the milliseconds it took, and
//                               fails when none comes within 10 s
//   x_window close WINDOW       the window system's close: WM_DELETE_WINDOW,
//                               as a window manager sends it
// A ping goes through the program's event loop, so an answer shows that the
// program still handles its events, not only that its window exists.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/select.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

constexpr long pingTimeoutMs = 10000;

int usage() {
    std::fputs("usage: x_window ping|close WINDOW\n", stderr); // NOLINT(cert-err33-c)
    return 2;
}

void sendProtocol(Display* display, Window window, Atom protocol, long stamp) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(protocol);
    event.xclient.data.l[1] = stamp;
    event.xclient.data.l[2] = static_cast<long>(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

int ping(Display* display, Window window) {
    const Window root = DefaultRootWindow(display);
    const Atom pingAtom = XInternAtom(display, "_NET_WM_PING", False);
    // The answer goes to the root window, to whoever listens there.
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);
    const auto start = std::chrono::steady_clock::now();
    // A stamp of our own, so that an answer to an earlier ping does not count.
    const long stamp = static_cast<long>(
        std::chrono::duration_cast<std::chrono::milliseconds>(start.time_since_epoch()).count() &
        0x7fffffff);
    sendProtocol(display, window, pingAtom, stamp);
    const int fd = ConnectionNumber(display);
    for (;;) {
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == ClientMessage &&
                event.xclient.data.l[0] == static_cast<long>(pingAtom) &&
                event.xclient.data.l[1] == stamp) {
                const auto ms = std::chrono::duration_cast<std::chrono::microseconds>(
                                    std::chrono::steady_clock::now() - start)
                                    .count();
                std::printf("%.1f\n", static_cast<double>(ms) / 1000.0); // NOLINT(cert-err33-c)
                return 0;
            }
        }
        const long left = pingTimeoutMs - std::chrono::duration_cast<std::chrono::milliseconds>(
                                              std::chrono::steady_clock::now() - start)
                                              .count();
        if (left <= 0) {
            std::fputs("x_window: no answer to the ping\n", stderr); // NOLINT(cert-err33-c)
            return 1;
        }
        fd_set readable;
        FD_ZERO(&readable);
        FD_SET(fd, &readable);
        timeval timeout{left / 1000, (left % 1000) * 1000};
        select(fd + 1, &readable, nullptr, nullptr, &timeout);
    }
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc != 3)
        return usage();
    const std::string command = argv[1];
    char* end = nullptr;
    const unsigned long window = std::strtoul(argv[2], &end, 0);
    if (end == argv[2] || *end != '\0' || window == 0)
        return usage();
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fputs("x_window: cannot open the display\n", stderr); // NOLINT(cert-err33-c)
        return 1;
    }
    int status = 0;
    if (command == "ping") {
        status = ping(display, window);
    } else if (command == "close") {
        sendProtocol(display, window, XInternAtom(display, "WM_DELETE_WINDOW", False), CurrentTime);
    } else {
        status = usage();
    }
    XCloseDisplay(display);
    return status;
}
