// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The application shell: start-up, creation on first touch, navigation, the
// hand-off of a chosen R, the end buttons and the windows themselves.

#include "child_process.h"
#include "fake_services.h"
#include "frm4.h"
#include "frm_attrattori.h"
#include "frm_oscilla.h"
#include "screen_registry.h"
#include "services.h"
#include "site.h"

#include <QGuiApplication>
#include <QProcessEnvironment>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

constexpr char childModeVariable[] = "ATTRATTORI_TST_APP_CHILD";

// Visible screens, in a fixed order, by caption start.
QStringList visibleScreens(ScreenRegistry& screens) {
    QStringList out;
    if (screens.attrattori().isVisible())
        out << QStringLiteral("attrattori");
    if (screens.hasOscilla() && screens.oscilla().isVisible())
        out << QStringLiteral("oscilla");
    if (screens.hasFarfalla() && screens.farfalla().isVisible())
        out << QStringLiteral("farfalla");
    return out;
}

void click(QPushButton* button) {
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace

class TstApp : public QObject {
    Q_OBJECT

private slots:
    void init() {
        fake = std::make_unique<fixture::FakeServices>();
        screens = std::make_unique<ScreenRegistry>();
        screens->start();
    }
    void cleanup() {
        screens.reset();
        fake.reset();
    }

    void startsOnTheAttractorScreenAlone() {
        QCOMPARE(visibleScreens(*screens), QStringList{"attrattori"});
        QVERIFY(!screens->hasOscilla());
        QVERIFY(!screens->hasFarfalla());
    }

    void navigation_data() {
        QTest::addColumn<QStringList>("presses");
        QTest::addColumn<QString>("visible");
        QTest::newRow("Traccia attrattori") << QStringList{"avanti"} << "oscilla";
        QTest::newRow("and back") << QStringList{"avanti", "indietro"} << "attrattori";
        QTest::newRow("Effetto farfalla") << QStringList{"avanti", "farfalla"} << "farfalla";
        QTest::newRow("Indietro from the butterfly screen")
            << QStringList{"avanti", "farfalla", "indietro4"} << "oscilla";
        QTest::newRow("round trip")
            << QStringList{"avanti", "farfalla", "indietro4", "indietro", "avanti"} << "oscilla";
    }
    void navigation() {
        QFETCH(QStringList, presses);
        QFETCH(QString, visible);
        for (const QString& press : presses) {
            if (press == "avanti")
                click(screens->attrattori().cmdAvanti);
            else if (press == "indietro")
                click(screens->oscilla().CmdIndietro);
            else if (press == "farfalla")
                click(screens->oscilla().Command3);
            else if (press == "indietro4")
                click(screens->farfalla().Command2);
            // Exactly one screen after each move.
            QCOMPARE(visibleScreens(*screens).size(), 1);
        }
        QCOMPARE(visibleScreens(*screens), QStringList{visible});
    }

    void handOffCreatesTheSensitivityScreenHidden() {
        emit screens->attrattori().rChosen(QStringLiteral("3,57"));
        QVERIFY(screens->hasOscilla());
        QVERIFY(!screens->oscilla().isVisible());
        QCOMPARE(screens->oscilla().txtR->text(), QStringLiteral("3,57"));
        click(screens->attrattori().cmdAvanti);
        QCOMPARE(screens->oscilla().txtR->text(), QStringLiteral("3,57"));
    }

    void textsSurviveAVisit() {
        click(screens->attrattori().cmdAvanti);
        screens->oscilla().txtR->setText(QStringLiteral("3.9"));
        click(screens->oscilla().Command3);
        click(screens->farfalla().Command2);
        click(screens->oscilla().CmdIndietro);
        click(screens->attrattori().cmdAvanti);
        QCOMPARE(screens->oscilla().txtR->text(), QStringLiteral("3.9"));
    }

    void endButtons_data() {
        QTest::addColumn<int>("which");
        QTest::newRow("FINE on the attractor screen") << 0;
        QTest::newRow("Fine on the sensitivity screen") << 1;
        QTest::newRow("FINE on the butterfly screen") << 2;
    }
    void endButtons() {
        QFETCH(int, which);
        QPushButton* button = which == 0   ? screens->attrattori().cmdEnd
                              : which == 1 ? screens->oscilla().CmdFine
                                           : screens->farfalla().cmdEnd;
        if (which > 0)
            click(screens->attrattori().cmdAvanti);
        if (which > 1)
            click(screens->oscilla().Command3);
        click(button);
        QCOMPARE(fake->ends, 1);
    }

    // The build setting ATTRATTORI_SITE_URL as CMake was given it (CTest passes
    // it on): at the end of the three captions, and the link's text and target.
    void siteAddressIsTheBuildSetting() {
        const QString configured = qEnvironmentVariable("ATTRATTORI_CONFIGURED_SITE_URL");
        if (configured.isEmpty())
            QSKIP("CTest passes the configured ATTRATTORI_SITE_URL");
        const QString ending = QStringLiteral(" - dal sito ") + configured;
        for (const QWidget* screen : {static_cast<QWidget*>(&screens->attrattori()),
                                      static_cast<QWidget*>(&screens->oscilla()),
                                      static_cast<QWidget*>(&screens->farfalla())}) {
            const QString caption = screen->windowTitle();
            QCOMPARE(caption.mid(caption.indexOf(QStringLiteral(" - dal sito "))), ending);
        }
        QCOMPARE(screens->attrattori().lblsito->Caption(), configured);
        QTest::mouseClick(screens->attrattori().lblsito, Qt::LeftButton);
        QCOMPARE(fake->urls,
                 std::vector<QUrl>{QUrl(configured + QStringLiteral("/FRATTALI/farfalla.htm"))});
    }

    void windows_data() {
        QTest::addColumn<int>("which");
        QTest::addColumn<QString>("captionStart");
        QTest::addColumn<QSize>("clientSize");
        QTest::newRow("attractor")
            << 0 << "Metodo degli attrattori e curva logistica - dal sito " << QSize(633, 547);
        QTest::newRow("sensitivity")
            << 1 << "Attrattori e curva logistica - dal sito " << QSize(631, 506);
        QTest::newRow("butterfly") << 2 << "Effetto farfalla - dal sito " << QSize(525, 478);
    }
    void windows() {
        QFETCH(int, which);
        QFETCH(QString, captionStart);
        QFETCH(QSize, clientSize);
        QWidget& screen = which == 0   ? static_cast<QWidget&>(screens->attrattori())
                          : which == 1 ? static_cast<QWidget&>(screens->oscilla())
                                       : static_cast<QWidget&>(screens->farfalla());
        QCOMPARE(screen.windowTitle(), captionStart + config::siteUrl);
        QCOMPARE(screen.size(), clientSize);
        QCOMPARE(screen.palette().color(QPalette::Window), QColor(0, 0, 128));
        const Qt::WindowFlags flags = screen.windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowTitleHint));
        QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
        QVERIFY(!flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(!flags.testFlag(Qt::WindowMinMaxButtonsHint));
        const QIcon icon = screen.windowIcon();
        QVERIFY(!icon.isNull());
        QCOMPARE(icon.availableSizes().value(0), QSize(16, 16));
    }

    void centredFirstThenWhereItWas() {
        FrmOscilla& oscilla = screens->oscilla();
        click(screens->attrattori().cmdAvanti);
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Within the rounding of an odd size.
        QVERIFY((oscilla.frameGeometry().center() - centre).manhattanLength() <= 4);
        oscilla.move(oscilla.pos() + QPoint(37, 23));
        const QPoint moved = oscilla.pos();
        click(oscilla.CmdIndietro);
        click(screens->attrattori().cmdAvanti);
        QCOMPARE(oscilla.pos(), moved);
    }

    // The real end, from the end button, in a child process: status 0 and
    // nothing after the click runs.
    void realEndInAChildProcess() {
        QProcessEnvironment changes;
        changes.insert(childModeVariable, QStringLiteral("1"));
        const fixture::ChildResult child = fixture::runSelf(changes);
        QVERIFY2(child.unclean().isEmpty(), qPrintable(child.unclean()));
        QVERIFY2(child.out.contains("BEFORE"), child.out.constData());
        QVERIFY2(!child.out.contains("AFTER"), child.out.constData());
    }

private:
    std::unique_ptr<fixture::FakeServices> fake;
    std::unique_ptr<ScreenRegistry> screens;
};

// In the child: the real services; FINE pressed on the attractor screen.
static int runChild(int argc, char** argv) {
    QApplication app(argc, argv);
    ScreenRegistry screens;
    screens.start();
    // The parent reads these markers: a write that fails shows there as a missing marker.
    // NOLINTBEGIN(cert-err33-c)
    std::fputs("BEFORE\n", stdout);
    std::fflush(stdout);
    QTest::mouseClick(screens.attrattori().cmdEnd, Qt::LeftButton);
    std::fputs("AFTER\n", stdout);
    // NOLINTEND(cert-err33-c)
    return 3;
}

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsSet(childModeVariable))
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TstApp test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_app.moc"
