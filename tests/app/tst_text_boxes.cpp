// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The three text boxes of the program as a student uses them: pastes from a
// clipboard that holds no text, pastes longer than a box holds, a full box,
// and undo after many large pastes.

#include "controls.h"
#include "running_program.h"
#include "text_limit.h"

#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QtTest>

#include <optional>

namespace {

using platform::textBoxLimit;

const QStringList boxNames = {"Text1", "txtR", "txtx0"};

QString textOf(QWidget* box) {
    if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        return lines->text();
    return qobject_cast<QLineEdit*>(box)->text();
}

void setTextOf(QWidget* box, const QString& text) {
    if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        lines->setText(text);
    else
        qobject_cast<QLineEdit*>(box)->setText(text);
}

// Where a mouse press on the box lands: a multi-line box takes it in its viewport.
QWidget* mouseTarget(QWidget* box) {
    if (auto* lines = qobject_cast<platform::MultiLineTextBox*>(box))
        return lines->viewport();
    return box;
}

void putOnClipboard(QMimeData* source) {
    QGuiApplication::clipboard()->setMimeData(source, QClipboard::Clipboard);
}

void putText(const QString& text) {
    auto* source = new QMimeData;
    source->setText(text);
    putOnClipboard(source);
}

void selectAllAndPaste(QWidget* box) {
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

} // namespace

class TstTextBoxes : public QObject {
    Q_OBJECT

private slots:
    void init() { program.emplace(); }
    void cleanup() {
        program.reset();
        QGuiApplication::clipboard()->clear();
    }

    void pasteTakesOnlyText_data();
    void pasteTakesOnlyText();
    void pasteIsCutAtTheLimit_data();
    void pasteIsCutAtTheLimit();
    void contextMenuPaste_data();
    void contextMenuPaste();
    void fullBoxTakesNoTypedCharacter_data();
    void fullBoxTakesNoTypedCharacter();
    void pasteIsItsOwnUndoStep_data();
    void pasteIsItsOwnUndoStep();
    void multiLineBoxTakesNoLineBeyondItsMost();
    void undoAfterManyLargePastes_data();
    void undoAfterManyLargePastes();

private:
    // The named box, on its screen, shown.
    QWidget* box(const QString& name) {
        QWidget* box = nullptr;
        if (name == "Text1")
            box = program->attrattoriUi().Text1;
        else if (name == "txtR")
            box = program->oscillaUi().txtR;
        else
            box = program->farfallaUi().txtx0;
        box->window()->show();
        box->setFocus();
        return box;
    }

    std::optional<fixture::RunningProgram> program;
};

// Qt 6.4's multi-line box crashed on a paste from a source with no text;
// every box now leaves its text as it was, and takes only the plain text of
// a source that has some.
void TstTextBoxes::pasteTakesOnlyText_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("gesture");
    QTest::addColumn<QString>("expected");
    const QStringList sources = {"empty", "HTML only", "image only", "text and HTML"};
    for (const QString& name : boxNames) {
        for (const QString& source : sources)
            for (const QString& gesture :
                 {QStringLiteral("ctrl+v"), QStringLiteral("shift+Insert")})
                QTest::addRow("%s, %s, %s", qPrintable(name), qPrintable(source),
                              qPrintable(gesture))
                    << name << source << gesture
                    << (source == "text and HTML" ? QStringLiteral("3,5") : QStringLiteral("2.5"));
        QTest::addRow("%s, middle click, no selection", qPrintable(name)) << name << "none"
                                                                          << "middle"
                                                                          << "2.5";
    }
}

void TstTextBoxes::pasteTakesOnlyText() {
    QFETCH(QString, name);
    QFETCH(QString, source);
    QFETCH(QString, gesture);
    QFETCH(QString, expected);
    QWidget* b = box(name);
    setTextOf(b, QStringLiteral("2.5"));
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);

    if (source != "none") {
        auto* data = new QMimeData;
        if (source == "HTML only") {
            data->setHtml(QStringLiteral("<b>4</b>"));
        } else if (source == "image only") {
            QImage image(8, 8, QImage::Format_RGB32);
            image.fill(Qt::red);
            data->setImageData(image);
        } else if (source == "text and HTML") {
            data->setHtml(QStringLiteral("<i>9</i>"));
            data->setText(QStringLiteral("3,5"));
        }
        putOnClipboard(data);
    }
    if (gesture == "ctrl+v")
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    else if (gesture == "shift+Insert")
        QTest::keyClick(b, Qt::Key_Insert, Qt::ShiftModifier);
    else
        QTest::mouseClick(mouseTarget(b), Qt::MiddleButton, {}, QPoint(5, 5));
    QCOMPARE(textOf(b), expected);
}

