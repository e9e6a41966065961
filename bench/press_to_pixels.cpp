// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The time from a press on "Disegna Logistica" to the whole diagram on the
// screen of a real X display, against the bare chain on the same machine:
//   attrattori-press-to-pixels BUTTON_DX BUTTON_DY [PRESSES]
// run by bench/press_to_pixels with attrattori shown on DISPLAY. It finds
// Pic2 on the screen by its background picture; BUTTON_DX, BUTTON_DY place the
// button's centre from Pic2's top left corner, in pixels. Each round clicks
// on Pic2 first, so that its circle tells the old drawing from the new one,
// then presses and releases the button through the X server (the XTest
// extension, as xdotool does) and reads the screen until Pic2 shows the
// diagram, pixel for pixel. The label that the click captions lies over
// Pic2, so a first, untimed round takes Pic2 as the screen shows it once
// every point of the diagram is there. Prints the median time and
// "press-to-pixels/chain = R".

#include "bifurcation.h"
#include "chain.h"
#include "plot_boxes.h"
#include "processor.h"
#include "whole_number.h"

#include <QApplication>
#include <QImage>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>
#include <X11/extensions/XTest.h>
#include <sys/ipc.h>
#include <sys/shm.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int defaultPresses = 15;
constexpr int chainRuns = 51;
constexpr auto findTimeout = std::chrono::seconds(20);
constexpr auto drawTimeout = std::chrono::seconds(5);
// Lets the button's hover paint and any other redraw end before a press.
constexpr auto settle = std::chrono::milliseconds(150);
// Between two reads of the screen: the X server serves the program too.
constexpr auto pollPause = std::chrono::microseconds(100);
constexpr unsigned leftButton = 1;
constexpr std::uint32_t rgbMask = 0x00ffffffu;

struct Point {
    int x;
    int y;
};

std::uint32_t pixelAt(const XImage& screen, int x, int y) {
    return reinterpret_cast<const std::uint32_t*>(screen.data + static_cast<std::ptrdiff_t>(y) *
                                                                    screen.bytes_per_line)[x];
}

// Whether the screen's pixels at origin are those of the image (RGB only).
bool shows(const XImage& screen, Point origin, const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        const auto* expected = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        const auto* shown = reinterpret_cast<const std::uint32_t*>(
            screen.data + static_cast<std::ptrdiff_t>(origin.y + y) * screen.bytes_per_line);
        for (int x = 0; x < image.width(); ++x)
            if (((shown[origin.x + x] ^ expected[x]) & rgbMask) != 0)
                return false;
    }
    return true;
}

// Whether every pixel that the diagram draws shows in its colour.
bool showsEveryPoint(const XImage& screen, const QImage& background, const QImage& diagram) {
    for (int y = 0; y < diagram.height(); ++y)
        for (int x = 0; x < diagram.width(); ++x) {
            const QRgb point = diagram.pixel(x, y);
            if (point != background.pixel(x, y) &&
                (pixelAt(screen, x, y) & rgbMask) != (point & rgbMask))
                return false;
        }
    return true;
}

// One rectangle of the screen, read again and again: through memory shared
// with the server where it offers that (MIT-SHM), which spares it the copy
// onto the socket and leaves it free for the program being measured.
class ScreenRegion {
public:
    ScreenRegion(Display* display, Point origin, QSize size)
        : display_(display), origin_(origin), size_(size) {
        if (!XShmQueryExtension(display))
            return;
        const int screen = DefaultScreen(display);
        shared_ = XShmCreateImage(display, DefaultVisual(display, screen),
                                  static_cast<unsigned>(DefaultDepth(display, screen)), ZPixmap,
                                  nullptr, &segment_, static_cast<unsigned>(size.width()),
                                  static_cast<unsigned>(size.height()));
        if (shared_ == nullptr)
            return;
        segment_.shmid =
            shmget(IPC_PRIVATE, static_cast<std::size_t>(shared_->bytes_per_line) * size.height(),
                   IPC_CREAT | 0600);
        void* attached = shmat(segment_.shmid, nullptr, 0);
        constexpr std::intptr_t shmatFailed = -1;
        segment_.shmaddr = shared_->data = static_cast<char*>(attached);
        segment_.readOnly = False;
        if (reinterpret_cast<std::intptr_t>(attached) == shmatFailed ||
            !XShmAttach(display, &segment_)) {
            XDestroyImage(shared_);
            shared_ = nullptr;
            return;
        }
        XSync(display, False);
        shmctl(segment_.shmid, IPC_RMID, nullptr); // goes once both sides detach
    }
    ~ScreenRegion() {
        if (shared_ != nullptr) {
            XShmDetach(display_, &segment_);
            XDestroyImage(shared_);
            shmdt(segment_.shmaddr);
        }
        if (copied_ != nullptr)
            XDestroyImage(copied_);
    }
    ScreenRegion(const ScreenRegion&) = delete;
    ScreenRegion& operator=(const ScreenRegion&) = delete;

