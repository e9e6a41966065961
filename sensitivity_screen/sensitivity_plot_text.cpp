// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sensitivity_plot_text.h"

#include "number_text.h"
#include "point_marker.h"

#include <QStringList>

namespace {

// The range as the marker shows heights: two decimals.
QString describeRange(const logistic::ValueRange& range) {
    // A trace that could place none of its values leaves the range empty, and then low and high
    // describe nothing.
    if (range.empty)
        return QStringLiteral("nessun valore nel grafico");
    const QString low = number_text::formatNumber(range.low, QStringLiteral("0.00"));
    const QString high = number_text::formatNumber(range.high, QStringLiteral("0.00"));
    // Compares the rounded texts, not the numbers: 0.498 and 0.502 both read 0.50 and give one
    // value instead of a range from 0.50 to 0.50.
    if (low == high)
        return QStringLiteral("ogni valore %1").arg(low);
    return QStringLiteral("valori da %1 a %2").arg(low, high);
}

} // namespace

QString describeTracePlot(const TracePlotDrawing& drawing) {
    QStringList parts;
    if (drawing.colouredDiagram)
        parts << QStringLiteral("diagramma di biforcazione a colori");
    const QString r = number_text::numberToText(drawing.lastR);
    // Several traces are counted, but only the last is described. The count must be filled in
    // first, since arg replaces the lowest-numbered marker left.
    if (drawing.traces == 1)
        parts << QStringLiteral("traccia per R = %1, %2").arg(r, describeRange(drawing.lastRange));
    else if (drawing.traces > 1)
        parts << QStringLiteral("%1 tracce, l'ultima per R = %2, %3")
                     .arg(drawing.traces)
                     .arg(r, describeRange(drawing.lastRange));
    if (parts.isEmpty())
        return QStringLiteral("Nessun disegno");
    // Parts start in lower case because the finished sentence capitalises the first and separates
    // them with semicolons.
    return platform::descriptionSentence(parts);
}

QString traceCursorWords(float startPoint, float level) {
    return QStringLiteral("punto di partenza %1, %2")
        .arg(number_text::formatNumber(startPoint, QStringLiteral("0.00")))
        .arg(plots::markerWords(level));
}

// Both callbacks capture this, so the object must stay where it was built. The second empties the
// record without calling update.
SensitivityPlotText::SensitivityPlotText(platform::PictureBox& picture1)
    : picture1_(
          picture1, [this] { return describeTracePlot(drawing_); }, [this] { drawing_ = {}; }) {}

// The record is complete before update, which words the plot from it.
void SensitivityPlotText::trace(double r, const logistic::ValueRange& drawn) {
    ++drawing_.traces;
    drawing_.lastR = r;
    drawing_.lastRange = drawn;
    picture1_.update();
}

void SensitivityPlotText::colouredDiagram() {
    drawing_.colouredDiagram = true;
    picture1_.update();
}

void SensitivityPlotText::cleared() {
    drawing_ = {};
    picture1_.update();
}
