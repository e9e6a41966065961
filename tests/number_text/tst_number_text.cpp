// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

// The parser of typed numbers and the three number-to-text forms, under a
// decimal point and a decimal comma. Qt Core only: no widget, no screen.
#include "default_locale.h"
#include "number_text.h"
#include "same_double.h"

#include <QLocale>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

#include <clocale>
#include <cmath>
#include <cstring>
#include <limits>

namespace {

using fixture::describeDoubles;
using fixture::sameDouble;

// Expected value of the rows whose text overflows the range of a double, and the input of the Inf
// rows.
constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
// Relative error of a value rounded to 15 significant digits.
constexpr double fifteenDigitTolerance = 5e-15;

using fixture::DefaultLocale;

// The tables name their locale; the tests otherwise run under C.
QLocale localeNamed(const QString& name) {
    // A name other than "it" gives the C locale without complaint, so a locale added to the list
    // below needs its own branch here, and one in inLocale if it writes numbers differently.
    return name == QLatin1String("it") ? QLocale(QLocale::Italian, QLocale::Italy) : QLocale::c();
}

// These names serve three ends: they are the first part of each row's name, the value of its
// locale column and the key that localeNamed and inLocale compare.
const QStringList locales = {QStringLiteral("C"), QStringLiteral("it")};

// The text as the given locale writes it: decimal comma under Italian.
QString inLocale(QString text, const QString& locale) {
    // Each point is replaced, not just the first. That fits the expected texts of these tables,
    // which hold at most the decimal point and no digit grouping.
    if (locale == QLatin1String("it"))
        text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

} // namespace

// Qt Test runs the slots in the order declared here. Before a slot it calls the one of the same
// name ending in _data, then runs the slot once per row, with QFETCH reading the columns by name
// and type. A renamed slot or column must therefore change on both sides, and a column's type must
// match its QFETCH exactly.
class TstNumberText : public QObject {
    Q_OBJECT

private slots:
    void parseLeadingNumber_data();
    void parseLeadingNumber();
    void parseDecimalText_data();
    void parseDecimalText();
    void formatNumber_data();
    void formatNumber();
    void numberToText_data();
    void numberToText();
    void numberToSignedText_data();
    void numberToSignedText();
    void numberToSignedTextInteger_data();
    void numberToSignedTextInteger();
    void textRoundTrip_data();
    void textRoundTrip();
    void independentOfCLocale();
};

// The rows fix the grammar: a sign, digits with at most one point, then an exponent, read as far
// as they make sense. Whatever follows is ignored, and a text with no digit before its end gives 0
// rather than an error.
void TstNumberText::parseLeadingNumber_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");