void TstTextBoxes::pasteIsCutAtTheLimit_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("pasted");
    QTest::addColumn<QString>("expected");
    const QString million(1000000, QLatin1Char('7'));
    const QString nearlyFull(textBoxLimit - 3, QLatin1Char('1'));
    // A pair whose second half would be the first character past the limit.
    const QString pairAcross =
        QString(textBoxLimit - 1, QLatin1Char('1')) + QString::fromUtf8("\xF0\x9F\x98\x80") + "2";
    for (const QString& name : boxNames) {
        QTest::addRow("%s, a million characters", qPrintable(name))
            << name << "2.5" << million << million.left(textBoxLimit);
        QTest::addRow("%s, surrogate pair at the limit", qPrintable(name))
            << name << "2.5" << pairAcross << pairAcross.left(textBoxLimit - 1);
        QTest::addRow("%s, into a nearly full box", qPrintable(name))
            << name << nearlyFull << "23456" << nearlyFull + "234";
    }
    // The multi-line box also holds at most so many line breaks.
    QTest::newRow("Text1, a million line feeds")
        << "Text1"
        << "2.5" << QString(1000000, QLatin1Char('\n'))
        << QString(platform::lineBreakLimit, QLatin1Char('\n'));
    QTest::newRow("Text1, lines ending in CR LF")
        << "Text1"
        << "2.5" << QStringLiteral("1\r\n").repeated(2000)
        << QStringLiteral("1\n").repeated(platform::lineBreakLimit) + "1";
}

// A paste replaces the selection; with none (the "nearly full" rows), it goes
// in at the end, where the caret is put.
void TstTextBoxes::pasteIsCutAtTheLimit() {
    QFETCH(QString, name);
    QFETCH(QString, before);
    QFETCH(QString, pasted);
    QFETCH(QString, expected);
    QWidget* b = box(name);
    setTextOf(b, before);
    putText(pasted);
    if (before == "2.5") {
        selectAllAndPaste(b);
    } else {
        QTest::keyClick(b, Qt::Key_End, Qt::ControlModifier);
        QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    }
    QCOMPARE(textOf(b).size(), expected.size());
    QCOMPARE(textOf(b), expected);
}

void TstTextBoxes::contextMenuPaste_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("withText");
    for (const QString& name : boxNames) {
        QTest::addRow("%s, a million characters", qPrintable(name)) << name << true;
        QTest::addRow("%s, HTML only", qPrintable(name)) << name << false;
    }
}

