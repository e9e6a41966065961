// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed theme icons against a fresh rendering of the SVG drawing: a
// drawing changed without running tools/make_icons, or an icon edited by
// hand, shows up here.

#include "icon_rendering.h"

#include <QDir>
#include <QImage>
#include <QtTest>

namespace {

const QString iconFolder = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/icons");
const QString drawing = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/icon.svg");

// The first pixel that differs, as text, or an empty text.
QString firstDifference(const QImage& expected, const QImage& actual) {
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (expected.pixel(x, y) != actual.pixel(x, y))
                return QStringLiteral("(%1, %2): rendered #%3, committed #%4")
                    .arg(x)
                    .arg(y)
                    .arg(expected.pixel(x, y), 8, 16, QLatin1Char('0'))
                    .arg(actual.pixel(x, y), 8, 16, QLatin1Char('0'));
    return {};
}

} // namespace

class TstIcons : public QObject {
    Q_OBJECT

private slots:
    void committedIconMatchesRendering_data();
    void committedIconMatchesRendering();
    void folderHoldsEveryRenderedSizeOnly();
};

void TstIcons::committedIconMatchesRendering_data() {
    QTest::addColumn<int>("size");
    for (const int size : renderedIconSizes)
        QTest::newRow(qPrintable(iconFileName(size))) << size;
}

void TstIcons::committedIconMatchesRendering() {
    QFETCH(int, size);
    const QImage rendered = renderIcon(drawing, size);
    QVERIFY2(!rendered.isNull(), qPrintable(drawing));
    const QString path = QDir(iconFolder).filePath(iconFileName(size));
    const QImage committed(path);
    QVERIFY2(!committed.isNull(), qPrintable(path + QStringLiteral(" cannot be read")));
    QCOMPARE(committed.size(), QSize(size, size));
    const QString difference =
        firstDifference(rendered, committed.convertToFormat(QImage::Format_ARGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(path + QStringLiteral(" differs at ") + difference +
                                              QStringLiteral("; run tools/make_icons")));
}

// No size left over from an earlier set, none missing.
void TstIcons::folderHoldsEveryRenderedSizeOnly() {
    QStringList expected;
    for (const int size : renderedIconSizes)
        expected << iconFileName(size);
    expected.sort();
    QCOMPARE(QDir(iconFolder).entryList(QDir::Files, QDir::Name), expected);
}

QTEST_MAIN(TstIcons)
#include "tst_icons.moc"