    QTest::newRow("empty") << QString() << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("integer") << "42" << 42.0;
    QTest::newRow("fraction") << "3.25" << 3.25;
    QTest::newRow("plus") << "+7" << 7.0;
    QTest::newRow("minus point") << "-.5" << -0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    // The two zeros are equal under ==, so a lost sign shows here only through a comparison that
    // looks at the sign.
    QTest::newRow("minus zero") << "-0" << -0.0;
    QTest::newRow("leading zeros") << "007.50" << 7.5;
    QTest::newRow("text after") << "12abc" << 12.0;
    QTest::newRow("second point ends") << "1.2.3" << 1.2;
    QTest::newRow("minus after digits ends") << "3-2" << 3.0;
    QTest::newRow("two signs") << "--3" << 0.0;
    QTest::newRow("mixed signs") << "+-3" << 0.0;
    QTest::newRow("comma is no point") << "2,5" << 2.0;
    // strtod would read this as sixteen. Here the leading 0 is the whole number and the x ends it.
    QTest::newRow("hex prefix") << "0x10" << 0.0;
    // A check by Unicode category, such as QChar::isDigit, would accept this character; the parser
    // must count only ASCII digits.
    QTest::newRow("non-ASCII digit") << QString::fromUtf8("\xef\xbc\x91") << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("sign alone") << "+" << 0.0;
    QTest::newRow("exponent alone") << "e5" << 0.0;
    // Blanks, tabs and line feeds are skipped wherever they stand, even between two digits, so
    // this is twelve and not one. A carriage return is not among them and ends the number.
    QTest::newRow("blanks inside") << "1 2" << 12.0;
    QTest::newRow("blank after sign") << " - 3" << -3.0;
    QTest::newRow("tabs and line feeds") << "\t\n 7\t.\n5" << 7.5;
    QTest::newRow("line feed after") << "2.000\n" << 2.0;
    QTest::newRow("carriage return ends") << "1\r2" << 1.0;
    QTest::newRow("E") << "1E5" << 1e5;
    QTest::newRow("e") << "1e5" << 1e5;
    QTest::newRow("D") << "1.5D3" << 1500.0;
    QTest::newRow("d negative") << "25d-1" << 2.5;
    QTest::newRow("exponent plus") << "2E+2" << 200.0;
    QTest::newRow("blanks in exponent") << "1.5 E - 2" << 0.015;
    // A marker with no digits after it, signed or not, is dropped and the number before it stands.
    QTest::newRow("bare marker") << "1e" << 1.0;
    QTest::newRow("bare marker and sign") << "1e+" << 1.0;
    QTest::newRow("marker then letter") << "1ex" << 1.0;
    QTest::newRow("second exponent ends") << "1e2e3" << 100.0;
    QTest::newRow("0.1 correctly rounded") << "0.1" << 0.1;
    // Doubles are 2 apart from 2^53 up, so this integer lies exactly halfway between ...992 and
    // ...994, and the tie goes to the even significand, ...992. The next row adds a tiny tail,
    // which breaks the tie upwards.
    QTest::newRow("2^53+1 ties to even") << "9007199254740993" << 9007199254740992.0;
    QTest::newRow("2^53+1 a hair above")
        << "9007199254740993.000000000000000000000000001" << 9007199254740994.0;
    QTest::newRow("largest") << "1.7976931348623157e308" << std::numeric_limits<double>::max();
    QTest::newRow("overflow") << "1.8e308" << infinity;
    QTest::newRow("1d400") << "1d400" << infinity;
    QTest::newRow("-1D400") << "-1D400" << -infinity;
    QTest::newRow("400 nines") << QString(400, QLatin1Char('9')) << infinity;
    QTest::newRow("400 nines e400") << QString(400, QLatin1Char('9')) + "e400" << infinity;
    QTest::newRow("smallest subnormal")
        << "4.9406564584124654e-324" << std::numeric_limits<double>::denorm_min();
    // The smallest subnormal is about 4.94e-324 and half of it about 2.47e-324. 3e-324 lies above
    // that half and rounds up; 2e-324, two rows on, lies below it and gives 0.
    QTest::newRow("rounds up to subnormal")
        << "3e-324" << std::numeric_limits<double>::denorm_min();
    QTest::newRow("underflow") << "2e-324" << 0.0;
    QTest::newRow("negative underflow") << "-1e-400" << -0.0;
    // The exponent has twenty nines, more than a 64-bit integer holds, so its value must be capped
    // while it is read instead of wrapping round.
    QTest::newRow("huge exponent digits") << "1e99999999999999999999" << infinity;
    QTest::newRow("huge negative exponent digits") << "1e-99999999999999999999" << 0.0;
    // A zero stays zero whatever its exponent; the overflow answer must not be given from the
    // exponent alone.
    QTest::newRow("zero with huge exponent") << "0e99999999999999999999" << 0.0;

