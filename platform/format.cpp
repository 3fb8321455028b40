#include "platform/format.h"

#include <QLocale>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

struct Mask {
    qsizetype point = -1;  // position of the decimal mark, -1 without one
    int wholeZeros = 0;    // "0" places of the whole part
    int decimals = 0;      // placeholders after the mark
    int keptDecimals = 0;  // decimals up to the last "0" place
    bool grouped = false;
    bool percent = false;

    explicit Mask(const QString& mask)
    {
        point = mask.indexOf(u'.');
        for (qsizetype i = 0; i < mask.size(); ++i) {
            const QChar c = mask[i];
            const bool whole = point < 0 || i < point;
            if (c == u'0' || c == u'#') {
                if (whole) {
                    wholeZeros += c == u'0' ? 1 : 0;
                } else {
                    ++decimals;
                    if (c == u'0')
                        keptDecimals = decimals;
                }
            } else if (c == u',' && whole) {
                grouped = true;
            } else if (c == u'%') {
                percent = true;
            }
        }
    }
};

QString grouped(const QString& digits, const QString& separator)
{
    QString result;
    for (qsizetype i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0)
            result += separator;
        result += digits[i];
    }
    return result;
}

QString render(const QString& mask, const Mask& m, const QString& whole, const QString& fraction, bool negative,
               const QLocale& locale)
{
    QString out;
    bool wholeWritten = false;
    for (qsizetype i = 0; i < mask.size(); ++i) {
        const QChar c = mask[i];
        const bool inWhole = m.point < 0 || i < m.point;
        if (c == u'0' || c == u'#') {
            if (inWhole && !wholeWritten) {
                out += whole;
                wholeWritten = true;
            }
        } else if (c == u',' && inWhole) {
            // grouping only
        } else if (i == m.point) {
            if (!wholeWritten) {
                out += whole;
                wholeWritten = true;
            }
            if (!fraction.isEmpty())
                out += locale.decimalPoint() + fraction;
        } else if (c == u'-') {
            if (negative)
                out += u'-';
        } else if (c == u'+') {
            out += negative ? u'-' : u'+';
        } else {
            out += c;
        }
    }
    return out;
}

} // namespace

QString Format(double value, const QString& mask)
{
    return Format(value, mask, QLocale());
}

QString Format(double value, const QString& mask, const QLocale& locale)
{
    if (mask.isEmpty() || !std::isfinite(value))
        return QString::number(value, 'g', QLocale::FloatingPointShortest);

    const Mask m(mask);
    const double scaled = m.percent ? value * 100 : value;
    // Qt writes the exact binary value rounded to the decimals, halves up.
    const QString digits = QString::number(std::fabs(scaled), 'f', m.decimals);
    const qsizetype dot = digits.indexOf(u'.');
    QString whole = dot < 0 ? digits : digits.left(dot);
    QString fraction = dot < 0 ? QString() : digits.mid(dot + 1);

    const bool negative =
        scaled < 0 && std::any_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'1' && c <= u'9'; });

    while (fraction.size() > m.keptDecimals && fraction.endsWith(u'0'))
        fraction.chop(1);
    qsizetype firstSignificant = 0;
    while (firstSignificant < whole.size() && whole[firstSignificant] == u'0')
        ++firstSignificant;
    whole = whole.mid(firstSignificant);
    if (whole.size() < m.wholeZeros)
        whole = QString(m.wholeZeros - whole.size(), u'0') + whole;
    if (m.grouped)
        whole = grouped(whole, locale.groupSeparator());

    QString text = render(mask, m, whole, fraction, negative, locale);
    if (whole.isEmpty() && fraction.isEmpty() && !text.isEmpty())
        text = render(mask, m, QStringLiteral("0"), fraction, negative, locale);
    return text;
}

} // namespace platform
