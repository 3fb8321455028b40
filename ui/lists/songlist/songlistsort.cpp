// The song list's sort: list 3 of the loading phases, the entry positions
// that passed the search and the browsers in load order, goes to list 4 in
// display order, by the view's main sort column and the second and third
// sort columns chosen for it; Alphadict gathers the first characters of the
// main column's sort texts for the alphabet bar.
//
// Every sort here is ascending and keeps load order among equal keys; a
// descending view reads the ascending result backwards, the second and third
// columns included.
#include "ui/lists/songlistsc.h"

#include "base/globals/globalobjects.h"
#include "base/settings/prefmo.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/dcst.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "platform/text.h"
#include "ui/lists/songlist/itemcontainer.h"
#include "ui/lists/sorting/intgroup.h"
#include "ui/lists/sorting/sortkeys.h"
#include "ui/lists/sorting/sortorder.h"

#include <QHash>

#include <algorithm>

using platform::At;
using platform::Ref;

namespace {

// A further sort level of the main column: its column, pool and kind; kind
// -1 when the main column has none at this level.
struct SortLevel {
    std::int64_t column = -1;
    std::int64_t pool = 0;
    std::int64_t kind = -1;
};

SortLevel sortLevel(std::int64_t level, std::int64_t main)
{
    const Ref<platform::Dictionary>& columns = Globals::ColumnSortingDict[std::size_t(level)];
    if (!columns->HasKey(main))
        return {};
    SortLevel l;
    l.column = columns->Value(main).IntegerValue();
    l.pool = l.column >= 0 && l.column < dcst::ColumnCount ? dcst::columnremap[std::size_t(l.column)] : -1;
    l.kind = Globals::SortModeByKey(l.column);
    return l;
}

// Without one leading "a " or else "the ", letter case aside.
QString withoutArticle(const QString& text)
{
    if (platform::TextEquals(text.left(2), QStringLiteral("a ")))
        return text.mid(2);
    if (platform::TextEquals(text.left(4), QStringLiteral("the ")))
        return text.mid(4);
    return text;
}

// The row's value at a further level, as that level's kind takes it.
void addLevelKey(intgroup& group, const SortLevel& level, const plit& entry, bool keyB)
{
    switch (level.kind) {
    case 0: {
        const double value = Globals::SortValueByKeyD(entry, level.column);
        keyB ? group.AddD1(value) : group.AddD2(value);
        break;
    }
    case 1: {
        const std::int64_t value = At(entry.oso->dictn, level.pool);
        keyB ? group.AddN1(value) : group.AddN2(value);
        break;
    }
    case 2: {
        const QString value = Globals::SortValueByKey(entry, level.column, 1);
        keyB ? group.AddS1(value) : group.AddS2(value);
        break;
    }
    default:
        break;
    }
}

} // namespace

void songListsc::LoadLastPhase_sort()
{
    ItemContainer& loaded = *At(PhaseItems, 3);
    ItemContainer& sorted = *At(PhaseItems, 4);
    const std::int64_t n = loaded.Count();
    sorted.Clear();
    const std::int64_t main = bSortedColumn();
    const std::int64_t kind = Globals::SortModeByKey(main);
    Alphadict = platform::New<platform::Dictionary>();
    // Only a pool column's groups take the further levels here; a text
    // column's sort text carries them already.
    const SortLevel second = kind == 1 ? sortLevel(0, main) : SortLevel();
    const SortLevel third = kind == 1 ? sortLevel(1, main) : SortLevel();

    std::vector<double> numberKeys;
    std::vector<QString> textKeys;
    std::vector<Ref<intgroup>> groups;
    QHash<std::int64_t, std::size_t> groupOfIndex;
    const int pool = kind == 1 ? dcst::columnremap[std::size_t(main)] : -1;

    for (std::int64_t i = 0; i < n; ++i) {
        const std::int64_t pos = At(loaded.Item, i);
        const ::plit& entry = *At(Current->playlist->itemvalue, pos);
        sorted.Item.push_back(pos);
        if (kind == 0) {
            numberKeys.push_back(Globals::SortValueByKeyD(entry, main));
        } else if (kind == 2) {
            const QString text = Globals::SortValueByKey(entry, main, 0);
            Alphadict->SetValue(text.left(1), true);
            textKeys.push_back(text);
        } else if (kind == 1) {
            const std::int64_t value = At(entry.oso->dictn, pool);
            auto found = groupOfIndex.constFind(value);
            intgroup* group = nullptr;
            if (found != groupOfIndex.constEnd()) {
                group = groups[found.value()].get();
                group->Add(pos);
            } else {
                // The pool text is fetched and stripped once per value.
                QString text = dcst::get(pool, value);
                if (prefmo::sortingwithout_a_the)
                    text = withoutArticle(text);
                Alphadict->SetValue(text.left(1), true);
                textKeys.push_back(text);
                groupOfIndex.insert(value, groups.size());
                groups.push_back(platform::New<intgroup>(pos));
                group = groups.back().get();
            }
            addLevelKey(*group, second, entry, true);
            addLevelKey(*group, third, entry, false);
        }
    }

    const bool descending = bSortDescending();
    if (kind == 1) {
        const std::vector<std::size_t> order = sortorder::ascending(textKeys);
        for (const Ref<intgroup>& group : groups) {
            group->keyB = second.pool;
            group->keyC = third.pool;
            group->sortModeB = second.kind;
            group->SortModec = third.kind;
            group->sort();
        }
        std::int64_t at = 0;
        const auto put = [&](std::int64_t item) { sorted.Item[std::size_t(at++)] = item; };
        if (!descending) {
            for (std::size_t g : order)
                std::for_each(groups[g]->int_.begin(), groups[g]->int_.end(), put);
        } else {
            for (auto g = order.rbegin(); g != order.rend(); ++g)
                std::for_each(groups[*g]->int_.rbegin(), groups[*g]->int_.rend(), put);
        }
        return;
    }

    // Unsorted (main column 0 or a column without a sort value): load order.
    std::vector<std::size_t> order;
    if (kind == 0)
        order = sortorder::ascending(numberKeys);
    else if (kind == 2)
        order = sortorder::ascending(textKeys);
    if (!order.empty()) {
        const auto unsorted = sorted.Item;
        for (std::size_t k = 0; k < order.size(); ++k)
            sorted.Item[k] = unsorted[order[k]];
    }
    if (descending)
        std::reverse(sorted.Item.begin(), sorted.Item.end());
}