    // 100,000 characters: long digit strings are read exactly and in linear time.
    QTest::newRow("100000 threes") << "0." + QString(99998, QLatin1Char('3')) << 1.0 / 3.0;
    // The 1 stands at decimal place 99991, so the exponent cancels it exactly: 1e-99991 times
    // 1e99991 is 1. The places must be counted against the exponent before either is judged out of
    // range.
    QTest::newRow("100000 places then exponent")
        << "0." + QString(99990, QLatin1Char('0')) + "1e99991" << 1.0;
    QTest::newRow("100000 blanks") << QString(100000, QLatin1Char(' ')) + "8" << 8.0;
    QTest::newRow("100000 integer digits") << "1" + QString(99999, QLatin1Char('0')) << infinity;
    // The last 1 is worth 1e-1002, far too little to move the result from the double nearest 0.1.
    QTest::newRow("zeros between non-zero digits far apart")
        << "0.1" + QString(1000, QLatin1Char('0')) + "1" << 0.1;
    // The only digit that breaks the tie comes after 900 zeros, so digits beyond a fixed buffer
    // still have to be noted as zero or not. The next row leaves that digit out, and the tie must
    // then go to even.
    QTest::newRow("tail beyond 800 digits decides a tie")
        << "9007199254740993." + QString(900, QLatin1Char('0')) + "1" << 9007199254740994.0;
    QTest::newRow("tie kept when the tail is zero")
        << "9007199254740993." + QString(900, QLatin1Char('0')) << 9007199254740992.0;
}

void TstNumberText::parseLeadingNumber() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = number_text::parseLeadingNumber(text);
    // QCOMPARE takes doubles as equal within about one part in 10^12, which would let
    // 9007199254740992 pass for 9007199254740994. These rows need a stricter comparison.
    QVERIFY2(sameDouble(actual, expected), describeDoubles(actual, expected));
}

// The comma counts as a decimal separator here, with no locale set. Only the first separator
// counts, comma or point: a second one ends the number, so "1,2.3" is 1.2.
void TstNumberText::parseDecimalText_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("expected");
    QTest::newRow("comma") << "2,5" << 2.5;
    QTest::newRow("two commas") << "2,5,5" << 2.5;
    QTest::newRow("leading comma") << ",5" << 0.5;
    QTest::newRow("comma and exponent") << "3,2e1" << 32.0;
    QTest::newRow("point kept") << "3.57" << 3.57;
    QTest::newRow("comma then point") << "1,2.3" << 1.2;
}

void TstNumberText::parseDecimalText() {
    QFETCH(QString, text);
    QFETCH(double, expected);
    const double actual = number_text::parseDecimalText(text);
    QVERIFY2(sameDouble(actual, expected), describeDoubles(actual, expected));
}

void TstNumberText::formatNumber_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char* name;
        double x;
        const char* pattern;
        const char* expected;
    };
    // Halves are judged on the decimal digits of the number, not on its binary value, and go away
    // from zero. The double written 0.15 is really a little under 0.15 and 2.675 a little under
    // 2.675, yet they must give 0.2 and 2.68. A result that rounds to zero loses its minus sign:
    // -0.001 gives 0.0.
    const Row rows[] = {
        {"0.15 half up", 0.15, "0.0", "0.2"},
        {"0.25 half up", 0.25, "0.0", "0.3"},
        {"0.95 half up", 0.95, "0.0", "1.0"},
        {"-0.15 half away", -0.15, "0.0", "-0.2"},
        {"2.675", 2.675, "0.00", "2.68"},
        {"0.125", 0.125, "0.00", "0.13"},
        {"0.124", 0.124, "0.00", "0.12"},
        {"0.05 carries into the units", 0.05, "0.0", "0.1"},
        {"0.04", 0.04, "0.0", "0.0"},
        {"9.96 carries", 9.96, "0.0", "10.0"},
        {"0.999", 0.999, "0.00", "1.00"},
        {"padding", 0.5, "0.00", "0.50"},
        {"three decimals", 0.5, "0.000", "0.500"},
        {"integer", 7.0, "0.0", "7.0"},
        {"zero", 0.0, "0.00", "0.00"},
        {"minus zero", -0.0, "0.0", "0.0"},
        {"tiny negative", -0.001, "0.0", "0.0"},
        {"tiny positive", 1e-300, "0.00", "0.00"},
        {"negative", -3.14159, "0.00", "-3.14"},
        {"many digits", 123456789.125, "0.00", "123456789.13"},
        {"no decimals 1.5", 1.5, "0", "2"},
        {"no decimals 2.5", 2.5, "0", "3"},
        {"no decimals -2.5", -2.5, "0", "-3"},
        {"no decimals 0.4", 0.4, "0", "0"},
        {"1e20", 1e20, "0.0", "100000000000000000000.0"},
        {"nan", notANumber, "0.0", "NaN"},
        {"inf", infinity, "0.00", "Inf"},
        {"-inf", -infinity, "0.00", "-Inf"},
    };
    for (const QString& locale : locales) {
        for (const Row& row : rows) {
            // addRow formats and copies the name, which is put together at run time, for example
            // "it 2.675"; that name also selects the single row on the command line.
            QTest::addRow("%s %s", qPrintable(locale), row.name)
                << locale << row.x << QString::fromLatin1(row.pattern)
                << inLocale(QString::fromLatin1(row.expected), locale);
        }
        // The double nearest 1e308 is not exactly a 1 and 308 zeros, but the text must show its
        // short decimal digits padded with zeros, not its full binary expansion. The row stands
        // outside the table because its expected text is built at run time.
        QTest::addRow("%s 1e308", qPrintable(locale))
            << locale << 1e308 << QStringLiteral("0.00")
            << inLocale("1" + QString(308, QLatin1Char('0')) + ".00", locale);
    }
}

