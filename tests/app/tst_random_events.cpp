// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The whole program under seeded random events (the drive and its checks are
// in random_events_drive.h), and the checker of the captions' number forms.
//
// ATTRATTORI_RANDOM_EVENTS sets the number of events of each run and
// ATTRATTORI_RANDOM_SEED replays a run with the seed that a failure names.

#include "default_locale.h"
#include "number_text.h"
#include "number_text_shape.h"
#include "random_events_drive.h"

#include <QLocale>
#include <QtTest>

#include <limits>
#include <memory>
#include <optional>

using namespace randomevents;

// Tests three text checkers for number captions against fixed examples, then against what the
// number services write at the edges of Double, and finally drives the program with seeded random
// events under two locales. Qt Test pairs a slot with its _data slot by name and runs it once per
// row, in declaration order, so the checkers face literal texts before they judge generated ones.
// The default QLocale is shared by the whole process and decides the decimal separator, so the
// last two tests set it explicitly, and the random run puts the earlier one back itself.
class TstRandomEvents : public QObject {
    Q_OBJECT

private slots:
    void captionForms_data();
    void captionForms();
    void formsOfTheServicesExtremes_data();
    void formsOfTheServicesExtremes();
    void randomEvents_data();
    void randomEvents();
};

// The checker against the number services' own output and against the
// malformed captions it must reject.
void TstRandomEvents::captionForms_data() {
    // Selects the checker: "general", "signed", and anything else counts as two fixed decimals.
    QTest::addColumn<QString>("form");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<bool>("wellFormed");

    QTest::newRow("general 0") << "general"
                               << "0"
                               << "." << true;
    QTest::newRow("general 0.0001") << "general"
                                    << "0.0001"
                                    << "." << true;
    // 0.00001 lies below 0.0001, the smallest power of ten still written out, so it takes an
    // exponent, padded to two digits. The rows for 0.00001 and 1E-5 below reject the other two
    // spellings.
    QTest::newRow("general 1E-05") << "general"
                                   << "1E-05"
                                   << "." << true;
    QTest::newRow("general 15 digits") << "general"
                                       << "123456789012345"
                                       << "." << true;
    // Written out, this value would need 16 digits, one more than the 15 allowed, so the exponent
    // form starts here.
    QTest::newRow("general 1E+15") << "general"
                                   << "1E+15"
                                   << "." << true;
    QTest::newRow("general comma") << "general"
                                   << "-2,5"
                                   << "," << true;
    QTest::newRow("general 3-digit exponent") << "general"
                                              << "1.79769313486232E+308"
                                              << "." << true;
    QTest::newRow("general least Double") << "general"
                                          << "4.94065645841247E-324"
                                          << "." << true;
    QTest::newRow("1.2.3") << "general"
                           << "1.2.3"
                           << "." << false;
    QTest::newRow("empty") << "general"
                           << ""
                           << "." << false;
    QTest::newRow("nan") << "general"
                         << "nan"
                         << "." << false;
    QTest::newRow("NaN") << "general"
                         << "NaN"
                         << "." << false;
    QTest::newRow("Inf") << "general"
                         << "Inf"
                         << "." << false;
    QTest::newRow("1e+") << "general"
                         << "1e+"
                         << "." << false;
    QTest::newRow("1E+") << "general"
                         << "1E+"
                         << "." << false;
    // The separator has to match the one passed in: the same kind of number passes with a comma in
    // the "general comma" row and fails here with a point.
    QTest::newRow("point for comma") << "general"
                                     << "2.5"
                                     << "," << false;
    QTest::newRow("comma for point") << "general"
                                     << "2,5"
                                     << "." << false;
    // Negative zero is written as plain 0, as the "negative zero" row of the extremes test
    // expects, so a minus before zero is malformed.
    QTest::newRow("-0") << "general"
                        << "-0"
                        << "." << false;
    QTest::newRow("trailing zero") << "general"
                                   << "0.50"
                                   << "." << false;
    QTest::newRow("leading zero") << "general"
                                  << "05"
                                  << "." << false;
    QTest::newRow("16 digits") << "general"
                               << "1234567890123456"
                               << "." << false;
    // 1E+05 is 100000, only six digits, so it belongs in fixed form.
    QTest::newRow("exponent where fixed") << "general"
                                          << "1E+05"
                                          << "." << false;
    QTest::newRow("fixed where exponent") << "general"
                                          << "0.00001"
                                          << "." << false;
    QTest::newRow("1-digit exponent") << "general"
                                      << "1E-5"
                                      << "." << false;
    // No Double has a decimal exponent of four digits.
    QTest::newRow("4-digit exponent") << "general"
                                      << "1E+1000"
                                      << "." << false;
    // A third exponent digit is allowed only when needed: 50 is written E+50, while 308 needs all
    // three.
    QTest::newRow("3 exponent digits, leading zero") << "general"
                                                     << "1E+050"
                                                     << "." << false;
    // Zero has the single form "0", so a zero mantissa with an exponent is rejected although the
    // exponent itself is well shaped.
    QTest::newRow("exponent 0 mantissa") << "general"
                                         << "0E+20"
                                         << "." << false;
    QTest::newRow("lower-case e") << "general"
                                  << "1e+20"
                                  << "." << false;

    // In the signed form one leading character holds the sign: a blank for zero and above, a minus
    // below. Exactly one is required, so no blank, two blanks, or a blank followed by a minus all
    // fail.
    QTest::newRow("signed blank") << "signed"
                                  << " 0.5"
                                  << "." << true;
    QTest::newRow("signed minus") << "signed"
                                  << "-3.2E-11"
                                  << "." << true;
    QTest::newRow("signed no blank") << "signed"
                                     << "0.5"
                                     << "." << false;
    QTest::newRow("signed two blanks") << "signed"
                                       << "  0.5"
                                       << "." << false;
    // The signed form keeps the decimal point whatever the locale, so its checker takes no
    // separator.
    QTest::newRow("signed comma") << "signed"
                                  << " 0,5"
                                  << "." << false;
    QTest::newRow("signed blank minus") << "signed"
                                        << " -1"
                                        << "." << false;

    // The fixed form wants exactly the stated decimals and at least one digit before the
    // separator, so 0.5 and .50 both fail.
    QTest::newRow("fixed 0.50") << "fixed2"
                                << "0.50"
                                << "." << true;
    QTest::newRow("fixed 1,00") << "fixed2"
                                << "1,00"
                                << "," << true;
    QTest::newRow("fixed -12.30") << "fixed2"
                                  << "-12.30"
                                  << "." << true;
    QTest::newRow("fixed one decimal short") << "fixed2"
                                             << "0.5"
                                             << "." << false;
    QTest::newRow("fixed no integer digit") << "fixed2"
                                            << ".50"
                                            << "." << false;
    // A small negative value that rounds to zero must lose its minus.
    QTest::newRow("fixed -0.00") << "fixed2"
                                 << "-0.00"
                                 << "." << false;
    QTest::newRow("fixed wrong separator") << "fixed2"
                                           << "0.50"
                                           << "," << false;
    QTest::newRow("fixed 1.2.30") << "fixed2"
                                  << "1.2.30"
                                  << "." << false;
}

