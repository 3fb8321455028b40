/*
 * Cuts and rewrites web page text by scanning for marks such as quotes, angle brackets and
 * separators, without parsing HTML. Each helper returns its result as a string and leaves its
 * argument as it was. They stand alone, except that notagspaces first sends its text through
 * notagspacest, which finds its runs with nextQuote.
 */
#include "model/library/pictext.h"

#include "model/library/picmod.h"
#include "platform/usercancel.h"

#include <QStringList>

namespace picmod {

namespace {

constexpr Qt::CaseSensitivity anyCase = Qt::CaseInsensitive;

// The first quote character (either kind) at or after from; -1 for none.
qsizetype nextQuote(const QString& text, qsizetype from)
{
    for (qsizetype i = from; i < text.size(); ++i) {
        if (text[i] == QLatin1Char('"') || text[i] == QLatin1Char('\''))
            return i;
    }
    return -1;
}

} // namespace

QString cleanURL(const QString& text)
{
    QString cleaned = text;
    cleaned.remove(QStringLiteral("http://"), anyCase);
    cleaned.remove(QStringLiteral("https://"), anyCase);
    return cleaned;
}

std::int64_t instrRev(const QString& text, std::int64_t start, const QString& find)
{
    for (std::int64_t p = start; p >= 1; --p) {
        // A start beyond the end is allowed: the loop walks down until the position lies in the
        // text.
        if (p - 1 > text.size())
            continue;
        const QString here = text.mid(qsizetype(p - 1), find.size());
        // Near the end mid gives fewer characters than find has, so the sizes are compared first.
        // In "abcabc" from 6, "BC" fails at 6 with "c" and is found at 5.
        if (here.size() == find.size() && here.compare(find, anyCase) == 0)
            return p;
    }
    return 0;
}

QString noreturns(const QString& text)
{
    QString joined = text;
    joined.remove(QStringLiteral("\r\n"));
    joined.remove(QLatin1Char('\r'));
    joined.remove(QLatin1Char('\n'));
    return joined;
}

QString notags(const QString& text)
{
    QString stripped = text;
    for (;;) {
        const qsizetype open = stripped.indexOf(QLatin1Char('<'));
        if (open < 0)
            return stripped;
        const qsizetype close = stripped.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            return stripped;
        // Nothing before open holds a "<", so searching from the start again finds only later
        // tags. The text shrinks on each pass, which ends the loop.
        stripped = stripped.left(open) + stripped.mid(close + 1);
    }
}

QString notagspacest(const QString& text)
{
    QString encoded = text;
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = nextQuote(encoded, from);
        if (open < 0)
            return encoded;
        const qsizetype close = nextQuote(encoded, open + 1);
        if (close < 0)
            return encoded;
        QString run = encoded.mid(open, close - open + 1);
        run.replace(QLatin1Char(' '), QStringLiteral("%20"));
        encoded = encoded.left(open) + run + encoded.mid(close + 1);
        // Go on behind the closing quote at its new place, or it would be taken as the next
        // opening one. A run of 5 characters with one blank grows to 7.
        from = open + run.size();
        if (platform::UserCancelled())
            return encoded;
    }
}

QString notagspaces(const QString& text)
{
    if (skiptagspaces)
        return text;
    // Quoted blanks must become "%20" before tags lose theirs: <a href="x y"> ends as
    // <ahref="x%20y">, with the address still whole.
    QString cleaned = notagspacest(text);
    qsizetype from = 0;
    for (;;) {
        const qsizetype open = cleaned.indexOf(QLatin1Char('<'), from);
        if (open < 0)
            return cleaned;
        const qsizetype close = cleaned.indexOf(QLatin1Char('>'), open + 1);
        if (close < 0)
            return cleaned;
        QString tag = cleaned.mid(open, close - open + 1);
        tag.remove(QLatin1Char(' '));
        cleaned = cleaned.left(open) + tag + cleaned.mid(close + 1);
        from = open + tag.size();
        if (platform::UserCancelled())
            return cleaned;
    }
}

QString nthfields(const QString& text, const QString& separator)
{
    QString rest = text;
    // "a/b/" is cut to "a/b" here and gives "a/". A longer separator never equals the single last
    // character, so it is not dropped.
    if (!rest.isEmpty() && rest.right(1).compare(separator, anyCase) == 0)
        rest.chop(1);
    const qsizetype last = separator.isEmpty() ? -1 : rest.lastIndexOf(separator, -1, anyCase);
    if (last < 0)
        return {};
    return rest.left(last + separator.size());
}

QString urlt(const QString& text)
{
    return text.startsWith(QLatin1Char('/')) ? text : QStringLiteral("/") + text;
}

QString nthfieldRight(const QString& text, const QString& separator, std::int64_t n)
{
    // With an empty separator the whole text counts as field 1, and there are no further fields.
    if (n < 1 || separator.isEmpty())
        return n <= 1 ? text : QString();
    const QStringList fields = text.split(separator, Qt::KeepEmptyParts, anyCase);
    if (n > fields.size())
        return {};
    // Field 2 of "a/b/c" gives "b/c". The separator is put back as passed in, so its letter case
    // in the text can change.
    return fields.mid(qsizetype(n - 1)).join(separator);
}

} // namespace picmod