void TstNumberText::formatNumber() {
    QFETCH(QString, locale);
    QFETCH(double, x);
    QFETCH(QString, pattern);
    QFETCH(QString, expected);
    // The locale reaches the call below only through this object, which must keep its name: an
    // unnamed temporary would be destroyed before formatNumber runs.
    const DefaultLocale scope(localeNamed(locale));
    QCOMPARE(number_text::formatNumber(x, pattern), expected);
}

void TstNumberText::numberToText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char* name;
        double x;
        const char* expected;
    };
    // Values are rounded to 15 significant digits and trailing zeros dropped, so 0.1 + 0.2 gives
    // 0.3. The choice between fixed and exponent form follows the rounding: 999999999999999.9
    // becomes 1E+15. Halves go to even here, unlike in formatNumber, so the two cannot share one
    // rounding step.
    const Row rows[] = {
        {"2.5", 2.5, "2.5"},
        {"2", 2.0, "2"},
        {"3.57", 3.57, "3.57"},
        {"100", 100.0, "100"},
        {"0.5 has its 0", 0.5, "0.5"},
        {"-0.5", -0.5, "-0.5"},
        {"zero", 0.0, "0"},
        {"minus zero", -0.0, "0"},
        {"0.1 + 0.2", 0.1 + 0.2, "0.3"},
        {"1/3", 1.0 / 3.0, "0.333333333333333"},
        {"2/3 rounds", 2.0 / 3.0, "0.666666666666667"},
        {"-123456.789", -123456.789, "-123456.789"},
        {"15 digits", 999999999999999.0, "999999999999999"},
        {"rounds to 1E+15", 999999999999999.9, "1E+15"},
        {"1e15", 1e15, "1E+15"},
        {"1.5e15", 1.5e15, "1.5E+15"},
        {"1.23456789012346E+17", 123456789012345678.0, "1.23456789012346E+17"},
        // Exact halves of the 15th digit go to even, as printf rounds them.
        {"exact half down to even", 5129467482615865.0, "5.12946748261586E+15"},
        {"exact half up to even", 5129467482615875.0, "5.12946748261588E+15"},
        {"a hair above the half", 5129467482615866.0, "5.12946748261587E+15"},
        {"1e100", 1e100, "1E+100"},
        {"largest", -std::numeric_limits<double>::max(), "-1.79769313486232E+308"},
        {"0.0001 fixed", 0.0001, "0.0001"},
        {"0.000123", 0.000123, "0.000123"},
        {"0.00001", 0.00001, "1E-05"},
        {"-0.00001", -0.00001, "-1E-05"},
        {"1.5e-7", 1.5e-7, "1.5E-07"},
        {"smallest subnormal", std::numeric_limits<double>::denorm_min(), "4.94065645841247E-324"},
        // Its shortest text, 6.54054E-318, is not its 15-digit rounding.
        {"subnormal of few binary places", 6.54054e-318, "6.54053983277559E-318"},
        {"nan", notANumber, "NaN"},
        {"inf", infinity, "Inf"},
        {"-inf", -infinity, "-Inf"},
    };
    for (const QString& locale : locales) {
        for (const Row& row : rows) {
            QTest::addRow("%s %s", qPrintable(locale), row.name)
                << locale << row.x << inLocale(QString::fromLatin1(row.expected), locale);
        }
    }
}

