/*
 * Turns numbers into display texts and typed texts back into numbers. Masked numbers are written
 * in the C locale, so their decimal mark does not change with the user's system. The two parsers
 * of typed numbers share TypedNumber, which splits a text at its mark and leaves the fraction as
 * text, because the leading zeros and the number of digits matter to its value; the parsers differ
 * in how they read that fraction. BPMDetectionDecimal is read anew on each FormatBPM call that
 * gets past the early returns, so a changed setting shows at the next call.
 */
#include "base/common/numbertext.h"

#include "base/globals/globalsettings.h"
#include "platform/format.h"
#include "platform/text.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace Globals {

namespace {

// Masks write "." whatever the user's locale.
QString formatted(double value, const char* mask) { return platform::Format(value, QString::fromLatin1(mask), QLocale::c()); }

// Infinity equals its own floor and counts as whole; NaN equals nothing and does not.
bool isWhole(double value) { return value == std::floor(value); }

// The decimal mark of a typed number: "." when it holds one, else "," when
// it holds one, else none.
QString decimalMark(const QString& text)
{
    if (text.contains(QLatin1Char('.')))
        return QStringLiteral(".");
    if (text.contains(QLatin1Char(',')))
        return QStringLiteral(",");
    return {};
}

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A number the user typed, split at its decimal mark: the whole part
// truncated, and the text of the fraction. Without a mark, `mark` is empty.
struct TypedNumber {
    explicit TypedNumber(const QString& text) : mark(decimalMark(text))
    {
        // The other fields keep their defaults here, so callers test mark first and read an
        // unmarked text with Val themselves.
        if (mark.isEmpty())
            return;
        const QString first = platform::NthField(text, mark, 1);
        whole = std::trunc(platform::Val(first));
        // Kept apart because the whole part of "-0.5" is zero and its comparison with 0 cannot
        // show the sign.
        negative = first.trimmed().startsWith(QLatin1Char('-'));
        fraction = platform::NthField(text, mark, 2);
    }

    QString mark;
    double whole = 0;
    bool negative = false;
    QString fraction;
};

} // namespace

QString FormatBPM(double bpm, int mode)
{
    if (bpm == 0)
        return {};
    if (mode == 1 && isWhole(bpm))
        return formatted(bpm, "-0");
    switch (BPMDetectionDecimal) {
    case 0:
        return formatted(bpm, "-0");
    case 1:
        // Rounded before the mask is applied, halves away from zero: 120.25 becomes 1202.5, then
        // 1203, and is written 120.3.
        return formatted(std::round(bpm * 10) / 10, "-0.0");
    default:
        return formatted(bpm, "-0.00");
    }
}

QString FormatBPMDisplay(double bpm) { return formatted(bpm, "-000.0"); }

QString FormatSize(std::int64_t bytes)
{
    constexpr double kb = 1024, mb = kb * 1024, gb = mb * 1024;
    const auto size = double(bytes);
    if (bytes == 0)
        return {};
    // The largest unit is tried first, each a power of 1024: 1572864 bytes fail this test and
    // become 1.5 MB.
    if (size >= gb)
        return formatZer(size / gb, QStringLiteral("#.#")) + QStringLiteral(" GB");
    if (size >= mb)
        return formatZer(size / mb, QStringLiteral("#.#")) + QStringLiteral(" MB");
    return formatted(size / kb, "-0") + QStringLiteral(" KB");
}

QString formatZer(double value, const QString& mask)
{
    if (isWhole(value))
        return formatted(value, "-0");
    return platform::Format(value, mask, QLocale::c());
}

QString FormatCount(std::int64_t count) { return count == 0 ? QString() : QString::number(count); }

QString FormatYear(std::int64_t year) { return FormatCount(year); }

QString formatchannels(std::int64_t channels)
{
    if (channels == 1)
        return QStringLiteral("Mono");
    if (channels == 2)
        return QStringLiteral("Stereo");
    return QString::number(channels);
}

// A rating of 0 is written "0", where FormatCount would give the empty text.
QString RatingToString(std::int64_t rating) { return QString::number(rating); }

QString IndexToAB(std::int64_t index)
{
    if (index == 1)
        return QStringLiteral("B");
    if (index == 2)
        return QStringLiteral("C");
    return QStringLiteral("A");
}

