// The folder listing cache of Module1.
#include "base/common/module1.h"

#include "base/files/foitem.h"
#include "platform/text.h"
#include "base/files/folderlisting.h"

#include <QHash>

#include <algorithm>

using platform::Ref;

namespace Module1 {

namespace {

// Listings by the folder's path text, told apart by exact spelling; a
// listing keeps its place for the whole run.
QHash<QString, qsizetype>& brokenpromises_dict()
{
    static QHash<QString, qsizetype> dict;
    return dict;
}

QList<Ref<folderlisting>>& brokenpromises_list()
{
    static QList<Ref<folderlisting>> list;
    return list;
}

bool nameOrder(const Ref<foitem>& a, const Ref<foitem>& b)
{
    // Names equal apart from case are ordered by exact spelling, so "A" comes before "a" whichever
    // way the folder lists them.
    const int folded = platform::CompareText(a->name, b->name);
    return folded != 0 ? folded < 0 : a->name < b->name;
}

} // namespace

void brokenpromises_refresh(const Ref<foitem>& folder)
{
    auto listing = platform::New<folderlisting>();
    listing->thef = folder;
    // Items are numbered from 1 to Count inclusive. Missing children and names starting with a dot
    // are left out, so the listing can be shorter than Count.
    for (qsizetype i = 1; i <= folder->Count(); ++i) {
        const Ref<foitem> child = folder->item[i];
        if (child && !child->name.startsWith(QLatin1Char('.')))
            listing->f.append(child);
    }
    std::stable_sort(listing->f.begin(), listing->f.end(), nameOrder);
    // Names are collected after the sort, so that na and f match position by position.
    for (const Ref<foitem>& child : listing->f)
        listing->na.append(child->name);
    const QString path = folder->absolutepathd();
    if (const auto known = brokenpromises_dict().constFind(path); known != brokenpromises_dict().constEnd()) {
        // The new listing takes the old one's slot, which keeps the index stored under the path
        // valid.
        brokenpromises_list()[*known] = listing;
        return;
    }
    brokenpromises_list().append(listing);
    // Runs after the append, so the last position is the new listing's: 0 for the first folder.
    brokenpromises_dict().insert(path, brokenpromises_list().size() - 1);
}

Ref<foitem> brokenpromises_item(const Ref<foitem>& folder, qsizetype n, int noRefresh)
{
    const QString path = folder->absolutepathd();
    for (;;) {
        // A known listing is used as it stands, so later changes in the folder show only after a
        // refresh. Here n counts from 1: n = 1 asks for index 0.
        if (const auto known = brokenpromises_dict().constFind(path); known != brokenpromises_dict().constEnd())
            return brokenpromises_list()[*known]->byIdx(n - 1);
        if (noRefresh != 0)
            return nullptr;
        brokenpromises_refresh(folder);
        // Allows one refresh per call: the second pass finds the new listing or gives null, and
        // cannot loop again.
        noRefresh = 1;
    }
}

} // namespace Module1