    // What the rectangle shows now; valid until the next read.
    const XImage* read() {
        if (shared_ != nullptr) {
            XShmGetImage(display_, DefaultRootWindow(display_), shared_, origin_.x, origin_.y,
                         AllPlanes);
            return shared_;
        }
        if (copied_ != nullptr)
            XDestroyImage(copied_);
        copied_ = XGetImage(display_, DefaultRootWindow(display_), origin_.x, origin_.y,
                            static_cast<unsigned>(size_.width()),
                            static_cast<unsigned>(size_.height()), AllPlanes, ZPixmap);
        return copied_;
    }

private:
    Display* display_;
    Point origin_;
    QSize size_;
    XShmSegmentInfo segment_{};
    XImage* shared_ = nullptr;
    XImage* copied_ = nullptr;
};

class ScreenPixels {
public:
    explicit ScreenPixels(Display* display)
        : display_(display), root_(DefaultRootWindow(display)) {}

    // The pixels of a rectangle of the screen (32 bits a pixel on Xvfb's 24-bit screen).
    XImage* grab(int x, int y, int width, int height) const {
        return XGetImage(display_, root_, x, y, static_cast<unsigned>(width),
                         static_cast<unsigned>(height), AllPlanes, ZPixmap);
    }

    // Where the image is shown on the screen, if it is.
    std::optional<Point> find(const QImage& image) const {
        XWindowAttributes root{};
        XGetWindowAttributes(display_, root_, &root);
        XImage* screen = grab(0, 0, root.width, root.height);
        if (screen == nullptr)
            return std::nullopt;
        // A pixel that is not black, tested first at every place.
        Point probe{0, 0};
        for (int y = 0; y < image.height() && probe.x == 0 && probe.y == 0; ++y)
            for (int x = 0; x < image.width(); ++x)
                if ((image.pixel(x, y) & rgbMask) != 0) {
                    probe = {x, y};
                    break;
                }
        const QRgb probeColour = image.pixel(probe.x, probe.y) & rgbMask;
        std::optional<Point> found;
        for (int y = 0; y + image.height() <= root.height && !found; ++y)
            for (int x = 0; x + image.width() <= root.width; ++x) {
                const auto* row = reinterpret_cast<const std::uint32_t*>(
                    screen->data +
                    static_cast<std::ptrdiff_t>(y + probe.y) * screen->bytes_per_line);
                if ((row[x + probe.x] & rgbMask) == probeColour && shows(*screen, {x, y}, image)) {
                    found = Point{x, y};
                    break;
                }
            }
        XDestroyImage(screen);
        return found;
    }

    // Waits until the region shows the image (or, with wanted false,
    // anything else); false on the timeout.
    static bool waitFor(ScreenRegion& region, const QImage& image, bool wanted) {
        const auto end = Clock::now() + drawTimeout;
        while (Clock::now() < end) {
            const XImage* shown = region.read();
            if ((shown != nullptr && shows(*shown, {0, 0}, image)) == wanted)
                return true;
            std::this_thread::sleep_for(pollPause);
        }
        return false;
    }

    // Waits until the region shows every point of the diagram, lets the
    // screen settle, and returns what it shows then.
    static QImage waitForEveryPoint(ScreenRegion& region, const QImage& background,
                                    const QImage& diagram) {
        const auto end = Clock::now() + drawTimeout;
        while (Clock::now() < end) {
            const XImage* shown = region.read();
            if (shown != nullptr && showsEveryPoint(*shown, background, diagram)) {
                std::this_thread::sleep_for(settle);
                return asImage(region, diagram.size());
            }
            std::this_thread::sleep_for(pollPause);
        }
        return QImage();
    }

    static QImage asImage(ScreenRegion& region, QSize size) {
        const XImage* shown = region.read();
        if (shown == nullptr)
            return QImage();
        QImage image(size, QImage::Format_RGB32);
        for (int y = 0; y < size.height(); ++y)
            for (int x = 0; x < size.width(); ++x)
                image.setPixel(x, y, 0xff000000u | (pixelAt(*shown, x, y) & rgbMask));
        return image;
    }