void TstRandomEvents::captionForms() {
    QFETCH(QString, form);
    QFETCH(QString, text);
    QFETCH(QString, separator);
    QFETCH(bool, wellFormed);
    bool verdict = false;
    // The separator column is not used for the signed form, and the fixed form is checked with two
    // decimals.
    if (form == "general")
        verdict = fixture::isGeneralNumber(text, separator);
    else if (form == "signed")
        verdict = fixture::isSignedGeneralNumber(text);
    else
        verdict = fixture::isFixedNumber(text, 2, separator);
    QCOMPARE(verdict, wellFormed);
}

// The services' own texts at the ends of the Double range are well formed:
// three exponent digits are the most they write.
void TstRandomEvents::formsOfTheServicesExtremes_data() {
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("text"); // by numberToText under a decimal point

    // The maximum, about 1.7976931348623157E+308, is rounded up to 15 significant digits. The text
    // is therefore slightly above the largest Double, so it suits a comparison of texts but not
    // reading back.
    QTest::newRow("largest") << std::numeric_limits<double>::max() << "1.79769313486232E+308";
    QTest::newRow("most negative")
        << -std::numeric_limits<double>::max() << "-1.79769313486232E+308";
    QTest::newRow("least subnormal")
        << std::numeric_limits<double>::denorm_min() << "4.94065645841247E-324";
    // To 15 digits this is 2.22507385850720, and the trailing zero is dropped, which leaves 14.
    QTest::newRow("least normal") << std::numeric_limits<double>::min() << "2.2250738585072E-308";
    // Widening to double is exact, so the digits are those of the Single's true value, not of its
    // shorter usual spelling.
    QTest::newRow("largest Single")
        << double(std::numeric_limits<float>::max()) << "3.40282346638529E+38";
    QTest::newRow("below 1E-04") << 0.00001 << "1E-05";
    QTest::newRow("from 1E+15") << 1e15 << "1E+15";
    // This is below 2^53 and so held exactly. It is the largest whole number that fits in 15
    // digits.
    QTest::newRow("just below 1E+15") << 999999999999999.0 << "999999999999999";
    QTest::newRow("negative zero") << -0.0 << "0";
}