void TstNumberText::numberToText() {
    QFETCH(QString, locale);
    QFETCH(double, x);
    QFETCH(QString, expected);
    const DefaultLocale scope(localeNamed(locale));
    QCOMPARE(number_text::numberToText(x), expected);
}

// The sign takes one place in front: a minus, or a blank for values that are not negative, both
// zeros and NaN included.
void TstNumberText::numberToSignedText_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    QTest::addColumn<QString>("expected");

    struct Row {
        const char* name;
        double x;
        const char* expected;
    };
    // The point stays a point under every locale.
    const Row rows[] = {
        {"3.2", 3.2, " 3.2"},
        {"0.5", 0.5, " 0.5"},
        {"-0.5", -0.5, "-0.5"},
        {"zero", 0.0, " 0"},
        {"minus zero", -0.0, " 0"},
        {"0.1 + 0.2", 0.1 + 0.2, " 0.3"},
        {"2/3", 2.0 / 3.0, " 0.666666666666667"},
        {"-1.5e-7", -1.5e-7, "-1.5E-07"},
        {"1e15", 1e15, " 1E+15"},
        {"nan", notANumber, " NaN"},
        {"-inf", -infinity, "-Inf"},
    };
    for (const QString& locale : locales) {
        for (const Row& row : rows) {
            // The expected text skips inLocale on purpose: the Italian rows must give the same
            // text as the C rows.
            QTest::addRow("%s %s", qPrintable(locale), row.name)
                << locale << row.x << QString::fromLatin1(row.expected);
        }
    }
}

void TstNumberText::numberToSignedText() {
    QFETCH(QString, locale);
    QFETCH(double, x);
    QFETCH(QString, expected);
    const DefaultLocale scope(localeNamed(locale));
    QCOMPARE(number_text::numberToSignedText(x), expected);
}

void TstNumberText::numberToSignedTextInteger_data() {
    QTest::addColumn<int>("n");
    QTest::addColumn<QString>("expected");
    QTest::newRow("7") << 7 << " 7";
    QTest::newRow("399") << 399 << " 399";
    QTest::newRow("zero") << 0 << " 0";
    QTest::newRow("-12") << -12 << "-12";
    QTest::newRow("max") << std::numeric_limits<int>::max() << " 2147483647";
    // The lowest int has no positive counterpart, so its text cannot be made by negating the
    // number first, which would overflow.
    QTest::newRow("min") << std::numeric_limits<int>::min() << "-2147483648";
}

void TstNumberText::numberToSignedTextInteger() {
    QFETCH(int, n);
    QFETCH(QString, expected);
    const DefaultLocale scope(localeNamed(QStringLiteral("it")));
    QCOMPARE(number_text::numberToSignedText(n), expected);
}

void TstNumberText::textRoundTrip_data() {
    QTest::addColumn<QString>("locale");
    QTest::addColumn<double>("x");
    const double values[] = {1e308,       std::numeric_limits<double>::denorm_min(),
                             0.1,         1.0 / 3.0,
                             -123456.789, 3.57,
                             -2.5e-5,     6.02214076e23,
                             4.0};
    for (const QString& locale : locales) {
        for (const double x : values) {
            // Seventeen significant digits tell any two doubles apart, so the values keep distinct
            // row names.
            QTest::addRow("%s %.17g", qPrintable(locale), x) << locale << x;
        }
    }
}

