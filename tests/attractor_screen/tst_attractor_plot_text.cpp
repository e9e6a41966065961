// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the attractor screen's plots say, from plain values: the words a
// screen reader reads, worked out by hand, with no widget made.
#include "attractor_plot_text.h"
#include "default_locale.h"

#include <QtTest>

// Checks the exact Italian sentences that describeLeftPlot and describeRightPlot build from plain
// drawing structs. Each _data method fills a table of drawings and expected texts, and the test of
// the same name runs once per row, fetching both columns. The tests put an Italian default locale
// in place before they call the function, and the decimal commas in the expected texts rest on it.
// The two metatype declarations are what let the structs be stored in table columns and fetched
// again.
Q_DECLARE_METATYPE(LeftPlotDrawing)
Q_DECLARE_METATYPE(RightPlotDrawing)

class TstAttractorPlotText : public QObject {
    Q_OBJECT

private slots:
    void leftPlot_data();
    void leftPlot();
    void rightPlot_data();
    void rightPlot();
};

namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);

// R is 3.2 in each drawing made here, which is why the parabola texts read 3,2. cobwebValues keeps
// its initial state; the row about a cycle fills it afterwards.
LeftPlotDrawing left(bool parabola, bool startMarked, float startPoint, bool cobweb,
                     float cobwebFrom, int cobwebSteps) {
    LeftPlotDrawing drawing;
    drawing.parabola = parabola;
    drawing.r = 3.2;
    drawing.startMarked = startMarked;
    drawing.startPoint = startPoint;
    drawing.cobweb = cobweb;
    drawing.cobwebFrom = cobwebFrom;
    drawing.cobwebSteps = cobwebSteps;
    return drawing;
}

} // namespace

void TstAttractorPlotText::leftPlot_data() {
    QTest::addColumn<LeftPlotDrawing>("drawing");
    QTest::addColumn<QString>("expected");
    // A drawing with nothing set still gets a sentence, not an empty text.
    QTest::newRow("nothing") << LeftPlotDrawing{} << "Nessun disegno";
    QTest::newRow("parabola") << left(true, false, 0, false, 0, 0)
                              << "Parabola per R = 3,2 con la diagonale";
    QTest::newRow("parabola and start point")
        << left(true, true, 0.3f, false, 0, 0)
        << "Parabola per R = 3,2 con la diagonale; punto di partenza 0,3";
    QTest::newRow("start point alone")
        << left(false, true, 0.7f, false, 0, 0) << "Punto di partenza 0,7";
    // The search's own start point is not said twice.
    QTest::newRow("first segments from the start point")
        << left(true, true, 0.3f, true, 0.3f, 0)
        << "Parabola per R = 3,2 con la diagonale; inizio della ragnatela dal punto 0,3";
    // One step takes the singular "passo", where 12 takes "passi". With no cobwebValues there is
    // no cycle to name.
    QTest::newRow("one step") << left(false, true, 0.3f, true, 0.3f, 1)
                              << "Ragnatela di 1 passo dal punto 0,3; nessun ciclo trovato";
    QTest::newRow("a new start point beside the search")
        << left(false, true, 0.7f, true, 0.3f, 12)
        << "Punto di partenza 0,7; ragnatela di 12 passi dal punto 0,3; nessun ciclo trovato";
    // R = 3,2 goes round (R + 1 ± √((R + 1)(R − 3))) / 2R: 0,513045 and 0,799455.
    LeftPlotDrawing cycle = left(true, true, 0.3f, true, 0.3f, 399);
    // Sixteen values stand beside a count of 399 steps: the cycle is read from cobwebValues, the
    // number of steps from cobwebSteps.
    for (int i = 0; i < 8; ++i)
        cycle.cobwebValues.insert(cycle.cobwebValues.end(), {0.513045, 0.799455});
    QTest::newRow("a search that goes round a 2-cycle")
        << cycle
        << "Parabola per R = 3,2 con la diagonale; ragnatela di 399 passi dal punto 0,3; alterna 2 "
           "valori: 0,513 e 0,799";
}

void TstAttractorPlotText::leftPlot() {
    QFETCH(LeftPlotDrawing, drawing);
    QFETCH(QString, expected);
    const fixture::DefaultLocale scope(italian);
    QCOMPARE(describeLeftPlot(drawing), expected);
}

void TstAttractorPlotText::rightPlot_data() {
    QTest::addColumn<RightPlotDrawing>("drawing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("grey") << RightPlotDrawing{} << "Diagramma di biforcazione in grigio";
    RightPlotDrawing chosen;
    chosen.chosen = true;
    // 3.567 is rounded to two decimals in the text, 3,57.
    chosen.chosenR = 3.567;
    QTest::newRow("grey, R chosen")
        << chosen << "Diagramma di biforcazione in grigio; scelto R = 3,57";
    RightPlotDrawing points;
    points.diagram = true;
    // Each pair holds an R and its number of values: 1 gives "valore", 40 gives "valori". The text
    // keeps the order given, so 3,2 comes before the smaller 2,5.
    points.cobwebPoints = {{3.2, 1}, {2.5, 40}};
    QTest::newRow("drawn, with the points of two searches")
        << points
        << "Diagramma di biforcazione disegnato; 1 valore della ragnatela sopra R = 3,2; "
           "40 valori della ragnatela sopra R = 2,5";
}

void TstAttractorPlotText::rightPlot() {
    QFETCH(RightPlotDrawing, drawing);
    QFETCH(QString, expected);
    const fixture::DefaultLocale scope(italian);
    QCOMPARE(describeRightPlot(drawing), expected);
}

// No application object is created, so nothing called from here may need an event loop.
QTEST_APPLESS_MAIN(TstAttractorPlotText)
#include "tst_attractor_plot_text.moc"
