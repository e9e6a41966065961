// The yardstick of the start-up benchmark (bench/startup.sh): a bare Qt
// Widgets window of the attractor screen's size, shown, and nothing else.
// With ATTRATTORI_EXIT_AFTER_FIRST_PAINT=1 it prints its marker and ends as
// soon as it has been painted once, exactly as attrattori does.

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

// The attractor screen's client size in pixels.
constexpr int windowWidth = 633;
constexpr int windowHeight = 547;

constexpr char firstPaintVariable[] = "ATTRATTORI_EXIT_AFTER_FIRST_PAINT";
constexpr char firstPaintMarker[] = "attrattori-empty: first paint";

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
    QApplication app(argc, argv);
    QWidget window;
    window.resize(windowWidth, windowHeight);
    ExitAfterFirstPaint exitAfterFirstPaint;
    if (qEnvironmentVariableIntValue(firstPaintVariable) == 1)
        window.installEventFilter(&exitAfterFirstPaint);
    window.show();
    return QApplication::exec();
}