void TstRandomEvents::formsOfTheServicesExtremes() {
    QFETCH(double, x);
    QFETCH(QString, text);

    // The expected texts have a decimal point, so the locale is fixed first instead of taken from
    // the machine.
    const fixture::DefaultLocale point(QLocale::c());
    QCOMPARE(number_text::numberToText(x), text);
    QVERIFY(fixture::isGeneralNumber(text, u"."));
    QVERIFY(fixture::isSignedGeneralNumber(number_text::numberToSignedText(x)));
    {
        // The comma applies to this block only; the fixed-form checks after it expect a point
        // again.
        const fixture::DefaultLocale comma(QLocale(QLocale::Italian, QLocale::Italy));
        QVERIFY(fixture::isGeneralNumber(number_text::numberToText(x), u","));
    }
    // The pattern's length less the "0." gives the decimals: "0.0" has 3 characters and so 1
    // decimal, "0.00" has 4 and so 2. The rows make this demanding: the largest Double has 309
    // digits before the point, and the least subnormal and negative zero must come out as zero
    // without a minus.
    for (const QString& pattern : {QStringLiteral("0.0"), QStringLiteral("0.00")})
        QVERIFY(fixture::isFixedNumber(number_text::formatNumber(x, pattern), pattern.size() - 2,
                                       u"."));
}

void TstRandomEvents::randomEvents_data() {
    QTest::addColumn<QString>("locale");
    // The default seed of the row, used when the environment names none. It is 32 bits wide, while
    // the seed in force is held in 64.
    QTest::addColumn<quint32>("seed");
    // The separators of the captions follow the system: both kinds.
    QTest::newRow("decimal point") << "en_US" << 20240611u;
    QTest::newRow("decimal comma") << "it_IT" << 19630415u;
}

void TstRandomEvents::randomEvents() {
    QFETCH(QString, locale);
    QFETCH(quint32, seed);
    QString error;
    const std::optional<quint64> chosenSeed =
        environmentNumber(seedVariable, seed, std::numeric_limits<quint64>::max(), error);
    // The limit is the largest int because the count is narrowed to int below.
    const std::optional<quint64> wanted =
        environmentNumber(eventsVariable, defaultEvents, std::numeric_limits<int>::max(), error);
    // This leaves the test before the default locale is changed, so nothing has to be put back.
    if (!chosenSeed || !wanted)
        QFAIL(qPrintable(error));
    const int budget = static_cast<int>(*wanted);
    // A default-constructed QLocale is a copy of the current default, so it has to be taken before
    // setDefault.
    const QLocale saved;
    QLocale::setDefault(QLocale(locale));

    // Built after the locale switch, so the drive starts under the row's separators. It is on the
    // heap so that it can be destroyed before the locale is put back.
    auto drive = std::make_unique<RandomDrive>(*chosenSeed, budget);
    const bool kept = drive->run();
    drive->report();
    // The results are copied out while the drive exists. The checks on them come after the locale
    // is restored, because a failing QCOMPARE or QVERIFY2 returns at once and would otherwise
    // leave the row's locale in force for later tests.
    const int events = drive->events();
    const int nested = drive->nestedEvents();
    const int nestedSearches = drive->nestedSearches();
    const QStringList unreached = drive->unreached();
    const QStringList untyped = drive->untyped();
    drive.reset();
    QLocale::setDefault(saved);
    // This return records no failure of its own, so the reason for a false result has to come from
    // the drive.
    if (!kept)
        return;

    QCOMPARE(events, budget);
    // This and the following checks guard against a run that passes because it exercised too
    // little. They apply to any event count, so a very small one set in the environment can fail
    // here.
    QVERIFY2(nested > 0, "no event ran while a search waited");
    QVERIFY2(nestedSearches > 0, "no search started while another waited");
    // The message carries the seed actually used, which may differ from the row's, so the run can
    // be repeated.
    QVERIFY2(unreached.isEmpty(), qPrintable(QStringLiteral("seed %1: not reached: %2")
                                                 .arg(*chosenSeed)
                                                 .arg(unreached.join(QStringLiteral(", ")))));
    QVERIFY2(untyped.isEmpty(), qPrintable(QStringLiteral("seed %1: nothing typed into %2")
                                               .arg(*chosenSeed)
                                               .arg(untyped.join(QStringLiteral(", ")))));
}

// Supplies main with an application object and runs the slots. As the Q_OBJECT class is defined in
// a .cpp file, its moc output is included after it.
QTEST_MAIN(TstRandomEvents)

#include "tst_random_events.moc"