    void moveTo(Point p) const {
        XTestFakeMotionEvent(display_, DefaultScreen(display_), p.x, p.y, CurrentTime);
        XSync(display_, False);
    }

    void click() const {
        XTestFakeButtonEvent(display_, leftButton, True, CurrentTime);
        XTestFakeButtonEvent(display_, leftButton, False, CurrentTime);
        XFlush(display_);
    }

private:
    Display* display_;
    Window root_;
};

// Says why on stderr; the status says the rest.
int failed(const char* message, int status = 1) {
    // NOLINTNEXTLINE(cert-err33-c): stderr is the only channel; the exit status says the rest
    std::fputs(message, stderr);
    return status;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3 || argc > 4) {
        return failed("usage: attrattori-press-to-pixels BUTTON_DX BUTTON_DY [PRESSES]\n", 2);
    }
    const std::optional<int> dx = bench::wholeNumber(argv[1]);
    const std::optional<int> dy = bench::wholeNumber(argv[2]);
    const std::optional<int> presses = argc == 4 ? bench::wholeNumber(argv[3]) : defaultPresses;
    if (!dx || !dy || !presses || *presses < 1)
        return failed("press-to-pixels: BUTTON_DX and BUTTON_DY must be whole numbers, PRESSES "
                      "a positive one\n",
                      2);
    const Point button{*dx, *dy};
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        return failed("press-to-pixels: cannot open the display\n");
    }
    int event = 0;
    int error = 0;
    int major = 0;
    int minor = 0;
    if (!XTestQueryExtension(display, &event, &error, &major, &minor)) {
        return failed("press-to-pixels: the display has no XTest extension\n");
    }

    // Pic2 before and after the diagram, drawn here offscreen by the same code.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    bench::Pic2 pic2;
    const QImage before = pic2.box->image();
    pic2.box->Refresh();
    pic2.box->setDrawWidth(1);
    drawBifurcation(*pic2.box, canvas::rgb(255, 180, 0));
    const QImage after = pic2.box->image();

    const ScreenPixels screen(display);
    std::optional<Point> origin;
    for (const auto end = Clock::now() + findTimeout; !origin && Clock::now() < end;
         std::this_thread::sleep_for(std::chrono::milliseconds(100)))
        origin = screen.find(before);
    if (!origin)
        return failed("press-to-pixels: Pic2 is not on the screen\n");
    std::optional<ScreenRegion> region;
    region.emplace(display, *origin, after.size());
    const Point onPic2{origin->x + after.width() / 3, origin->y + after.height() / 4};
    const Point onButton{origin->x + button.x, origin->y + button.y};

    // A click on Pic2, until it shows something other than what it showed;
    // then the pointer onto the button, and time for the screen to settle.
    const auto clickOnPic2 = [&](const QImage& showing) {
        screen.moveTo(onPic2);
        screen.click();
        const bool changed = ScreenPixels::waitFor(*region, showing, false);
        screen.moveTo(onButton);
        std::this_thread::sleep_for(settle);
        return changed;
    };
    const char* const noCircle = "press-to-pixels: a click on Pic2 changed nothing\n";
    const char* const noDiagram = "press-to-pixels: the diagram did not appear\n";

    // The untimed round: Pic2 with the diagram and the click's caption.
    if (!clickOnPic2(before))
        return failed(noCircle);
    screen.click();
    const QImage shown = ScreenPixels::waitForEveryPoint(*region, before, after);
    if (shown.isNull())
        return failed(noDiagram);

    std::vector<double> milliseconds;
    for (int i = 0; i < *presses; ++i) {
        if (!clickOnPic2(shown))
            return failed(noCircle);
        const auto start = Clock::now();
        screen.click();
        if (!ScreenPixels::waitFor(*region, shown, true))
            return failed(noDiagram);
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    region.reset();
    XCloseDisplay(display);

    const double chain = bench::chainSeconds(chainRuns) * 1e3;
    for (const std::string& line : bench::processorLines())
        std::printf("%s\n", line.c_str());
    std::printf("press to pixels: median %.2f ms of %d presses (%.2f to %.2f)\n",
                median(milliseconds), *presses,
                *std::min_element(milliseconds.begin(), milliseconds.end()),
                *std::max_element(milliseconds.begin(), milliseconds.end()));
    std::printf("chain: %.2f ms\n", chain);
    std::printf("press-to-pixels/chain = %.2f\n", median(milliseconds) / chain);
    return 0;
}
