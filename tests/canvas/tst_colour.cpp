// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The colour of three components as the plots name them.
#include "colour.h"

#include <QtTest>

// Checks that canvas::rgb packs three int components into an opaque colour and limits each to 0 to
// 255.
class TstColour : public QObject {
    Q_OBJECT

private slots:
    void rgb_data();
    void rgb();
};

void TstColour::rgb_data() {
    QTest::addColumn<int>("r");
    QTest::addColumn<int>("g");
    QTest::addColumn<int>("b");
    QTest::addColumn<uint>("expected");
    // Three different values show the order: alpha ff, then red, green and blue.
    QTest::newRow("components in place") << 1 << 2 << 3 << uint(0xff010203);
    // 256 must stop at ff; keeping just its low byte would give 00.
    QTest::newRow("256 is full") << 256 << 0 << 256 << uint(0xffff00ff);
    QTest::newRow("far above") << 100000 << 255 << 0 << uint(0xffffff00);
    QTest::newRow("negatives are 0") << -1 << -300 << 128 << uint(0xff000080);
}

void TstColour::rgb() {
    QFETCH(int, r);
    QFETCH(int, g);
    QFETCH(int, b);
    QFETCH(uint, expected);
    QCOMPARE(uint(canvas::rgb(r, g, b)), expected);
}

QTEST_APPLESS_MAIN(TstColour)
#include "tst_colour.moc"
