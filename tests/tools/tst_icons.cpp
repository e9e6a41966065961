// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The committed theme icons against a fresh rendering of the SVG drawing: a
// drawing changed without running tools/make_icons, or an icon edited by
// hand, shows up here; and the Windows icon file against the PNG icons.

#include "icon_rendering.h"
#include "windows_icon.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QtTest>

namespace {

const QString iconFolder = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/icons");
const QString webIconFolder = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/web");
const QString drawing = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/icon.svg");
const QString handDrawn = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/icon16.png");
const QString windowsIconFile = QStringLiteral(ATTRATTORI_SOURCE_DIR "/assets/icon.ico");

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
    void windowsIconHoldsEveryPngIcon();
    void windowsIconRefusesWhatTheFormatCannotHold();
};

void TstIcons::committedIconMatchesRendering_data() {
    QTest::addColumn<int>("size");
    QTest::addColumn<QString>("folder");
    for (const int size : renderedIconSizes)
        QTest::newRow(qPrintable(iconFileName(size))) << size << iconFolder;
    for (const int size : webIconSizes)
        QTest::newRow(qPrintable(QStringLiteral("web ") + iconFileName(size)))
            << size << webIconFolder;
}

void TstIcons::committedIconMatchesRendering() {
    QFETCH(int, size);
    QFETCH(QString, folder);
    const QImage rendered = renderIcon(drawing, size);
    QVERIFY2(!rendered.isNull(), qPrintable(drawing));
    const QString path = QDir(folder).filePath(iconFileName(size));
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

// The committed .ico is what make_windows_icon writes from the PNG files, and
// Qt's own reader of the format finds each size in it, pixel for pixel.
void TstIcons::windowsIconHoldsEveryPngIcon() {
    QFile committed(windowsIconFile);
    QVERIFY2(committed.open(QIODevice::ReadOnly), qPrintable(windowsIconFile));
    const QByteArray bytes = committed.readAll();
    const std::optional<QByteArray> fresh = programWindowsIcon(handDrawn, iconFolder);
    QVERIFY(fresh.has_value());
    QVERIFY2(bytes == *fresh, "assets/icon.ico differs; run tools/make_windows_icon");

    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer, "ico");
    QStringList pngs{handDrawn};
    QList<int> sizes{16};
    for (const int size : renderedIconSizes) {
        pngs << QDir(iconFolder).filePath(iconFileName(size));
        sizes << size;
    }
    QCOMPARE(reader.imageCount(), static_cast<int>(pngs.size()));
    for (qsizetype i = 0; i < pngs.size(); ++i) {
        QVERIFY(reader.jumpToImage(static_cast<int>(i)));
        const QImage entry = reader.read();
        QCOMPARE(entry.size(), QSize(sizes[i], sizes[i]));
        const QImage png(pngs[i]);
        QCOMPARE(entry.convertToFormat(QImage::Format_ARGB32),
                 png.convertToFormat(QImage::Format_ARGB32));
    }
}

void TstIcons::windowsIconRefusesWhatTheFormatCannotHold() {
    const QByteArray png = QByteArray("png");
    QVERIFY(windowsIcon({{256, png}}).has_value());
    QVERIFY(!windowsIcon({{257, png}}).has_value());
    QVERIFY(!windowsIcon({{0, png}}).has_value());
    QVERIFY(!programWindowsIcon(handDrawn, QStringLiteral("/nonexistent")).has_value());
}

QTEST_MAIN(TstIcons)
#include "tst_icons.moc"
