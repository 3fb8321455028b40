// Names for new playlists, restore copies of the main playlist and the test
// for edited transitions.
#include "model/transitions/playbackoptions.h"

#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/transitions/fadtem.h"
#include "model/transitions/fadtemlist.h"
#include "model/transitions/ttransi.h"
#include "platform/text.h"
#include "model/lists/songlistsview.h"

#include <algorithm>
#include <numeric>

using platform::Ref;

namespace playbackOptions {

// Copies stand oldest first, so index 0 is the one dropped when the limit is passed.
QList<Ref<plitli>> defaultrestore;
std::int64_t defaultrestoren = -1;

// Builds the name from the artists, or the albums where the artist is empty, that occur most
// often, up to three of them. For the names A, A, B the counts are 2, 0, 1, the walk from the end
// meets A, B and then A again, and the result is the prefix followed by "A B". Without any usable
// name the fallback is returned without the prefix.
QString genereateplaylistname(const QString& prefix, const QString& fallback, const QList<Ref<plit>>& items)
{
    QList<QString> names;
    for (const Ref<plit>& entry : items) {
        QString name = entry->Artist();
        if (name.isEmpty())
            name = entry->Album();
        if (!name.isEmpty())
            names.append(name);
    }
    // Each distinct name counts at its first occurrence, later ones count 0.
    QList<qsizetype> counts(names.size(), 0);
    for (qsizetype i = 0; i < names.size(); ++i) {
        qsizetype first = 0;
        // The search needs no bounds check, because at the latest it stops at i, where the name is
        // compared with itself.
        while (!platform::TextEquals(names[first], names[i]))
            ++first;
        ++counts[first];
    }
    QList<qsizetype> order(names.size());
    std::iota(order.begin(), order.end(), 0);
    // The order is ascending, so the commonest names stand last. Of two names with equal counts,
    // the one that occurs later is taken first by the backward walk below.
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return counts[a] < counts[b]; });

    QList<QString> taken;
    for (qsizetype k = order.size() - 1; k >= 0 && k >= order.size() - 3; --k) {
        const QString& name = names[order[k]];
        // With fewer than three distinct names, repeats with a count of 0 reach the last three
        // places, and this test keeps them out.
        if (std::none_of(taken.cbegin(), taken.cend(), [&](const QString& t) { return platform::TextEquals(t, name); }))
            taken.append(name);
    }
    return taken.isEmpty() ? fallback : prefix + taken.join(QLatin1Char(' '));
}

void defaultRestoreSet(const Ref<plitli>& playlist, std::int64_t mode)
{
    // The copy has its own list but shares the entry objects with the playlist: adding or removing
    // entries later leaves it alone, while a change inside an entry shows in both.
    auto copy = platform::New<plitli>();
    copy->itemvalue = playlist->itemvalue;
    copy->datestamp = platform::Date::Now();
    defaultrestore.append(copy);
    // With the limit at 200, the 201st copy pushes out the oldest.
    if (defaultrestore.size() > Globals::Prefs->Int(QStringLiteral("max default restore"), 200))
        defaultrestore.removeFirst();
    if (mode == 1)
        defaultrestoren = -1;
}

void defaultRestoreRestore(std::int64_t n)
{
    if (n < 0 || n > defaultrestore.size() - 1)
        return;
    const Ref<plitli>& copy = defaultrestore[n];
    SongListsView& lists = songListsView();
    lists.mainPlaylist()->itemvalue = copy->itemvalue;
    lists.mainListRestored();
}

// Compares each entry's own transition with one made from the default fade. Mode 0 answers true at
// the first that differs. Mode 1 is used for its effect: it drops the transitions that equal the
// default and returns false, even when edited ones remain.
bool hasUserEditedTrans(const Ref<songListsc>& list, std::int64_t mode)
{
    const SongListsView& lists = songListsView();
    const std::int64_t n = lists.audioCount(list);
    if (n == 0)
        return false;
    auto reference = platform::New<ttransi>();
    reference->Paste(MoreGlobals::DefaultFade());
    for (std::int64_t i = 0; i < n; ++i) {
        const Ref<plit> entry = lists.audioItem(list, i);
        const Ref<plit> next = lists.audioItem(list, i + 1);
        if (!entry->transiv)
            continue;
        const bool different = entry->transiv->Different(entry, next, reference);
        if (different && mode == 0)
            return true;
        if (!different && mode == 1)
            entry->transiv = nullptr;
    }
    return false;
}

} // namespace playbackOptions
