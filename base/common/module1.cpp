/*
 * Cuts and parses short texts, reads text resources and finds the Documents folder. The functions
 * for file endings share one rule, that an ending starts after the last ".", and build on each
 * other: namex2 decides whether there is an ending to cut and leaves the cut to namex. Both
 * gettextfile_text overloads look up the same item, which can be a file on disk or a stretch of a
 * packed stream. No function keeps state of its own between calls.
 */
#include "base/common/module1.h"

#include "base/files/fileops.h"
#include "base/files/folders.h"
#include "base/files/foitem.h"
#include "base/settings/prefmo.h"
#include "platform/text.h"
#include "base/records/textinputstreamfo.h"

#include <QFile>

#include <algorithm>
#include <cmath>

using platform::Len;
using platform::Ref;

namespace Module1 {

namespace {

const QString dot = QStringLiteral(".");

// The last of the fields that "." separates, empty fields counted: the whole
// text when it holds no ".".
QString lastDotField(const QString& s) { return platform::NthField(s, dot, platform::CountFields(s, dot)); }

bool holdsDot(const QString& s) { return platform::InStr(s, dot) > 0; }

// The number at the start of the text, truncated toward zero.
double truncatedValue(const QString& text) { return std::trunc(platform::Val(text)); }

} // namespace

QString leftlen(const QString& s, qsizetype n) { return platform::Left(s, Len(s) - n); }

// leftR("song.mp3", "mp3", 1) keeps 8 - 3 - 1 = 4 characters, "song".
QString leftR(const QString& s, const QString& t, qsizetype n) { return platform::Left(s, Len(s) - Len(t) - n); }

QString nameextornone(const QString& s) { return holdsDot(s) ? lastDotField(s) : QString(); }

QString namext(const QString& s) { return nameextornone(s); }

QString namex(const QString& s)
{
    if (!holdsDot(s))
        return s;
    // The extra 1 is the "." itself: "a.tar.gz" loses 2 + 1 characters and becomes "a.tar".
    return platform::Left(s, Len(s) - Len(lastDotField(s)) - 1);
}

QString namex2(const QString& s)
{
    const QString last = lastDotField(s);
    // For "v1.2/track" the last field is "2/track": the "." belongs to a folder, so nothing is
    // cut. Without a "." last is all of s, and both branches give s back.
    if (last.contains(QLatin1Char('/')) || Len(last) > 14)
        return s;
    return namex(s);
}

QString namenoNumRight(const QString& s)
{
    const QList<uint> characters = s.toUcs4();
    const auto isDigit = [](uint c) { return c >= '0' && c <= '9'; };
    // The last blank passed, or -1 before the first one, so that a digit at the start does not
    // match: in "3D Layer 2" the 3 is skipped, found becomes 8 and the result is "3D Layer".
    qsizetype blank = -1;
    qsizetype found = -1;
    for (qsizetype i = 0; i < characters.size() && found < 0; ++i) {
        if (characters[i] == ' ')
            blank = i;
        else if (blank >= 0 && isDigit(characters[i]))
            found = blank;
    }
    if (found < 0)
        return s;
    qsizetype resume = found + 1;
    while (resume < characters.size() && isDigit(characters[resume]))
        ++resume;
    QList<uint> result = characters.mid(0, found);
    result += characters.mid(resume);
    // toUcs4 gives uint elements while fromUcs4 takes char32_t; both are 32 bits wide here, so the
    // cast changes only the type.
    return QString::fromUcs4(reinterpret_cast<const char32_t*>(result.constData()), result.size());
}

double valuef_fromstr(const QString& s)
{
    const QString separator = holdsDot(s) ? dot : QStringLiteral(",");
    const QString first = platform::NthField(s, separator, 1);
    const double whole = truncatedValue(first);
    double digits = 0;
    int zeros = 0;
    if (platform::InStr(s, separator) > 0) {
        const QString second = platform::NthField(s, separator, 2);
        // The numeric value loses leading zeros, so they are counted apart: "3,05" has zeros 1,
        // digits 5 and count 1, which makes 5 / (10 * 10) = 0.05.
        while (zeros < second.size() && second[zeros] == QLatin1Char('0'))
            ++zeros;
        digits = truncatedValue(second);
    }
    int count = 1;
    for (double d = digits; d >= 10; d /= 10)
        ++count;
    const double fraction = digits / (std::pow(10.0, zeros) * std::pow(10.0, count));
    // For "-0.5" whole is zero and not below 0, so only the text still shows the sign.
    const bool negative = whole < 0 || first.startsWith(QLatin1Char('-'));
    return negative ? whole - fraction : whole + fraction;
}

QString gettextfile_text(const QString& name)
{
    const Ref<foitem> texts = Globals::inResources(QStringLiteral("texts"));
    if (!texts)
        return {};
    const Ref<foitem> file = texts->Child(name + QStringLiteral(".txt"));
    // Mode 1 is a file on disk; any other mode needs its packed stream before it can be opened.
    if (!file->exists || (file->mode != 1 && !file->stream))
        return {};
    const Ref<textinputstreamfo> reader = file->openastextfilefo();
    const QString text = QString::fromUtf8(reader->readAll());
    reader->Close();
    return text;
}

QString gettextfile_text(const QString& name, qint64 maxBytes)
{
    const Ref<foitem> texts = Globals::inResources(QStringLiteral("texts"));
    // The limit counts bytes, not characters: an "ä" uses up two.
    if (!texts || maxBytes <= 0)
        return {};
    const Ref<foitem> file = texts->Child(name + QStringLiteral(".txt"));
    if (!file->exists)
        return {};
    if (file->mode == 1) {
        if (!file->f)
            return {};
        QFile disk(file->f->NativePath());
        if (!disk.open(QIODevice::ReadOnly))
            return {};
        return QString::fromUtf8(disk.read(maxBytes));
    }
    if (!file->stream)
        return {};
    // A window over the packed entry's first bytes only.
    const fostream head(file->stream->st, file->stream->start, std::min(file->stream->length, maxBytes));
    return QString::fromUtf8(head.readall());
}

Ref<platform::FolderItem> SpecialFolder_Documents()
{
    if (Ref<platform::FolderItem> documents = platform::SpecialFolder::Documents())
        return documents;
    const Ref<platform::FolderItem> beside = Globals::inAppRootReally(QStringLiteral("Documents"));
    Globals::CreateAsFolderM(beside);
    return beside;
}

Ref<platform::FolderItem> documentsfolderMBS_32767() { return SpecialFolder_Documents(); }

platform::Variant kThreee() { return {}; }
platform::Variant k1812() { return {}; }
platform::Variant chill() { return {}; }

} // namespace Module1
