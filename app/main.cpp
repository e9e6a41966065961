#include "frm_attrattori.h"
#include "screen_registry.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

// For the start-up benchmark (bench/startup.sh): with
// ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1 in the environment the program prints
// this marker and ends as soon as the attractor screen has been painted once.
// The quit is queued, so that the whole first frame reaches the display.
constexpr char firstPaintVariable[] = "ATTRATTORI_EXIT_AFTER_FIRST_PAINT";
constexpr char firstPaintMarker[] = "attrattori: first paint";

class ExitAfterFirstPaint : public QObject {
protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            std::puts(firstPaintMarker);
            std::fflush(stdout);
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        }
        return false;
    }
};

} // namespace

int main(int argc, char* argv[]) {
    // Without a display Qt would print a long plugin error and abort.
    const bool platformChosen = qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
    if (!platformChosen && !qEnvironmentVariableIsSet("DISPLAY") &&
        !qEnvironmentVariableIsSet("WAYLAND_DISPLAY")) {
        std::fputs("attrattori: nessuno schermo grafico disponibile (DISPLAY non impostato); "
                   "avviare il programma in una sessione grafica.\n",
                   stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("attrattori"));

    ScreenRegistry screens;
    ExitAfterFirstPaint exitAfterFirstPaint;
    if (qEnvironmentVariableIntValue(firstPaintVariable) == 1)
        screens.attrattori().installEventFilter(&exitAfterFirstPaint);
    screens.start();
    return QApplication::exec();
}
