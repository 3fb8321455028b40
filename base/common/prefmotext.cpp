/*
 * Filters names down to allowed characters, builds small display texts and hands out identifiers.
 * Each filter passes a set of lower-case characters to kept, which asks member about one UTF-16
 * unit at a time, so upper-case letters survive unchanged although no set lists them. newscidp is
 * the counter that carries over from call to call, and newscid raises it without a lock.
 */
#include "base/common/prefmotext.h"

#include "base/common/numbertext.h"
#include "platform/clock.h"

#include <QStringView>

#include <cmath>

namespace prefmo {

std::int64_t newscidp = 0;

namespace {

// The character sets, as lists of their lower-case members.
constexpr QStringView lettersOnly = u"abcdefghijklmnopqrstuvwxyz\u00E4\u00F6";
constexpr QStringView digits = u"0123456789";

QString setOf(std::initializer_list<QStringView> parts)
{
    QString set;
    for (const QStringView part : parts)
        set += part;
    return set;
}

// Whether the character is in the set, letter case aside: the character
// itself, or its lower-case form when the character is that form's plain
// upper-case letter (so the Kelvin sign does not pass for a k).
bool member(QChar c, const QString& set)
{
    if (set.contains(c))
        return true;
    const QChar lower = c.toLower();
    return lower != c && lower.toUpper() == c && set.contains(lower);
}

QString kept(const QString& text, const QString& set, qsizetype limit = -1)
{
    // The limit counts characters read, not characters kept: those dropped use it up too, so the
    // result can be shorter than the limit.
    const qsizetype end = limit < 0 ? text.size() : std::min(text.size(), limit);
    QString result;
    for (qsizetype i = 0; i < end; ++i) {
        if (member(text[i], set))
            result.append(text[i]);
    }
    return result;
}

const QString& lettersDigitsUnderscoreDot()
{
    // Built at the first call and then shared by both filters that use it.
    static const QString set = setOf({lettersOnly, digits, u" _."});
    return set;
}

} // namespace

QString alphas(const QString& text)
{
    static const QString set = lettersOnly.toString();
    return kept(text, set);
}

QString alphas2n(const QString& text)
{
    static const QString set = setOf({lettersOnly, digits, u" /\\-."});
    return kept(text, set);
}

QString alphas3(const QString& text)
{
    static const QString set = setOf({lettersOnly, digits, u" _"});
    return kept(text, set);
}

QString alphas3dot(const QString& text) { return kept(text, lettersDigitsUnderscoreDot()); }

QString alphas3dot2(const QString& text) { return kept(text, lettersDigitsUnderscoreDot(), 254); }

QString alphasNumsEn(const QString& text)
{
    static const QString set = setOf({u"abcdefghijklmnopqrstuvwxyz", digits});
    return kept(text, set);
}

bool isNum(const QString& text) { return text.size() == 1 && digits.contains(text[0]); }

bool isnumalphaspace(const QString& text)
{
    static const QString set = setOf({lettersOnly, digits, u" ."});
    // The size is tested first, so that the empty text is never indexed.
    return text.size() == 1 && set.contains(text.toLower()[0]);
}

QString numformatting0(std::int64_t value) { return QString(QString::number(value).size(), QLatin1Char('0')); }

QString duration2Group(double seconds)
{
    const auto minutes = std::int64_t(std::floor(seconds / 60));
    // Padding does not shorten: 125 seconds give "  2", while 1000 minutes keep all four digits
    // and no longer sort as a number among the shorter groups.
    return QString::number(minutes).rightJustified(3, QLatin1Char(' '));
}

QString formatsamplerate(std::int64_t rate)
{
    switch (rate) {
    case 0:
        return {};
    case 44100:
        return QStringLiteral("44.1 kHz");
    case 48000:
        return QStringLiteral("48 kHz");
    case 96000:
        return QStringLiteral("96 kHz");
    case 192000:
        return QStringLiteral("192 kHz");
    default:
        break;
    }
    // Rates without a case of their own are divided here: 32000 gives "32 kHz" and 88200 gives
    // "88.2 kHz".
    return Globals::formatZer(double(rate) / 1000, QStringLiteral("#.#")) + QStringLiteral(" kHz");
}

double micsecs() { return platform::Microseconds() / 1000000.0; }

// Raised before it is returned, so with the counter starting at 0 the first identifier is 1.
std::int64_t newscid() { return ++newscidp; }

std::int64_t eitheroftwo(std::int64_t first, std::int64_t, std::int64_t) { return first; }

bool hif(const platform::Variant& value) { return value.IsNull(); }

void notAsNil(QList<platform::Ref<platform::Dictionary>>& dictionaries)
{
    // The loop variable is a reference, so the new dictionary lands in the caller's list and not
    // in a copy.
    for (platform::Ref<platform::Dictionary>& dictionary : dictionaries)
        notAsNil(dictionary);
}

void notAsNil(platform::Ref<platform::Dictionary>& dictionary)
{
    // Assigned through the reference: afterwards the caller's own variable holds a dictionary and
    // can be used without a null test.
    if (!dictionary)
        dictionary = platform::New<platform::Dictionary>();
}

} // namespace prefmo
