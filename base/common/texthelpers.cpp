/*
 * Cuts, compares and reverses texts, partly through the platform text functions and partly with
 * QString itself, and keeps no state. The prefix and suffix tests cut off a piece as long as the
 * pattern and compare the two with platform::TextEquals. Only removeIf changes its argument; the
 * other helpers return a result.
 */
#include "base/common/texthelpers.h"

#include "platform/text.h"

using platform::Len;

namespace MoreGlobals {

bool leftIs(const QString& s, const QString& p) { return platform::TextEquals(platform::Left(s, Len(p)), p); }

bool RightIs(const QString& s, const QString& p) { return platform::TextEquals(platform::Right(s, Len(p)), p); }

// Mid counts from 1, so a p of three characters keeps s from its fourth character on.
QString rightL(const QString& s, const QString& p) { return platform::Mid(s, Len(p) + 1); }

QString nthFieldc(const QString& s, const QString& separator)
{
    // Fields count from 1, so the field count is also the number of the last field: "a/b/c" has
    // three and gives "c".
    return platform::NthField(s, separator, platform::CountFields(s, separator));
}

} // namespace MoreGlobals

namespace Globals {

QString leftminus(const QString& s, qsizetype n) { return platform::Left(s, Len(s) - n); }

QString GetTitle(const QString& s) { return MoreGlobals::nthFieldc(s, QStringLiteral("/")); }

QString NoExtensionInName(const QString& name)
{
    // Only the last dot matters: "a.b.txt" gives "a.b", and a name whose only dot comes first
    // gives an empty text.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString string_removereturns(const QString& text)
{
    QString result = text;
    result.remove(QLatin1Char('\n'));
    result.remove(QLatin1Char('\r'));
    return result;
}

QString revst(const QString& text)
{
    // Reversing whole code points keeps the two halves of a surrogate pair in order; reversing
    // QChars would break such characters.
    const QList<uint> characters = text.toUcs4();
    QString result;
    result.reserve(text.size());
    for (auto c = characters.crbegin(); c != characters.crend(); ++c)
        result += QString::fromUcs4(reinterpret_cast<const char32_t*>(&*c), 1);
    return result;
}

bool isSpace(const QString& key) { return key == QLatin1String(" "); }

void removeIf(QStringList& list, const QString& text)
{
    for (qsizetype i = 0; i < list.size(); ++i) {
        if (platform::TextEquals(list[i], text)) {
            // Returning here leaves later equal elements in the list, and the loop never goes on
            // with an index shifted by the removal.
            list.removeAt(i);
            return;
        }
    }
}

platform::Ref<sc> aru(const QList<platform::Ref<sc>>& list) { return list.isEmpty() ? nullptr : list.last(); }

} // namespace Globals
