// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "sensitivity_plot_text.h"

#include "number_text.h"
#include "point_marker.h"

#include <QStringList>

QString describeTracePlot(const TracePlotDrawing& drawing) {
    QStringList parts;
    if (drawing.colouredDiagram)
        parts << QStringLiteral("diagramma di biforcazione a colori");
    const QString r = number_text::numberToText(drawing.lastR);
    if (drawing.traces == 1)
        parts << QStringLiteral("traccia per R = %1").arg(r);
    else if (drawing.traces > 1)
        parts << QStringLiteral("%1 tracce, l'ultima per R = %2").arg(drawing.traces).arg(r);
    if (parts.isEmpty())
        return QStringLiteral("Nessun disegno");
    return platform::descriptionSentence(parts);
}

QString traceCursorWords(float startPoint, float level) {
    return QStringLiteral("punto di partenza %1, %2")
        .arg(number_text::formatNumber(startPoint, QStringLiteral("0.00")))
        .arg(plots::markerWords(level));
}

SensitivityPlotText::SensitivityPlotText(platform::PictureBox& picture1)
    : picture1_(
          picture1, [this] { return describeTracePlot(drawing_); }, [this] { drawing_ = {}; }) {}

void SensitivityPlotText::trace(double r) {
    ++drawing_.traces;
    drawing_.lastR = r;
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
