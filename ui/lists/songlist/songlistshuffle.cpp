// New orders for the entries behind a song list's rows: "Shuffle" (kind 0),
// a random order that spreads each artist evenly and then mends places
// where an artist follows itself; "Separation" (kind 1), the artists taking
// turns one entry each, mended the same way; "Separation 2" (kind 2), turns
// of two entries with no mending; and the manual shuffle tool's order. Only
// the slots behind the rows that take part change hands, each entry
// replaced by a copy of itself; the locked lead and the entries a search
// hides stay where they are.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "platform/checked.h"
#include "platform/random.h"
#include "platform/text.h"
#include "ui/library/shuffleparams.h"
#include "model/lists/plitlivie.h"

#include <QHash>
#include <QSet>

#include <algorithm>

using platform::Ref;

namespace {

constexpr std::int64_t spreadKind = 0;
constexpr std::int64_t turnsOfOneKind = 1;
constexpr std::int64_t turnsOfTwoKind = 2;

bool knownKind(std::int64_t kind) { return kind >= spreadKind && kind <= turnsOfTwoKind; }

// One group of entries (an artist, or an album when a single artist holds
// them all) while a shuffle runs; entries leave it from the front.
class ShuffleContainer {
public:
    std::vector<Ref<plit>> Items;
    std::int64_t Ubound = -1;

    void AddItem(const Ref<plit>& entry)
    {
        Items.push_back(entry);
        ++Ubound;
    }
    void RemoveFirst()
    {
        if (Ubound == -1)
            return;
        Items.erase(Items.begin());
        --Ubound;
    }
    // Every order of the group equally likely.
    void Shuffle()
    {
        const std::int64_t last = Ubound;
        std::vector<Ref<plit>> order;
        std::vector<bool> taken(std::size_t(last + 1), false);
        while (std::int64_t(order.size()) < last + 1) {
            const std::int64_t r = Globals::RandomSource().InRange(0, last);
            if (taken[std::size_t(r)])
                continue;
            taken[std::size_t(r)] = true;
            order.push_back(Items[std::size_t(r)]);
        }
        Items = std::move(order);
    }
};

// Moves an entry that has the same artist as the one before it into the
// first place between two entries of other artists; an entry without an
// artist never counts as a repeat, nor does the one after it. An artist
// found to have no such place keeps having none until an entry moves, so
// a long run of one artist is looked through once, not once per entry.
void mendRepeats(std::vector<Ref<plit>>& out)
{
    std::vector<QString> artists;
    for (const Ref<plit>& entry : out)
        artists.push_back(entry->Artist().toCaseFolded());
    QSet<QString> withoutPlace;
    QString previous;
    std::size_t j = 0;
    while (j < out.size()) {
        if (previous.isEmpty() || artists[j] != previous || withoutPlace.contains(previous)) {
            previous = artists[j];
            ++j;
            continue;
        }
        std::size_t gap = 0;
        bool found = false;
        for (std::size_t g = 0; g + 1 < out.size(); ++g)
            if (artists[g] != previous && artists[g + 1] != previous) {
                gap = g;
                found = true;
                break;
            }
        if (!found) {
            withoutPlace.insert(previous);
            ++j;
            continue;
        }
        const std::size_t from = gap < j ? j + 1 : j;
        const Ref<plit> moved = out[j];
        const QString artist = artists[j];
        out.insert(out.begin() + std::ptrdiff_t(gap + 1), moved);
        out.erase(out.begin() + std::ptrdiff_t(from));
        artists.insert(artists.begin() + std::ptrdiff_t(gap + 1), artist);
        artists.erase(artists.begin() + std::ptrdiff_t(from));
        withoutPlace.clear();
        j = std::min(j, gap);
    }
}

} // namespace

