// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "butterfly_plot_text.h"

#include "number_text.h"
#include "orbit_colours.h"
#include "orbits_parting.h"

#include <QStringList>

namespace {

// By the option that gives the colour.
QString colourName(QRgb colour) {
    for (const OrbitColour& named : orbitColours) {
        // RGB_MASK drops the alpha byte on both sides, so two colours that differ only in opacity
        // still share a name.
        if ((named.drawingColour & RGB_MASK) == (colour & RGB_MASK))
            return QString::fromUtf8(named.spoken);
    }
    // A colour outside the table is read by its components: qRgb(10, 20, 30) gives "colore 10, 20,
    // 30".
    return QStringLiteral("colore %1, %2, %3")
        .arg(qRed(colour))
        .arg(qGreen(colour))
        .arg(qBlue(colour));
}

} // namespace

QString describeOrbitPlot(const OrbitPlotDrawing& drawing) {
    if (drawing.orbits == 0)
        return QStringLiteral("Nessuna orbita");
    QStringList named;
    for (const DrawnOrbit& orbit : drawing.last)
        named << QStringLiteral("%1 da %2")
                     .arg(colourName(orbit.colour), number_text::numberToText(orbit.from));
    const QString count = drawing.orbits == 1 ? QStringLiteral("1 orbita")
                                              : QStringLiteral("%1 orbite").arg(drawing.orbits);
    // The total goes on rising after orbit() has dropped old entries, so the two can differ: 6
    // orbits with 4 kept read "6 orbite, le ultime 4: ", while 3 orbits read "3 orbite: ".
    const QString which = drawing.orbits > static_cast<int>(drawing.last.size())
                              ? QStringLiteral(", le ultime %1: ").arg(drawing.last.size())
                              : QStringLiteral(": ");
    QString text = count + which + named.join(QStringLiteral(", "));
    // Entries stand in drawing order, so the two at the back are the newest; a single orbit has
    // nothing to part from.
    if (drawing.last.size() >= 2) {
        const double a = drawing.last[drawing.last.size() - 2].from;
        const double b = drawing.last.back().from;
        const std::optional<std::int16_t> step = logistic::partingStep(a, b);
        const QString gap = number_text::numberToText(logistic::partingGap);
        text += step ? QStringLiteral("; le ultime 2 si separano di più di %1 al passo %2")
                           .arg(gap)
                           .arg(*step)
                     : QStringLiteral("; le ultime 2 non si separano di più di %1 in %2 passi")
                           .arg(gap)
                           .arg(logistic::orbitSteps);
    }
    return text;
}

// Both lambdas hold this and read or reset drawing_ when called, so the object must stay at one
// address while pic1_ can call them.
ButterflyPlotText::ButterflyPlotText(platform::PictureBox& pic1)
    : pic1_(
          pic1, [this] { return describeOrbitPlot(drawing_); }, [this] { drawing_ = {}; }) {}

void ButterflyPlotText::orbit(QRgb colour, double from) {
    // Written as a negated range so that NaN is turned away too; 0 and 1 themselves count.
    if (!(from >= 0 && from <= 1))
        return;
    ++drawing_.orbits;
    drawing_.last.push_back({colour, from});
    // Each call adds one entry, so removing one is enough to stay within orbitsNamed.
    if (drawing_.last.size() > orbitsNamed)
        drawing_.last.pop_front();
    pic1_.update();
}

void ButterflyPlotText::cleared() {
    drawing_ = {};
    pic1_.update();
}
