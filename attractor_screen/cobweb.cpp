// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "cobweb.h"

#include "colour.h"
#include "numeric.h"
#include "plot_rows.h"

namespace {

constexpr int oliveComponent = 120;
constexpr int fullComponent = 256; // counts as 255
constexpr int stepGreen = 80;
constexpr float colourScale = 10000.0f;
constexpr std::int32_t redSpan = 150;
constexpr std::int32_t redBase = 100;
constexpr std::int32_t blueSpan = 200;
constexpr int pic2DrawWidth = 2;

// A segment whose ends all fit in a Single; false, drawing nothing, otherwise.
bool drawSegment(canvas::Surface& s, double x1, double y1, double x2, double y2, QRgb colour) {
    float a = 0, b = 0, c = 0, d = 0;
    if (!(numeric::toSingle(x1, a) && numeric::toSingle(y1, b) && numeric::toSingle(x2, c) &&
          numeric::toSingle(y2, d)))
        return false;
    s.Line(a, b, c, d, colour);
    return true;
}

// (roundHalfEven(10000·u) mod span) with 10000·u a Single product.
std::int32_t randomComponent(numeric::RandomUnits& random, std::int32_t span) {
    const float u = random.next();
    return numeric::toLong(numeric::roundHalfEven(colourScale * u)) % span;
}

} // namespace

CobwebSearch::CobwebSearch(double r, float x0) : values_(r, x0) {}

void CobwebSearch::start(canvas::Surface& pic1) {
    const float w = pic1.ScaleWidth();
    const double h = pic1.ScaleHeight();
    p_ = logistic::cobwebStartColumn(w, values_.startPoint());
    values_.start();
    q_ = logistic::cobwebLevel(h, values_.value());
    drawSegment(pic1, p_, h, p_, h - q_, canvas::rgb(oliveComponent, oliveComponent, 0));
}

void CobwebSearch::firstAcross(canvas::Surface& pic1) {
    const double h = pic1.ScaleHeight();
    drawSegment(pic1, p_, h - q_, q_, h - q_, canvas::rgb(fullComponent, 0, 0));
    values_.firstAcrossDone();
}

void CobwebSearch::advance() {
    p_ = q_;
    values_.advance();
    // q needs H, which only the surfaces know: drawStep forms it.
}

bool CobwebSearch::drawStep(canvas::Surface& pic1, canvas::Surface& pic2,
                            numeric::RandomUnits& random) {
    // The colour is picked first, as every step does, so that the random
    // sequence stays the same whether or not the step can be drawn.
    const auto a = static_cast<std::int16_t>(randomComponent(random, redSpan) + redBase);
    const auto b = static_cast<std::int16_t>(randomComponent(random, blueSpan));

    const double h = pic1.ScaleHeight();
    const double w2 = pic2.ScaleWidth();
    const double h2 = pic2.ScaleHeight();
    const double y = values_.value();
    q_ = logistic::cobwebLevel(h, y);
    const double column2 = logistic::cobwebDiagramColumn(w2, values_.r());
    const double row2 = logistic::valueRow(h2, y);

    // Nothing of the step is drawn unless all of it can be.
    float coordinate = 0;
    for (const double v : {y, p_, h - p_, q_, h - q_, column2, row2}) {
        if (!numeric::toSingle(v, coordinate)) {
            undrawable_ = true;
            return false;
        }
    }

    // Every coordinate fits a Single: checked above.
    const auto single = [](double v) { return static_cast<float>(v); };
    const QRgb segment = canvas::rgb(a, stepGreen, b);
    pic1.Line(single(p_), single(h - p_), single(p_), single(h - q_), segment);
    pic1.Line(single(p_), single(h - q_), single(q_), single(h - q_), segment);
    pic2.setDrawWidth(pic2DrawWidth);
    pic2.PSet(static_cast<float>(column2), static_cast<float>(row2), canvas::rgb(stepGreen, a, b));

    values_.stepDone();
    return true;
}

bool CobwebSearch::finished(bool stopFlagSet) const {
    return undrawable_ || values_.finished(stopFlagSet);
}

CobwebRun::CobwebRun(double r, float x0, canvas::Surface& pic1, canvas::Surface& pic2,
                     numeric::RandomUnits& random, SearchHooks hooks)
    : search_(r, x0), pic1_(pic1), pic2_(pic2), random_(random), hooks_(std::move(hooks)) {}

std::optional<double> CobwebRun::proceed() {
    switch (next_) {
    case Next::start:
        search_.start(pic1_);
        next_ = Next::firstAcross;
        return searchFirstWait;
    case Next::firstAcross:
        search_.firstAcross(pic1_);
        search_.advance();
        next_ = Next::step;
        return searchStepWait;
    case Next::step:
        // A value that no longer fits a Single cannot be drawn: the search ends there.
        if (!search_.drawStep(pic1_, pic2_, random_))
            return end(SearchEnd::undrawable);
        hooks_.stepDrawn(search_);
        if (search_.finished(hooks_.stopRequested(search_))) {
            if (search_.attractorFound())
                return end(SearchEnd::attractorFound);
            return end(search_.lastStepDone() ? SearchEnd::lastStep : SearchEnd::stopped);
        }
        search_.advance();
        return searchStepWait;
    case Next::nothing:
        break;
    }
    return std::nullopt;
}

std::nullopt_t CobwebRun::end(SearchEnd how) {
    next_ = Next::nothing;
    hooks_.ended(how, search_);
    return std::nullopt;
}
