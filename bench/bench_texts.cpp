// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// A full text box of invisible and combining characters against one of
// digits: what a box costs to take the text and paint it, and what the
// parser costs to read it, each at the most characters a box holds.

#include "controls.h"
#include "fonts.h"
#include "number_text.h"
#include "ratios.h"
#include "text_limit.h"

#include <QLineEdit>
#include <QWidget>

#include <iterator>

#include <benchmark/benchmark.h>

namespace {

constexpr int repetitions = 5;

// A number, then characters to the limit: digits, or a mix of bidirectional
// controls, combining marks and zero-width characters.
QString fullText(bool pathological) {
    const char16_t mix[] = {0x202e, 0x0301, 0x200b, 0x2067, 0x0300, 0x200d, 0x2069, 0xfeff};
    QString text = QStringLiteral("0.5");
    text.reserve(platform::textBoxLimit);
    for (qsizetype i = text.size(); i < platform::textBoxLimit; ++i)
        text += pathological ? QChar(mix[i % std::size(mix)]) : QChar(u'1');
    return text;
}

// The one-line box of the sensitivity screen, given the text and painted.
void lineBox(benchmark::State& state, bool pathological) {
    QWidget window;
    QLineEdit* box =
        platform::makeTextBox(&window, QString(), {0, 0, 615, 285},
                              platform::layoutFont(platform::FontFace::SansSerif, 8.25));
    window.show();
    const QString text = fullText(pathological);
    for (auto _ : state) {
        box->setText(text);
        benchmark::DoNotOptimize(box->grab());
        box->clear();
    }
}

// The multi-line box of the start screen, given the text and painted.
void multiLineBox(benchmark::State& state, bool pathological) {
    QWidget window;
    auto* box =
        new platform::MultiLineTextBox(&window, QString(), qRgb(255, 0, 0), {0, 0, 732, 288},
                                       platform::layoutFont(platform::FontFace::Courier, 9.75));
    window.show();
    const QString text = fullText(pathological);
    for (auto _ : state) {
        box->setText(text);
        benchmark::DoNotOptimize(box->grab());
        box->setText(QString());
    }
}

void parse(benchmark::State& state, bool pathological) {
    const QString text = fullText(pathological);
    for (auto _ : state)
        benchmark::DoNotOptimize(number_text::parseDecimalText(text));
}

void BM_LineBoxDigits(benchmark::State& state) {
    lineBox(state, false);
}
void BM_LineBoxUnicode(benchmark::State& state) {
    lineBox(state, true);
}
void BM_MultiLineBoxDigits(benchmark::State& state) {
    multiLineBox(state, false);
}
void BM_MultiLineBoxUnicode(benchmark::State& state) {
    multiLineBox(state, true);
}
void BM_ParseDigits(benchmark::State& state) {
    parse(state, false);
}
void BM_ParseUnicode(benchmark::State& state) {
    parse(state, true);
}

} // namespace

BENCHMARK(BM_LineBoxDigits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_LineBoxUnicode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_MultiLineBoxDigits)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_MultiLineBoxUnicode)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_ParseDigits)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_ParseUnicode)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(repetitions)
    ->DisplayAggregatesOnly(true);

namespace {
// Targets: at most 1 each.
const bench::RegisterRatio lineRatio{
    {"line box unicode/digits", "BM_LineBoxUnicode", "BM_LineBoxDigits", 5}};
const bench::RegisterRatio multiLineRatio{
    {"multi-line box unicode/digits", "BM_MultiLineBoxUnicode", "BM_MultiLineBoxDigits", 6}};
const bench::RegisterRatio parseRatio{
    {"parse unicode/digits", "BM_ParseUnicode", "BM_ParseDigits", 7}};
} // namespace