QString formatIntegerfloat(std::int64_t a, std::int64_t b)
{
    // A negative value is its magnitude behind a minus sign, so that the text
    // reads back to a / b.
    if (a < 0 && b > 0)
        return QLatin1Char('-') + formatIntegerfloat(-a, b);
    const auto whole = std::int64_t(std::floor(double(a) / double(b)));
    const std::int64_t remainder = a - b * whole;
    int places = 0;
    // Counts the zeros of b, which is the number of decimals: 1000 gives three.
    for (std::int64_t p = b; p >= 10 && p % 10 == 0; p /= 10)
        ++places;
    // Padded with zeros to the full number of places, or 1050 / 1000 would read 1.5: the remainder
    // 50 becomes "050", then "05", and the text is 1.05. A remainder of 0 is chopped to nothing,
    // which leaves out the "." as well.
    QString fraction = QStringLiteral("%1").arg(remainder, places, 10, QLatin1Char('0'));
    while (fraction.endsWith(QLatin1Char('0')))
        fraction.chop(1);
    QString text = QString::number(whole);
    if (!fraction.isEmpty())
        text += QLatin1Char('.') + fraction;
    return text;
}

QString noyear(const QString& text, std::int64_t year)
{
    QString result = text;
    if (year != 0) {
        result.remove(QString::number(year));
    } else {
        for (int y = 2008; y <= 2020; ++y)
            result.remove(QString::number(y));
    }
    if (result.startsWith(QLatin1Char(' ')))
        result.remove(0, 1);
    // The blank must go before the comma is looked for: "Name, 2015" without its year is "Name, ",
    // then "Name,", then "Name".
    if (result.endsWith(QLatin1Char(' ')))
        result.chop(1);
    if (result.endsWith(QLatin1Char(',')))
        result.chop(1);
    return result;
}

QString CleanReal(const QString& text) { return platform::ReplaceAll(text, QStringLiteral("&#38;"), QStringLiteral("&")); }

double FormatBPMFromString(const QString& text)
{
    const TypedNumber number(text);
    if (number.mark.isEmpty())
        return platform::Val(text);
    const QString& second = number.fraction;
    const double fraction = std::trunc(platform::Val(second));
    // The second character decides, not the length alone, so text after the digit does no harm:
    // "120.5 BPM" still counts tenths and gives 120.5, while "120.05" has two digits and gives 120
    // + 5 / 100.
    const bool oneDigit = !second.isEmpty() && isDigit(second[0]) && (second.size() == 1 || !isDigit(second[1]));
    if (oneDigit)
        return number.whole + fraction / 10;
    return number.whole + std::min(fraction, 99.0) / 100;
}

double decimalvaluefromstring(const QString& text)
{
    const TypedNumber number(text);
    if (number.mark.isEmpty())
        return platform::Val(text);
    double fraction = platform::Val(number.fraction);
    // An infinite fraction would stay infinite when divided, and the loop below would never end.
    if (!std::isfinite(fraction))
        fraction = 0;
    while (fraction >= 1)
        fraction /= 10;
    // The loop above has moved the digits right behind the mark; each leading zero moves them one
    // place further. For "05" the value 5 becomes 0.5, then 0.05.
    for (qsizetype i = 0; i < number.fraction.size() && number.fraction[i] == QLatin1Char('0'); ++i)
        fraction /= 10;
    // The fraction is held without a sign, so it must move away from zero: "-1.25" is -1 - 0.25.
    return number.negative ? number.whole - fraction : number.whole + fraction;
}

std::int64_t BToInt(bool flag) { return flag ? 1 : 0; }

std::int64_t BooleanToInteger(bool flag, std::int64_t value) { return flag ? value : 0; }

bool inttoB(std::int64_t value) { return value != 0; }

std::int64_t revin(std::int64_t index) { return index == 0 ? 1 : 0; }

} // namespace Globals

namespace langs {

// Both values are computed by the caller before the choice, unlike the operands of a plain
// conditional expression.
platform::Variant yeno(bool flag, const platform::Variant& ifTrue, const platform::Variant& ifFalse)
{
    return flag ? ifTrue : ifFalse;
}

} // namespace langs

namespace Module2 {

// NaN fails the comparison inside std::min, which then gives 1.0, so NaN comes out as 1.
double clip01(double value) { return std::max(0.0, std::min(1.0, value)); }

} // namespace Module2
