// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// What each plot plays, as values and timing, and the synthesis that makes
// them a signal: no sound device.

#include "bifurcation.h"
#include "bifurcation_melody.h"
#include "bifurcation_pixels.h"
#include "image_surface.h"
#include "left_plot_melody.h"
#include "orbit.h"
#include "synthesizer.h"

#include <QtTest>

#include <cmath>
#include <set>
#include <vector>

namespace {

constexpr int rate = 44100;

std::vector<std::int16_t> rendered(const sound::Melody& melody) {
    sound::Synthesizer synthesizer(melody, rate);
    std::vector<std::int16_t> out;
    std::int16_t block[2 * 512];
    for (std::size_t n; (n = synthesizer.render(block, 512)) > 0;)
        out.insert(out.end(), block, block + 2 * n);
    return out;
}

// Upward zero crossings of one channel per second, over [from, to) seconds.
double crossingsPerSecond(const std::vector<std::int16_t>& stereo, int channel, double from,
                          double to) {
    int crossings = 0;
    const auto first = static_cast<std::size_t>(from * rate);
    const auto last = static_cast<std::size_t>(to * rate);
    for (std::size_t i = first + 1; i < last; ++i)
        if (stereo[2 * (i - 1) + channel] < 0 && stereo[2 * i + channel] >= 0)
            ++crossings;
    return crossings / (to - from);
}

int peak(const std::vector<std::int16_t>& stereo, int channel, double from, double to) {
    int p = 0;
    for (auto i = static_cast<std::size_t>(from * rate); i < static_cast<std::size_t>(to * rate);
         ++i)
        p = std::max(p, std::abs(static_cast<int>(stereo[2 * i + channel])));
    return p;
}

} // namespace

class TstPlotMelodies : public QObject {
    Q_OBJECT
private slots:
    void toneAndItsFades();
    void clickOutsideTheRange();
    void glideHasNoFadeInside();
    void columnIsWhatTheDiagramPlots_data();
    void columnIsWhatTheDiagramPlots();
    void sweepMarksItsColumns();
    void cobwebAndParabola();
    void orbitsInTheirChannels();
};

// v = 0,5 is 440 Hz, about −12 dBFS, with 10 ms fades: silent at both ends,
// half way up 5 ms in.
void TstPlotMelodies::toneAndItsFades() {
    const auto out = rendered({sound::stereoNote(0.5, 1.0, 0.5)});
    QCOMPARE(out.size(), std::size_t{2 * rate / 2});
    QVERIFY(std::fabs(crossingsPerSecond(out, 0, 0.05, 0.45) - 440) < 3);
    QVERIFY(std::fabs(crossingsPerSecond(out, 1, 0.05, 0.45) - 880) < 3);
    const int full = peak(out, 0, 0.1, 0.2);
    QVERIFY(std::abs(full - static_cast<int>(std::lround(sound::toneLevel * 32767))) < 40);
    QVERIFY(peak(out, 0, 0, 0.001) < full / 8);
    QVERIFY(std::abs(peak(out, 0, 0.0045, 0.0055) - full / 2) < full / 8);
    QVERIFY(peak(out, 0, 0.499, 0.5) < full / 8);
}

// A value outside [0, 1], NaN too, is a short low click, then silence.
void TstPlotMelodies::clickOutsideTheRange() {
    for (const double v : {-0.1, 1.5, std::nan("")}) {
        const auto out = rendered({sound::heldNote(v, 0.2)});
        QVERIFY(peak(out, 0, 0, sound::clickSeconds) > 1000);
        QCOMPARE(peak(out, 0, sound::clickSeconds, 0.2), 0);
    }
}

// The pieces of a glide join at full level; the pitch moves with the value.
void TstPlotMelodies::glideHasNoFadeInside() {
    const auto out = rendered(sound::glideThrough({0.0, 0.5, 1.0}, 1.0));
    const int full = static_cast<int>(std::lround(sound::toneLevel * 32767));
    QVERIFY(peak(out, 0, 0.49, 0.51) > full * 9 / 10);
    QVERIFY(crossingsPerSecond(out, 0, 0.1, 0.2) < crossingsPerSecond(out, 0, 0.8, 0.9));
}

void TstPlotMelodies::columnIsWhatTheDiagramPlots_data() {
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("tones");
    // On the start screen's 321 columns: R = 2,8, 3,2, 3,5.
    QTest::newRow("fixed point") << 128 << 1;
    QTest::newRow("2-cycle") << 192 << 2;
    QTest::newRow("4-cycle") << 240 << 4;
    QTest::newRow("chaos") << 305 << 16;
}

