/*
 * Turns the texts typed in the tag fields into tag values and back, keeping no state between
 * calls. The two number readers ask startsWithNumber first, so an unreadable text falls back to
 * the stored value, while an empty field means 0. splitDisc and joinDisc are the two directions of
 * the disc text and write their numbers through numberText.
 */
#include "ui/library/tageditor/tagvalues.h"

#include "base/common/numbertext.h"
#include "platform/numbers.h"
#include "platform/text.h"

#include <cmath>

namespace tagvalues {

namespace {

bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }
bool isMark(QChar c, bool commaToo) { return c == QLatin1Char('.') || (commaToo && c == QLatin1Char(',')); }

} // namespace

bool startsWithNumber(const QString& text, bool commaMark)
{
    qsizetype i = 0;
    while (i < text.size() && (text[i] == QLatin1Char(' ') || text[i] == QLatin1Char('\t')))
        ++i;
    if (i < text.size() && (text[i] == QLatin1Char('+') || text[i] == QLatin1Char('-')))
        ++i;
    if (i < text.size() && isDigit(text[i]))
        return true;
    // A leading mark needs a digit right after it: ".5" and "-.5" pass, "." alone does not.
    return i + 1 < text.size() && isMark(text[i], commaMark) && isDigit(text[i + 1]);
}

std::int64_t typedInteger(const QString& text, std::int64_t stored)
{
    if (text.isEmpty())
        return 0;
    if (!startsWithNumber(text, false))
        return stored;
    return platform::Trunc(platform::Val(text));
}

double typedBPM(const QString& text, double stored)
{
    if (text.isEmpty())
        return 0;
    if (!startsWithNumber(text, true))
        return stored;
    return Globals::FormatBPMFromString(text.trimmed());
}

QString numberText(double value)
{
    // Whole values below 1e15 fit an integer exactly, so 3.0 gives "3"; larger ones, infinities
    // and NaN take the general form.
    if (std::isfinite(value) && value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(platform::Trunc(value));
    return QString::number(value, 'g', 15);
}

DiscFields splitDisc(const QString& disc)
{
    const QString slash = QStringLiteral("/");
    if (platform::CountFields(disc, slash) == 2)
        return {numberText(platform::Val(platform::NthField(disc, slash, 1))),
                numberText(platform::Val(platform::NthField(disc, slash, 2)))};
    const double number = platform::Val(disc);
    return {number == 0 ? QString() : numberText(number), QString()};
}

QString joinDisc(const QString& number, const QString& count)
{
    const double n = platform::Val(number);
    if (!count.isEmpty())
        return numberText(n) + QLatin1Char('/') + numberText(platform::Val(count));
    return n > 0 ? numberText(n) : QString();
}

QString commonValue(const QList<QString>& values)
{
    QString candidate;
    for (const QString& value : values) {
        if (!candidate.isEmpty() && !platform::TextEquals(value, candidate))
            return QString();
        // "Rock" then "rock" gives "rock"; an empty text after a non-empty one fails the
        // comparison above and ends the search.
        candidate = value;
    }
    return candidate;
}

} // namespace tagvalues