// "Paste" in the box's own menu goes the same way as the keys: cut at the
// limit, and a source without text leaves the selected text in place (Qt's
// own paste in a one-line box would delete it).
void TstTextBoxes::contextMenuPaste() {
    QFETCH(QString, name);
    QFETCH(bool, withText);
    QWidget* b = box(name);
    setTextOf(b, QStringLiteral("2.5"));
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    auto* data = new QMimeData;
    if (withText)
        data->setText(QString(1000000, QLatin1Char('7')));
    else
        data->setHtml(QStringLiteral("<b>4</b>"));
    putOnClipboard(data);

    QWidget* target = mouseTarget(b);
    QContextMenuEvent request(QContextMenuEvent::Mouse, QPoint(5, 5),
                              target->mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(target, &request);
    QMenu* menu = nullptr;
    QTRY_VERIFY((menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) != nullptr);
    QAction* paste = nullptr;
    for (QAction* action : menu->actions())
        if (action->text().startsWith(QStringLiteral("&Paste")))
            paste = action;
    QVERIFY(paste != nullptr);
    paste->trigger();
    menu->close();
    QCOMPARE(textOf(b).size(), withText ? textBoxLimit : 3);
    if (!withText)
        QCOMPARE(textOf(b), QStringLiteral("2.5"));
}

void TstTextBoxes::fullBoxTakesNoTypedCharacter_data() {
    QTest::addColumn<QString>("name");
    for (const QString& name : boxNames)
        QTest::newRow(qPrintable(name)) << name;
}

// A full box ignores typed characters and Enter, but a selection can still be
// typed over.
void TstTextBoxes::fullBoxTakesNoTypedCharacter() {
    QFETCH(QString, name);
    QWidget* b = box(name);
    const QString full(textBoxLimit, QLatin1Char('1'));
    setTextOf(b, full);
    QTest::keyClick(b, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClicks(b, QStringLiteral("99"));
    QTest::keyClick(b, Qt::Key_Return);
    QCOMPARE(textOf(b), full);
    QTest::keyClick(b, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(b, QStringLiteral("3"));
    QCOMPARE(textOf(b), QStringLiteral("3"));
}

// With its most lines, the multi-line box takes no new line, typed or pasted
// (only what comes before the line break is), but still takes characters.
void TstTextBoxes::multiLineBoxTakesNoLineBeyondItsMost() {
    QWidget* b = box("Text1");
    const QString most = QStringLiteral("1\n").repeated(platform::lineBreakLimit);
    setTextOf(b, most);
    QTest::keyClick(b, Qt::Key_End, Qt::ControlModifier);
    QTest::keyClick(b, Qt::Key_Return);
    QTest::keyClick(b, Qt::Key_Enter);
    putText(QStringLiteral("2\n3"));
    QTest::keyClick(b, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClicks(b, QStringLiteral("4"));
    QCOMPARE(textOf(b), most + "24");
}

void TstTextBoxes::pasteIsItsOwnUndoStep_data() {
    fullBoxTakesNoTypedCharacter_data();
}

// Undo takes a paste back in the same steps as in Qt's own box of that kind.
void TstTextBoxes::pasteIsItsOwnUndoStep() {
    QFETCH(QString, name);
    QWidget* b = box(name);
    setTextOf(b, QString());
    QPlainTextEdit plainLines;
    QLineEdit plainLine;
    QWidget* reference = name == "Text1" ? static_cast<QWidget*>(&plainLines) : &plainLine;
    reference->show();
    QStringList seen[2];
    for (int i = 0; i < 2; ++i) {
        QWidget* w = i == 0 ? b : reference;
        QTest::keyClicks(w, QStringLiteral("1"));
        putText(QStringLiteral("2"));
        QTest::keyClick(w, Qt::Key_V, Qt::ControlModifier);
        QTest::keyClicks(w, QStringLiteral("3"));
        const auto text = [&] { return w == &plainLines ? plainLines.toPlainText() : textOf(w); };
        seen[i] << text();
        for (int undo = 0; undo < 3; ++undo) {
            QTest::keyClick(w, Qt::Key_Z, Qt::ControlModifier);
            seen[i] << text();
        }
    }
    QCOMPARE(seen[0], seen[1]);
    QCOMPARE(seen[0].last(), QString());
}

void TstTextBoxes::undoAfterManyLargePastes_data() {
    fullBoxTakesNoTypedCharacter_data();
}

// Undo holds what fits its budget: two short pastes both come back off, but
// after twelve full-box pastes only the latest does, and the older history is
// gone instead of holding twelve boxes' worth of text.
void TstTextBoxes::undoAfterManyLargePastes() {
    QFETCH(QString, name);
    QWidget* b = box(name);
    setTextOf(b, QStringLiteral("2.5"));
    for (const QString& text : {QStringLiteral("3"), QStringLiteral("3,2")}) {
        putText(text);
        selectAllAndPaste(b);
    }
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textOf(b), QStringLiteral("3"));
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textOf(b), QStringLiteral("2.5"));

    constexpr int pastes = 12;
    const auto pasteNumber = [](int i) { return QString(textBoxLimit, QChar('A' + i)); };
    for (int i = 1; i <= pastes; ++i) {
        putText(pasteNumber(i));
        selectAllAndPaste(b);
    }
    QCOMPARE(textOf(b), pasteNumber(pastes));
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textOf(b), pasteNumber(pastes - 1));
    QTest::keyClick(b, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(textOf(b), pasteNumber(pastes - 1));
}

QTEST_MAIN(TstTextBoxes)

#include "tst_text_boxes.moc"
