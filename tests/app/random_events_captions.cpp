// SPDX-FileCopyrightText: 2026 Autori di Attrattori
// SPDX-License-Identifier: GPL-3.0-or-later

#include "random_events_captions.h"

#include "cobweb_iteration.h"
#include "number_text_shape.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace randomevents {

namespace {

using fixture::isFixedNumber;
using fixture::isSignedGeneralNumber;

// Judges one caption by the rule of its label and returns an empty text when the rule holds, or a
// message that begins with the quoted caption when it is broken. captionFault picks the branch and
// lets the resting text pass first, which is the layout caption or an empty one, depending on the
// rule. It then tests the written form with the helpers of number_text_shape.h, and converts the
// number for a range check once the form is known to be right. Nothing is kept between calls, so
// captions can be checked in any order.
constexpr int lastStep = logistic::CobwebIteration::lastStep;
constexpr double lowestChosenR = 2.0;
constexpr double highestChosenR = 3.99;
const QString signedSeparator = QStringLiteral(".");

// The value of a well-formed number text; NaN for anything else.
double valueOf(const QString& number, const QString& separator) {
    QString c = number;
    c.replace(separator, QStringLiteral("."));
    bool ok = false;
    const double v = c.toDouble(&ok);
    return ok ? v : std::numeric_limits<double>::quiet_NaN();
}

// Cuts long captions so that a message stays readable: a text of 61 characters shows its first 60
// and then its full length.
QString quoted(const QString& text) {
    constexpr qsizetype shown = 60;
    if (text.size() <= shown)
        return QLatin1Char('"') + text + QLatin1Char('"');
    return QLatin1Char('"') + text.left(shown) +
           QStringLiteral("\"… (%1 characters)").arg(text.size());
}

} // namespace

QString captionFault(CaptionRule rule, const QString& caption, const QString& stored,
                     const QString& separator) {
    const QString shown = quoted(caption);
    switch (rule) {
    case CaptionRule::Stored:
        if (caption != stored)
            return shown + QStringLiteral(" instead of its layout caption ") + quoted(stored);
        return {};
    case CaptionRule::StartPoint: {
        if (caption == stored)
            return {};
        if (!isFixedNumber(caption, 1, separator))
            return shown +
                   QStringLiteral(" is no start point with one decimal and \"%1\"").arg(separator);
        const double v = valueOf(caption, separator);
        // The range is tested as a negated "inside", because comparisons with NaN are false: a
        // text that valueOf could not read fails here instead of slipping through.
        if (!(v >= 0.0 && v <= 1.0))
            return shown + QStringLiteral(" is a start point outside [0, 1]");
        return {};
    }
    case CaptionRule::ChosenR: {
        if (caption.isEmpty())
            return {};
        const QString number = caption.mid(2);
        if (!caption.startsWith(QStringLiteral("R=")) || !isFixedNumber(number, 2, separator))
            return shown + QStringLiteral(" is not \"R=\" and R with two decimals and \"%1\"")
                               .arg(separator);
        const double v = valueOf(number, separator);
        if (!(v >= lowestChosenR && v <= highestChosenR))
            return shown + QStringLiteral(" is an R that no press on the plot gives");
        return {};
    }
    case CaptionRule::Step: {
        if (caption.isEmpty())
            return {};
        // The step has no leading zero, so "y 0 = ..." and "y 07 = ..." do not match. The value's
        // part keeps its leading space, which the sign test below needs to see.
        static const QRegularExpression form(QStringLiteral("^y ([1-9][0-9]*) = (.+)$"));
        const QRegularExpressionMatch m = form.match(caption);
        if (!m.hasMatch() || !isSignedGeneralNumber(m.captured(2)))
            return shown + QStringLiteral(" is not \"y\", a step, \" = \" and a signed value");
        if (m.captured(1).toInt() > lastStep)
            return shown + QStringLiteral(" numbers a step past %1").arg(lastStep);
        const double v = valueOf(m.captured(2).trimmed(), signedSeparator);
        if (!(std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max())))
            return shown + QStringLiteral(" shows a value that no Single holds");
        return {};
    }
    case CaptionRule::Change: {
        if (caption.isEmpty())
            return {};
        const QString prefix = QStringLiteral("delta = ");
        const QString number = caption.mid(prefix.size());
        // The space after the prefix stands where a minus sign would: "delta = -.5" is refused for
        // lacking it.
        if (!caption.startsWith(prefix) || !number.startsWith(QLatin1Char(' ')) ||
            !isSignedGeneralNumber(number))
            return shown + QStringLiteral(" is not \"delta = \" and a change that is not negative");
        return {};
    }
    case CaptionRule::Attractor:
        if (caption.isEmpty() || caption == QStringLiteral("Attrattore trovato"))
            return {};
        return shown + QStringLiteral(" is neither empty nor \"Attrattore trovato\"");
    case CaptionRule::Marker: {
        if (caption.isEmpty())
            return {};
        if (!isFixedNumber(caption, 2, separator))
            return shown +
                   QStringLiteral(" is no height with two decimals and \"%1\"").arg(separator);
        const double v = valueOf(caption, separator);
        if (!(v >= 0.0 && v <= 1.0))
            return shown + QStringLiteral(" is a height outside [0, 1]");
        return {};
    }
    }
    // Reached when the rule matches no enumerator. The switch has no default, so a compiler can
    // warn when a new rule lacks its case.
    return shown + QStringLiteral(" has no rule");
}

} // namespace randomevents
