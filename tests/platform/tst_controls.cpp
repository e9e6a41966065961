// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The controls' own behaviour that no screen test shows: the multi-line text
// box with a very long word, and with a text set after the view was scrolled.

#include "controls.h"
#include "fonts.h"

#include <QElapsedTimer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextLayout>
#include <QtTest>

class TstControls : public QObject {
    Q_OBJECT

private slots:
    void multiLineBoxTakesALongWord();
    void multiLineBoxShowsASetTextFromItsTop();
};

// The multi-line text box breaks a word longer than its width at the edge,
// and takes a 100,000-digit paste about as fast as a text of short words.
// Qt's default wrapping looks for a word boundary first, in time quadratic in
// the word's length: such a paste froze the screen for seconds.
void TstControls::multiLineBoxTakesALongWord() {
    constexpr qsizetype pasteLength = 100000;
    constexpr qint64 slowerAtMost = 10;
    QWidget window;
    auto* box =
        new platform::MultiLineTextBox(&window, QString(), qRgb(255, 0, 0), {0, 0, 732, 288},
                                       platform::layoutFont(platform::FontFace::Courier, 9.75));
    window.show();
    const QString words = QStringLiteral("1 ").repeated(pasteLength / 2);
    const QString digits(pasteLength, QLatin1Char('1'));
    QElapsedTimer clock;
    clock.start();
    box->setText(words);
    const qint64 wordsTime = clock.nsecsElapsed();
    clock.restart();
    box->setText(digits);
    const qint64 digitsTime = clock.nsecsElapsed();
    QCOMPARE(box->text(), digits);
    QVERIFY(box->document()->firstBlock().layout()->lineCount() > 1);
    QVERIFY2(digitsTime < slowerAtMost * wordsTime,
             qPrintable(QStringLiteral("%1 ms for the digits, %2 ms for the words")
                            .arg(digitsTime / 1000000)
                            .arg(wordsTime / 1000000)));
}

// A text set from outside (the attractor screen writes the chosen R into
// Text1) shows from its first line, as in a fresh box, even after typing had
// scrolled the view down: a space typed before "2.000" wraps it onto a second
// line, and "2.55" then sat above the view, the box seemingly empty.
void TstControls::multiLineBoxShowsASetTextFromItsTop() {
    const QFont font = platform::layoutFont(platform::FontFace::Courier, 9.75);
    QWidget window;
    auto* typedIn = new platform::MultiLineTextBox(&window, QStringLiteral("2.000\n"),
                                                   qRgb(255, 0, 0), {0, 0, 732, 288}, font);
    auto* fresh = new platform::MultiLineTextBox(&window, QString(), qRgb(255, 0, 0),
                                                 {0, 600, 732, 288}, font);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    typedIn->setFocus();
    QTest::keyClick(typedIn, Qt::Key_Space);
    QCOMPARE(typedIn->text(), QStringLiteral(" 2.000\n"));
    QVERIFY(typedIn->verticalScrollBar()->value() > 0);
    typedIn->setText(QStringLiteral("2.55"));
    fresh->setText(QStringLiteral("2.55"));
    typedIn->clearFocus();
    QCOMPARE(typedIn->grab().toImage(), fresh->grab().toImage());
}

QTEST_MAIN(TstControls)
#include "tst_controls.moc"