// Sixteen notes, eight a second; each value stands at a pixel the diagram
// drew in that column.
void TstPlotMelodies::columnIsWhatTheDiagramPlots() {
    QFETCH(int, column);
    QFETCH(int, tones);
    constexpr int width = 321;
    constexpr int height = 250;
    canvas::ImageSurface diagram;
    diagram.resize(width, height);
    diagram.setScaleWidth(width);
    diagram.setScaleHeight(height);
    drawBifurcation(diagram, qRgb(255, 180, 0));
    const sound::Melody melody = bifurcationMelody(width, column);
    QCOMPARE(static_cast<int>(melody.size()), plots::columnNotes);
    std::set<long> rows;
    for (const sound::Note& note : melody) {
        QCOMPARE(note.seconds, plots::columnNoteSeconds);
        const long row = logistic::bifurcationPixelRow(height, static_cast<float>(note.left));
        QVERIFY(row >= 0);
        QVERIFY(diagram.pixel(column, static_cast<int>(row)) != diagram.BackColor());
        rows.insert(row);
    }
    if (tones < plots::columnNotes)
        QCOMPARE(static_cast<int>(rows.size()), tones);
    else
        QVERIFY(rows.size() > 8);
    QVERIFY(bifurcationMelody(width, width).empty());
    QVERIFY(bifurcationMelody(width, -1).empty());
}

// From the cursor's column to the right edge, a few notes a column, marked
// with it, at the pace of 20 s across the whole width.
void TstPlotMelodies::sweepMarksItsColumns() {
    constexpr int width = 321;
    const sound::Melody sweep = bifurcationSweep(width, 0);
    // Every column the diagram draws in (its leftmost holds no coefficient).
    QCOMPARE(static_cast<int>(sweep.size()), (width - 1) * plots::sweepNotesPerColumn);
    const double noteSeconds = plots::sweepSeconds / width / plots::sweepNotesPerColumn;
    QVERIFY(std::fabs(sound::melodySeconds(sweep) - noteSeconds * sweep.size()) < 1e-6);
    for (std::size_t i = 0; i < sweep.size(); ++i)
        QCOMPARE(sweep[i].mark, 1 + static_cast<int>(i) / plots::sweepNotesPerColumn);
    const sound::Melody half = bifurcationSweep(width, 160);
    QCOMPARE(half.front().mark, 160);
    QCOMPARE(half.back().mark, width - 1);
}

// The cobweb's values in the search's order, 8 a second; the parabola a
// 2-second glide along y = R·x·(1 − x).
void TstPlotMelodies::cobwebAndParabola() {
    const sound::Melody cobweb = attractor_sound::cobwebMelody(2.5, 22.0f / 223.0f, 32);
    QCOMPARE(cobweb.size(), std::size_t{32});
    QVERIFY(std::fabs(cobweb.back().left - 0.6) < 1e-6);
    QCOMPARE(cobweb.front().seconds, 0.125);
    const double x0 = 22.0f / 223.0f;
    QVERIFY(std::fabs(cobweb.front().left - 2.5 * x0 * (1 - x0)) < 1e-6);

    const sound::Melody parabola = attractor_sound::parabolaMelody(3.2);
    QVERIFY(std::fabs(sound::melodySeconds(parabola) - 2.0) < 1e-9);
    QCOMPARE(parabola.front().left, 0.0);
    QVERIFY(std::fabs(parabola[parabola.size() / 2].left - 0.8) < 1e-9);
    QCOMPARE(parabola.back().rightEnd, 0.0);
}

// Older left, newer right, 4 steps a second; one orbit in both channels.
void TstPlotMelodies::orbitsInTheirChannels() {
    const sound::Melody two = orbitsMelody(0.123, 0.1231);
    QCOMPARE(static_cast<int>(two.size()), static_cast<int>(logistic::orbitSteps));
    QCOMPARE(two[9].left, logistic::orbitValue(0.123, 10));
    QCOMPARE(two[9].right, logistic::orbitValue(0.1231, 10));
    QCOMPARE(two[0].seconds, 0.25);
    const sound::Melody one = orbitsMelody(std::nullopt, 0.3);
    QCOMPARE(one[5].left, one[5].right);
}

QTEST_APPLESS_MAIN(TstPlotMelodies)
#include "tst_plot_melodies.moc"
