// The completion of a search term typed at the end of the field: the values
// of the songs' tag pools (and, with setting 3, the library's titles) that
// begin with the term, proposed one at a time, the part not typed selected.
// A field prefix ("R.", "LL.", ...) before the term narrows the pools.
#include "ui/kit/textfields/zembrioeditfieldsc.h"

#include "base/common/texthelpers.h"
#include "base/settings/prefvalue.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/text.h"
#include "model/library/tabmodule.h"

#include <array>

using platform::Len;
using platform::Left;
using platform::Mid;

namespace {

struct Prefix {
    const char* text;
    int pool; // -1: every pool
};

// Tested in this order: the two-character prefixes, then the doubled ones.
constexpr std::array<Prefix, 6> shortPrefixes = {
    {{"E.", -1}, {"A.", -1}, {"R.", 1}, {"L.", 2}, {"T.", 0}, {"F.", 12}}};
constexpr std::array<Prefix, 4> longPrefixes = {{{"RR.", 1}, {"TT.", 0}, {"FF.", 12}, {"LL.", 2}}};

constexpr int titlesNumber = 25;

// The candidates of one number of the walk: a pool's strings in its own
// order, or the titles of the library's songs.
QStringList candidates(int number, std::int64_t setting, bool titlesAllowed)
{
    QStringList out;
    if (setting == 2) {
        if (number < 1 || number > 3)
            return out;
    } else if (setting == 3 && number == titlesNumber && titlesAllowed) {
        if (const platform::Ref<plitli>& library = tabmodule::libraryPlaylist())
            for (const platform::Ref<plit>& entry : library->Items())
                out.append(entry && entry->Song() ? entry->Song()->titlevalue : QString());
        return out;
    } else if (number >= 8 && number <= 11) {
        return out;
    }
    if (number < 0 || number >= dcst::PoolCount || !dcst::dicts[std::size_t(number)])
        return out;
    for (const platform::Variant& key : dcst::dicts[std::size_t(number)]->Keys())
        out.append(key.StringValue());
    return out;
}

} // namespace

void ZembrioEditfieldsc::propose(const QString& prefix, const QString& term, const QString& value)
{
    TextValue = prefix + value;
    autocomps = value;
    SelStart(false, Len(prefix) + Len(term));
    SelLength(false, NumChars() - SelStart());
}

void ZembrioEditfieldsc::AutoComplete()
{
    const QString t = SeltextL();
    QString prefix;
    int pool = -1;
    for (const Prefix& p : shortPrefixes)
        if (prefix.isEmpty() && platform::TextEquals(Left(t, 2), QLatin1String(p.text))) {
            prefix = Left(t, 2);
            pool = p.pool;
        }
    if (prefix.isEmpty())
        for (const Prefix& p : longPrefixes)
            if (prefix.isEmpty() && platform::TextEquals(Left(t, 3), QLatin1String(p.text))) {
                prefix = Left(t, 3);
                pool = p.pool;
            }
    QString term = Mid(t, Len(prefix) + 1);
    while (term.startsWith(QLatin1Char(' '))) {
        prefix += QLatin1Char(' ');
        term = term.mid(1);
    }
    if (term.startsWith(QLatin1Char('"')))
        return;

    const std::int64_t setting = Globals::PrefInt(u"search autocomp", 2);
    const int first = pool >= 0 ? pool : 0;
    const int last = pool >= 0 ? pool : (setting == 3 ? titlesNumber : dcst::PoolCount - 1);
    std::int64_t m = 0;
    for (int number = first; number <= last; ++number) {
        for (const QString& v : candidates(number, setting, last > first)) {
            if (!MoreGlobals::leftIs(v, term))
                continue;
            if (autocompp == 0) {
                propose(prefix, term, v);
                autocompp = 1;
                return;
            }
            if (m >= autocompp) {
                if (!platform::TextEquals(v, autocomps)) {
                    propose(prefix, term, v);
                    TextChanged();
                    CreateMap();
                    SetModified();
                    return;
                }
                ++autocompp;
            }
            ++m;
        }
    }
    if (autocompp > 0) {
        autocompp = 0;
        AutoComplete();
    }
}

void ZembrioEditfieldsc::Reautocomp()
{
    AutoComplete();
    TextChanged();
    CreateMap();
    SetModified();
}
