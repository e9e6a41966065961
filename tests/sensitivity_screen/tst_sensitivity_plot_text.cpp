// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sensitivity screen's plot says, from plain values, with no widget.
#include "default_locale.h"
#include "sensitivity_plot_text.h"

#include <QtTest>

#include <cmath>
#include <initializer_list>

// Checks the Italian sentence that describeTracePlot builds from a TracePlotDrawing. Each data row
// pairs one drawing with its full expected text, and the test body compares the two under an
// Italian default locale, which is where the decimal commas come from. The metatype declaration
// lets the struct travel through Qt Test's data table.
Q_DECLARE_METATYPE(TracePlotDrawing)

class TstSensitivityPlotText : public QObject {
    Q_OBJECT

private slots:
    void tracePlot_data();
    void tracePlot();
};

namespace {

logistic::ValueRange rangeOf(std::initializer_list<double> values) {
    logistic::ValueRange range;
    for (const double v : values)
        range.add(v);
    return range;
}

} // namespace

void TstSensitivityPlotText::tracePlot_data() {
    QTest::addColumn<TracePlotDrawing>("drawing");
    QTest::addColumn<QString>("expected");
    const logistic::ValueRange none;
    QTest::newRow("nothing") << TracePlotDrawing{} << "Nessun disegno";
    QTest::newRow("coloured diagram")
        << TracePlotDrawing{true, 0, 0, none} << "Diagramma di biforcazione a colori";
    // Both ends are rounded, not cut: 0.3449 gives 0,34 and 0.8951 gives 0,90, with the trailing
    // zero kept.
    QTest::newRow("one trace, its range at two decimals")
        << TracePlotDrawing{false, 1, 3.9, rangeOf({0.3449, 0.8951, 0.5})}
        << "Traccia per R = 3,9, valori da 0,34 a 0,90";
    // The ends 0.6 and 0.6001 differ as doubles but both print as 0,60, so the text names a single
    // value.
    QTest::newRow("a trace that settled on one value")
        << TracePlotDrawing{false, 1, 2.5, rangeOf({0.6, 0.6001})}
        << "Traccia per R = 2,5, ogni valore 0,60";
    // A trace was made, so its R is still named, but NaN and infinity must not show up as ends of
    // the range.
    QTest::newRow("a trace of which nothing could be drawn")
        << TracePlotDrawing{false, 1, 5, rangeOf({std::nan(""), HUGE_VAL})}
        << "Traccia per R = 5, nessun valore nel grafico";
    QTest::newRow("traces over the diagram")
        << TracePlotDrawing{true, 3, 2.8, rangeOf({0.64, 0.65})}
        << "Diagramma di biforcazione a colori; 3 tracce, l'ultima per R = 2,8, valori da 0,64 a "
           "0,65";
}

void TstSensitivityPlotText::tracePlot() {
    QFETCH(TracePlotDrawing, drawing);
    QFETCH(QString, expected);
    const fixture::DefaultLocale scope(QLocale(QLocale::Italian, QLocale::Italy));
    QCOMPARE(describeTracePlot(drawing), expected);
}

QTEST_APPLESS_MAIN(TstSensitivityPlotText)
#include "tst_sensitivity_plot_text.moc"