void songListsc::Shuffle(std::int64_t kind, const platform::Variant& parameters)
{
    // A kind the list does not know leaves the playlist as it was.
    if (!knownKind(kind))
        return;
    const Ref<shuffleparams> params = parameters.ObjectValue<shuffleparams>();
    UndoStateStore(true, 0);
    const std::int64_t locked = LockedRow();
    const std::int64_t count = ListCount();
    if (count == 0)
        return;
    // The shuffle window's parameters say whether the selection alone takes
    // part; without them the usual rule of the whole-selection operations.
    std::vector<std::int64_t> rows;
    if (!params)
        rows = RowsBelowLock();
    else
        for (std::int64_t row = std::max<std::int64_t>(locked, 0); row < count; ++row)
            if (!params->selectiononly || Selected(row))
                rows.push_back(row);
    if (rows.empty())
        return;
    ShuffleAdvanced(rows, kind, parameters);
    UndoStateStore(false, 0);
}

void songListsc::ShuffleAdvanced(const std::vector<std::int64_t>& rows, std::int64_t kind,
                                 const platform::Variant& parameters)
{
    if (rows.empty() || !knownKind(kind))
        return;
    const Ref<shuffleparams> params = parameters.ObjectValue<shuffleparams>();
    const std::int64_t n = std::int64_t(rows.size());

    // The entries in drawn order: row order for the separations, a random
    // order for the shuffle.
    std::vector<Ref<::plit>> drawn;
    if (kind == spreadKind) {
        std::vector<bool> taken(std::size_t(n), false);
        while (std::int64_t(drawn.size()) < n) {
            const std::int64_t r = Globals::RandomSource().InRange(0, n);
            const std::int64_t position = r == n ? n - 1 : r;
            if (taken[std::size_t(position)])
                continue;
            taken[std::size_t(position)] = true;
            drawn.push_back(plit(rows[std::size_t(position)]));
        }
    } else {
        for (const std::int64_t row : rows)
            drawn.push_back(plit(row));
    }

    std::vector<Ref<::plit>> out;
    if (params && params->manual_shuffle) {
        params->createtocount(n);
        for (std::int64_t p = 0; p < n; ++p)
            out.push_back(plit(platform::At(rows, platform::At(params->neworder_nc, p))));
    } else {
        // Entries of one artist are grouped by album instead.
        const QString first = drawn.front()->Artist();
        const bool oneArtist = !first.isEmpty() && std::all_of(drawn.begin(), drawn.end(), [&](const Ref<::plit>& e) {
            return platform::TextEquals(e->Artist(), first);
        });
        std::vector<ShuffleContainer> groups;
        QHash<QString, std::size_t> byKey;
        for (const Ref<::plit>& entry : drawn) {
            const QString key = (oneArtist ? entry->Album() : entry->Artist()).toCaseFolded();
            auto found = byKey.constFind(key);
            if (found == byKey.constEnd()) {
                found = byKey.insert(key, groups.size());
                groups.emplace_back();
            }
            groups[found.value()].AddItem(entry);
        }
        std::vector<double> sizes;
        std::vector<double> phases;
        for (ShuffleContainer& group : groups) {
            if (kind == spreadKind)
                group.Shuffle();
            sizes.push_back(double(group.Ubound + 1));
            phases.push_back(kind == spreadKind ? Globals::RandomSource().Number() : 0.0);
        }

        if (kind == spreadKind) {
            // Each pass advances every group by its share of the rows; a
            // group gives its next entry each time its phase passes 1.
            while (std::int64_t(out.size()) < n) {
                for (std::size_t g = 0; g < groups.size(); ++g) {
                    phases[g] += sizes[g] / double(n);
                    if (phases[g] < 1.0)
                        continue;
                    phases[g] -= 1.0;
                    if (groups[g].Ubound != -1) {
                        out.push_back(groups[g].Items.front());
                        groups[g].RemoveFirst();
                    }
                }
            }
        } else {
            const int perTurn = kind == turnsOfTwoKind ? 2 : 1;
            for (std::size_t g = 0; std::int64_t(out.size()) < n; g = (g + 1) % groups.size())
                for (int k = 0; k < perTurn && groups[g].Ubound != -1; ++k) {
                    out.push_back(groups[g].Items.front());
                    groups[g].RemoveFirst();
                }
        }
        if (kind != turnsOfTwoKind)
            mendRepeats(out);
    }

    RefillSlots(rows, out);
}
