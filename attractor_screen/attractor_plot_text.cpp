// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "attractor_plot_text.h"

#include "number_text.h"

#include <QStringList>

#include <algorithm>

using number_text::formatNumber;
using number_text::numberToText;

namespace {

// The start point as "x iniziale" shows it.
QString startText(float x) {
    return formatNumber(x, QStringLiteral("0.0"));
}

// Three decimals where several values are listed.
QString listedValue(double value) {
    return formatNumber(value, QStringLiteral("0.000"));
}

} // namespace

QString spokenValue(double value) {
    return formatNumber(value, QStringLiteral("0.0000"));
}

// A settled or cycle outcome must carry at least one value, since front() and takeLast() have no
// answer for an empty list.
QString describeOutcome(const logistic::CobwebOutcome& outcome) {
    using Kind = logistic::CobwebOutcome::Kind;
    switch (outcome.kind) {
    case Kind::settled:
        return QStringLiteral("si è fermata su %1").arg(spokenValue(outcome.values.front()));
    case Kind::cycle: {
        QStringList values;
        for (const double v : outcome.values)
            values << listedValue(v);
        // The last value is taken off so that it can follow "e" while the others are joined by
        // commas: three values read "a, b e c". The count therefore comes from outcome.values, as
        // the text list is one shorter by now.
        const QString last = values.takeLast();
        return QStringLiteral("alterna %1 valori: %2 e %3")
            .arg(outcome.values.size())
            .arg(values.join(QStringLiteral(", ")), last);
    }
    case Kind::none:
        break;
    }
    return QStringLiteral("nessun ciclo trovato");
}

QString describeLeftPlot(const LeftPlotDrawing& drawing) {
    QStringList parts;
    if (drawing.parabola)
        parts
            << QStringLiteral("parabola per R = %1 con la diagonale").arg(numberToText(drawing.r));
    // The two points are compared as worded, to one decimal, not as floats. A mark at 12.32 and a
    // cobweb from 12.34 both read 12.3, so the point is named once, with the cobweb. A mark that
    // reads differently gets its own part.
    const bool startIsCobwebs =
        drawing.cobweb && startText(drawing.cobwebFrom) == startText(drawing.startPoint);
    if (drawing.startMarked && !startIsCobwebs)
        parts << QStringLiteral("punto di partenza %1").arg(startText(drawing.startPoint));
    if (drawing.cobweb) {
        const QString from = startText(drawing.cobwebFrom);
        if (drawing.cobwebSteps == 0)
            parts << QStringLiteral("inizio della ragnatela dal punto %1").arg(from);
        else if (drawing.cobwebSteps == 1)
            parts << QStringLiteral("ragnatela di 1 passo dal punto %1").arg(from);
        else
            parts << QStringLiteral("ragnatela di %1 passi dal punto %2")
                         .arg(drawing.cobwebSteps)
                         .arg(from);
        // At step 0 no value has been recorded yet, so there is no outcome to word.
        if (drawing.cobwebSteps > 0)
            parts << describeOutcome(logistic::cobwebOutcome(drawing.cobwebValues));
    }
    return parts.isEmpty() ? QStringLiteral("Nessun disegno")
                           : platform::descriptionSentence(parts);
}

// The first part is present whether or not the diagram is drawn, so this plot needs no wording for
// an empty record.
QString describeRightPlot(const RightPlotDrawing& drawing) {
    QStringList parts{drawing.diagram ? QStringLiteral("Diagramma di biforcazione disegnato")
                                      : QStringLiteral("Diagramma di biforcazione in grigio")};
    for (const CobwebPoints& points : drawing.cobwebPoints)
        parts << (points.count == 1 ? QStringLiteral("1 valore della ragnatela sopra R = %1")
                                          .arg(numberToText(points.r))
                                    : QStringLiteral("%1 valori della ragnatela sopra R = %2")
                                          .arg(points.count)
                                          .arg(numberToText(points.r)));
    if (drawing.chosen)
        parts << QStringLiteral("scelto R = %1")
                     .arg(formatNumber(drawing.chosenR, QStringLiteral("0.00")));
    return platform::descriptionSentence(parts);
}

QString startPointWords(float x0) {
    return QStringLiteral("x iniziale ") + startText(x0);
}

QString chosenRWords(double r) {
    return QStringLiteral("R = ") + formatNumber(r, QStringLiteral("0.00"));
}

// Each PlotDescription gets two callbacks, one that words the record and one that empties it. They
// capture this, so the object must stay where it was built; the screen constructs it in place with
// emplace().
AttractorPlotText::AttractorPlotText(platform::PictureBox& pic1, platform::PictureBox& pic2)
    : pic1_(
          pic1, [this] { return describeLeftPlot(left_); }, [this] { left_ = {}; }),
      pic2_(
          pic2, [this] { return describeRightPlot(right_); }, [this] { right_ = {}; }) {}

void AttractorPlotText::parabola(double r) {
    // The whole record goes, start point and cobweb included, because the handler clears Pic1
    // before it draws the parabola.
    left_ = {};
    left_.parabola = true;
    left_.r = r;
    pic1_.update();
}

void AttractorPlotText::startPoint(float x0) {
    left_.startMarked = true;
    left_.startPoint = x0;
    pic1_.update();
}

// Called for each step of a search with the same r and from. The left record keeps only the latest
// step number and recent values, while the right one adds up points over all searches since it was
// last emptied.
void AttractorPlotText::cobwebStep(double r, float from, int step, double value) {
    left_.cobweb = true;
    left_.cobwebFrom = from;
    left_.cobwebR = r;
    left_.cobwebSteps = step;
    auto& values = left_.cobwebValues;
    // Step 0 opens a new search: the previous one's values must not count towards its outcome, and
    // the value passed with it is ignored.
    if (step == 0)
        values.clear();
    else
        values.push_back(value);
    // At most one value is added per call, so dropping the oldest one is enough to keep the list
    // within the window.
    if (values.size() > logistic::outcomeWindow)
        values.erase(values.begin());
    pic1_.update();
    // The first two segments touch only Pic1, so the right plot's record and words stay as they
    // are.
    if (step == 0)
        return;
    auto& points = right_.cobwebPoints;
    // Exact comparison of doubles works here because a search passes the same r at every step. A
    // second search at that R joins the same entry: 30 steps and then 20 give one entry with a
    // count of 50.
    auto same =
        std::find_if(points.begin(), points.end(), [r](const CobwebPoints& p) { return p.r == r; });
    if (same == points.end())
        points.push_back({r, 1});
    else
        ++same->count;
    pic2_.update();
}

logistic::CobwebOutcome AttractorPlotText::cobwebOutcome() const {
    return logistic::cobwebOutcome(left_.cobwebValues);
}

void AttractorPlotText::diagram() {
    // Redrawing the diagram starts from the bare picture, so the cobweb points and the chosen R
    // are forgotten too.
    right_ = {};
    right_.diagram = true;
    pic2_.update();
}

// Only the latest choice is kept, though the cobweb points and the diagram flag are left alone.
void AttractorPlotText::chosenR(double r) {
    right_.chosen = true;
    right_.chosenR = r;
    pic2_.update();
}
