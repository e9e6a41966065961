// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What the sensitivity screen's plot says, from plain values, with no widget.
#include "default_locale.h"
#include "sensitivity_plot_text.h"

#include <QtTest>

Q_DECLARE_METATYPE(TracePlotDrawing)

class TstSensitivityPlotText : public QObject {
    Q_OBJECT

private slots:
    void tracePlot_data();
    void tracePlot();
};

void TstSensitivityPlotText::tracePlot_data() {
    QTest::addColumn<TracePlotDrawing>("drawing");
    QTest::addColumn<QString>("expected");
    QTest::newRow("nothing") << TracePlotDrawing{} << "Nessun disegno";
    QTest::newRow("coloured diagram")
        << TracePlotDrawing{true, 0, 0} << "Diagramma di biforcazione a colori";
    QTest::newRow("one trace") << TracePlotDrawing{false, 1, 3.9} << "Traccia per R = 3,9";
    QTest::newRow("traces over the diagram")
        << TracePlotDrawing{true, 3, 2.8}
        << "Diagramma di biforcazione a colori; 3 tracce, l'ultima per R = 2,8";
}

void TstSensitivityPlotText::tracePlot() {
    QFETCH(TracePlotDrawing, drawing);
    QFETCH(QString, expected);
    const fixture::DefaultLocale scope(QLocale(QLocale::Italian, QLocale::Italy));
    QCOMPARE(describeTracePlot(drawing), expected);
}

QTEST_APPLESS_MAIN(TstSensitivityPlotText)
#include "tst_sensitivity_plot_text.moc"
