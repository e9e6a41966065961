// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the butterfly screen's plot says, from plain values, with no widget.
#include "butterfly_plot_text.h"
#include "default_locale.h"

#include <QtTest>

// Checks the Italian sentence that describeOrbitPlot builds from an OrbitPlotDrawing: a count of
// orbits, then colours and start points. The rows of orbitPlot_data feed orbitPlot, which compares
// whole strings under an Italian default locale. The metatype lets the struct travel through a
// QtTest column.
Q_DECLARE_METATYPE(OrbitPlotDrawing)

class TstButterflyPlotText : public QObject {
    Q_OBJECT

private slots:
    void orbitPlot_data();
    void orbitPlot();
};

namespace {

const QRgb red = qRgb(255, 0, 0);
const QRgb green = qRgb(0, 200, 0);
const QRgb blue = qRgb(0, 0, 255);
const QRgb yellow = qRgb(255, 160, 0);

} // namespace

void TstButterflyPlotText::orbitPlot_data() {
    QTest::addColumn<OrbitPlotDrawing>("drawing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << OrbitPlotDrawing{} << "Nessuna orbita";
    QTest::newRow("one") << OrbitPlotDrawing{1, {{red, 0.123}}} << "1 orbita: rosso da 0,123";
    QTest::newRow("two close start points") << OrbitPlotDrawing{2, {{red, 0.123}, {green, 0.1231}}}
                                            << "2 orbite: rosso da 0,123, verde da 0,1231; le "
                                               "ultime 2 si separano di più di 0,1 al passo 10";
    // Six orbits are counted but four listed, hence "le ultime 4". From 0.52 the fourth value is
    // about 0.099 and the fifth 0.357, while the orbit of 0.5 has fallen to 0, so step 5 is the
    // first more than 0.1 apart.
    QTest::newRow("more than are named")
        << OrbitPlotDrawing{6, {{blue, 0.25}, {yellow, 0.75}, {red, 0.5}, {green, 0.52}}}
        << "6 orbite, le ultime 4: blu da 0,25, giallo da 0,75, rosso da 0,5, verde da 0,52; le "
           "ultime 2 si separano di più di 0,1 al passo 5";
    QTest::newRow("a colour of no option")
        << OrbitPlotDrawing{1, {{qRgb(200, 0, 200), 0.5}}} << "1 orbita: colore 200, 0, 200 da 0,5";
}

void TstButterflyPlotText::orbitPlot() {
    QFETCH(OrbitPlotDrawing, drawing);
    QFETCH(QString, expected);
    // Must precede the call: the expected texts have decimal commas.
    const fixture::DefaultLocale scope(QLocale(QLocale::Italian, QLocale::Italy));
    QCOMPARE(describeOrbitPlot(drawing), expected);
}

QTEST_APPLESS_MAIN(TstButterflyPlotText)
#include "tst_butterfly_plot_text.moc"
