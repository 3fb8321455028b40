#include "platform/text.h"

#include <QChar>
#include <QLocale>
#include <QStringView>

#include <clocale>
#include <cstdlib>

namespace platform {

namespace {

bool pairAt(QStringView s, qsizetype i)
{
    return s[i].isHighSurrogate() && i + 1 < s.size() && s[i + 1].isLowSurrogate();
}

// UTF-16 index reached after `count` characters from UTF-16 index `from`.
qsizetype advance(QStringView s, qsizetype from, qsizetype count)
{
    qsizetype i = from;
    while (count > 0 && i < s.size()) {
        i += pairAt(s, i) ? 2 : 1;
        --count;
    }
    return i;
}

// UTF-16 index of the start of the last `count` characters.
qsizetype backUp(QStringView s, qsizetype count)
{
    qsizetype i = s.size();
    while (count > 0 && i > 0) {
        i -= (i >= 2 && s[i - 1].isLowSurrogate() && s[i - 2].isHighSurrogate()) ? 2 : 1;
        --count;
    }
    return i;
}

qsizetype characters(QStringView s)
{
    qsizetype n = 0;
    for (qsizetype i = 0; i < s.size(); i += pairAt(s, i) ? 2 : 1)
        ++n;
    return n;
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The number at the start of a text, with `decimal` as the decimal mark.
double leadingNumber(QStringView s, QStringView decimal)
{
    qsizetype i = 0;
    while (i < s.size() && (s[i] == u' ' || s[i] == u'\t'))
        ++i;
    QByteArray number;
    if (i < s.size() && (s[i] == u'+' || s[i] == u'-')) {
        if (s[i] == u'-')
            number += '-';
        ++i;
    }
    qsizetype digits = 0;
    for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++digits)
        number += char(s[i].unicode());
    if (!decimal.isEmpty() && s.mid(i).startsWith(decimal)) {
        i += decimal.size();
        number += '.';
        for (; i < s.size() && isAsciiDigit(s[i]); ++i, ++digits)
            number += char(s[i].unicode());
    }
    if (digits == 0)
        return 0;
    if (i < s.size() && (s[i] == u'e' || s[i] == u'E')) {
        qsizetype j = i + 1;
        QByteArray exponent = "e";
        if (j < s.size() && (s[j] == u'+' || s[j] == u'-'))
            exponent += char(s[j++].unicode());
        if (j < s.size() && isAsciiDigit(s[j])) {
            for (; j < s.size() && isAsciiDigit(s[j]); ++j)
                exponent += char(s[j].unicode());
            number += exponent;
        }
    }
    // In the C locale whatever the process's: an overflow gives an
    // infinity, an underflow 0.
    static const locale_t cLocale = newlocale(LC_ALL_MASK, "C", locale_t(0));
    return strtod_l(number.constData(), nullptr, cLocale);
}

bool continuesWord(char32_t c)
{
    return QChar::isLetterOrNumber(c) || QChar::isMark(c) || c == U'\'' || c == U'\u2019';
}

} // namespace

qsizetype Len(const QString& text)
{
    return characters(text);
}

qsizetype LenB(const QString& text)
{
    return text.toUtf8().size();
}

QString Left(const QString& text, qsizetype count)
{
    if (count <= 0)
        return {};
    return text.left(advance(text, 0, count));
}

QString Right(const QString& text, qsizetype count)
{
    if (count <= 0)
        return {};
    return text.mid(backUp(text, count));
}

QString Mid(const QString& text, qsizetype start)
{
    const qsizetype from = advance(text, 0, std::max<qsizetype>(start, 1) - 1);
    return text.mid(from);
}

QString Mid(const QString& text, qsizetype start, qsizetype length)
{
    if (length <= 0)
        return {};
    const qsizetype from = advance(text, 0, std::max<qsizetype>(start, 1) - 1);
    return text.mid(from, advance(text, from, length) - from);
}

qsizetype InStr(const QString& text, const QString& find, Qt::CaseSensitivity cs)
{
    return InStr(1, text, find, cs);
}

qsizetype InStr(qsizetype start, const QString& text, const QString& find, Qt::CaseSensitivity cs)
{
    if (find.isEmpty())
        return 0;
    const qsizetype from = advance(text, 0, std::max<qsizetype>(start, 1) - 1);
    const qsizetype found = text.indexOf(find, from, cs);
    if (found < 0)
        return 0;
    return characters(QStringView(text).left(found)) + 1;
}

qsizetype CountFields(const QString& text, const QString& separator, Qt::CaseSensitivity cs)
{
    if (separator.isEmpty())
        return 1;
    qsizetype count = 1;
    for (qsizetype at = text.indexOf(separator, 0, cs); at >= 0; at = text.indexOf(separator, at + separator.size(), cs))
        ++count;
    return count;
}

QString NthField(const QString& text, const QString& separator, qsizetype n, Qt::CaseSensitivity cs)
{
    if (n < 1)
        return {};
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    qsizetype begin = 0;
    for (qsizetype field = 1; field < n; ++field) {
        const qsizetype at = text.indexOf(separator, begin, cs);
        if (at < 0)
            return {};
        begin = at + separator.size();
    }
    const qsizetype end = text.indexOf(separator, begin, cs);
    return text.mid(begin, end < 0 ? -1 : end - begin);
}

QString ReplaceAll(const QString& text, const QString& find, const QString& replacement, Qt::CaseSensitivity cs)
{
    if (find.isEmpty())
        return text;
    QString result = text;
    return result.replace(find, replacement, cs);
}

QString TitleCase(const QString& text)
{
    QList<uint> codes = text.toUcs4();
    bool inWord = false;
    for (uint& code : codes) {
        const char32_t c = code;
        if (QChar::isLetter(c))
            code = inWord ? QChar::toLower(c) : QChar::toTitleCase(c);
        inWord = continuesWord(c);
    }
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(codes.constData()), codes.size());
}

bool TextEquals(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive) == 0;
}

int CompareText(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseInsensitive);
}

double Val(const QString& text)
{
    return leadingNumber(text, u".");
}

double CDbl(const QString& text)
{
    return CDbl(text, QLocale());
}

double CDbl(const QString& text, const QLocale& locale)
{
    return leadingNumber(text, locale.decimalPoint());
}

QString Chr(char32_t codePoint)
{
    if (codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return {};
    return QString::fromUcs4(&codePoint, 1);
}

char32_t Asc(const QString& text)
{
    if (text.isEmpty())
        return 0;
    if (pairAt(text, 0))
        return QChar::surrogateToUcs4(text[0], text[1]);
    return text[0].unicode();
}

} // namespace platform