void TstNumberText::textRoundTrip() {
    QFETCH(QString, locale);
    QFETCH(double, x);
    const DefaultLocale scope(localeNamed(locale));
    const QString text = number_text::numberToText(x);
    const double back = number_text::parseDecimalText(text);
    // Rounding to 15 digits shifts a value by at most half a unit of the last digit, a relative
    // 5e-15 at worst, when the leading digit is 1. 1/3 returns as 0.333333333333333, off by a
    // relative 1e-15. For the smallest subnormal the allowed error underflows to zero, so it must
    // come back exactly.
    QVERIFY2(back == x || std::fabs(back - x) <= fifteenDigitTolerance * std::fabs(x),
             qPrintable(text + QStringLiteral(" read back as ") + QString::number(back, 'g', 17)));
}

// QApplication adopts the environment's C locale; a decimal comma there must
// not leak into parsing or formatting.
void TstNumberText::independentOfCLocale() {
    const QString localedef = QStandardPaths::findExecutable(QStringLiteral("localedef"));
    if (localedef.isEmpty())
        QSKIP("localedef is not installed");
    // Its destructor deletes the built locale on each way out, the skips included.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The call waits for localedef to end. A slash in the output name makes it write to that
    // directory instead of the system's locale archive. A program that crashes or cannot start
    // also gives a non-zero status, and the test is then skipped.
    const int status = QProcess::execute(
        localedef, {"-i", "it_IT", "-f", "UTF-8", dir.filePath(QStringLiteral("it_IT.UTF-8"))});
    if (status != 0)
        QSKIP("localedef cannot build it_IT.UTF-8 here");

    // A null array means the variable was not set, an empty one that it was set to nothing. The
    // restoring below tells them apart, so it must test isNull and not isEmpty.
    const QByteArray previousPath = qgetenv("LOCPATH");
    // glibc looks at LOCPATH when setlocale loads a locale, so it has to be set before the next
    // call.
    qputenv("LOCPATH", QFile::encodeName(dir.path()));
    // The decimal point is checked as well as the return value, since without a comma in force the
    // results below would prove nothing.
    const bool switched = std::setlocale(LC_ALL, "it_IT.UTF-8") != nullptr &&
                          std::strcmp(std::localeconv()->decimal_point, ",") == 0;

    // The results are only gathered here and compared at the end. A failed QCOMPARE returns from
    // the function at once and would leave the process in the Italian locale.
    const double parsed = number_text::parseLeadingNumber(QStringLiteral("3.25e1"));
    const QString text = number_text::numberToText(-1.5e-7);
    const QString formatted = number_text::formatNumber(0.15, QStringLiteral("0.0"));
    const QString signedText = number_text::numberToSignedText(2.5);

    // The tests after this one rely on the C locale being back.
    const bool restored = std::setlocale(LC_ALL, "C") != nullptr;
    if (previousPath.isNull())
        qunsetenv("LOCPATH");
    else
        qputenv("LOCPATH", previousPath);
    // The first check comes only after both the locale and LOCPATH have been put back.
    QVERIFY(restored);
    if (!switched)
        QSKIP("the Italian C locale could not be selected");

    // Parsing through strtod would stop at the point under a decimal comma and give 3 instead of
    // 32.5. The texts expect a point because Qt's default locale is not changed in this test.
    QCOMPARE(parsed, 32.5);
    QCOMPARE(text, QStringLiteral("-1.5E-07"));
    QCOMPARE(formatted, QStringLiteral("0.2"));
    QCOMPARE(signedText, QStringLiteral(" 2.5"));
}

// The test class is defined in this source file, so the moc output has to be included after it,
// below.
QTEST_GUILESS_MAIN(TstNumberText)
#include "tst_number_text.moc"
