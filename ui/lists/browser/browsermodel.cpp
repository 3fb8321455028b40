// The column browser's model: which tag key each column uses, the values
// and counts of a column, where the column's choices live (the shown view's
// browsel), how a choice travels to the song list, the column context
// menu's choices and the release of the browser.
#include "ui/lists/browser/browserclass.h"

#include "model/lists/views/browserkeys.h"
#include "base/settings/prefmo.h"
#include "base/globals/globalobjects.h"
#include "model/songs/dcst.h"
#include "platform/checked.h"
#include "platform/dictionary.h"
#include "ui/kit/menus/dmenu.h"
#include "ui/kit/scrollbars/zembrioscrollbarsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "base/values/tabclass.h"
#include "ui/lists/browser/browserlistbox.h"
#include "model/lists/columns.h"
#include "model/lists/views/hdcontentmod.h"
#include "ui/lists/piclistsc.h"
#include "ui/kit/lists/plistertsyd.h"
#include "ui/lists/songlistsc.h"
#include "ui/registry/mawra.h"

#include <algorithm>
#include <numeric>

using platform::Ref;

// Supplies a column's values from the song list's last load and carries the user's choices back to
// that list. LoadItems fetches values through GetValues, which leaves the matching counts in
// tempCount, and passes both to the column list. In the other direction SetSelected edits the
// current view's browsel without reloading, and UpdateSelected or a menu choice then triggers the
// reload. These steps need lister and its Current to be set.
BrowserClass::BrowserClass() = default;
BrowserClass::~BrowserClass() = default;

bool BrowserClass::fileBrowserKeys()
{
    return hdcontentmod::browserKeysfbList(lister->Current->playlist);
}

std::int64_t BrowserClass::columnKey(std::int64_t column)
{
    // The picture list's keys take precedence over both view key sets. Event_MenuSelectionev and
    // the column list's BuildMenu test in the same order; a change here must be made there too.
    if (weblist.Get())
        return prefmo::browserKeyWeb(column);
    return fileBrowserKeys() ? platform::At(prefmo::browserkeyfb, column) : platform::At(prefmo::browserkey, column);
}

std::vector<std::int64_t> BrowserClass::GetValues(std::int64_t column)
{
    tempCount.clear();
    const Ref<platform::Dictionary> present = platform::At(lister->BrowserDict, column);
    const Ref<platform::Dictionary> counts = platform::At(lister->Browsercounts, column);
    const std::int64_t key = columnKey(column);
    std::vector<std::int64_t> values;
    std::vector<std::int64_t> found;
    QStringList texts;
    for (const platform::Variant& k : present->Keys()) {
        const std::int64_t index = k.IntegerValue();
        values.push_back(index);
        // A value without an entry in the counts is kept with count 0.
        found.push_back(counts->Lookup(index, std::int64_t(0)).IntegerValue());
        texts.append(dcst::get(int(key), index));
    }
    // One order for all three arrays: by text, ascending; the value without
    // text sorts first.
    std::vector<std::size_t> order(values.size());
    // The permutation is sorted instead of the arrays, so values and counts stay paired. Texts
    // "Rock", "", "Jazz" give the order 1, 2, 0. Equal texts keep the dictionary's order, and the
    // comparison is case-sensitive, so "Z" comes before "a".
    std::iota(order.begin(), order.end(), std::size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return texts[qsizetype(a)] < texts[qsizetype(b)]; });
    std::vector<std::int64_t> result;
    result.reserve(order.size());
    tempCount.reserve(order.size());
    for (const std::size_t i : order) {
        result.push_back(values[i]);
        tempCount.push_back(found[i]);
    }
    return result;
}

void BrowserClass::LoadItems(std::int64_t column, bool reload, std::int64_t loadmode)
{
    const std::vector<std::int64_t> values = GetValues(column);
    const Ref<BrowserListbox> list = platform::At(List, column);
    // Under a search, a chosen value may be absent merely because the search hides it, so the
    // choices are kept for when the search ends. Load also gives 1 when nothing was chosen;
    // clearing then changes nothing and row 0 is marked.
    if (list->Load(values, reload, loadmode, tempCount) == 1 && lister->Current->SearchStringvalue.isEmpty()) {
        // None of the chosen values is listed any more: the column falls
        // back to row 0, the row for all values.
        lister->Current->browsel[std::size_t(column)].clear();
        list->firstselected(0);
        list->Lastselected(0);
    }
    if (loadmode == 2)
        ScrollToVisible(column);
    else
        list->Draw(-1);
}

bool BrowserClass::GetSelected(std::int64_t column, std::int64_t value)
{
    const auto& chosen = platform::At(lister->Current->browsel, column);
    // The value for row 0 is never stored as a choice; it is derived from the map being empty.
    if (value == -2)
        return chosen.isEmpty();
    return chosen.value(value, false);
}

void BrowserClass::SetSelected(std::int64_t column, std::int64_t value, bool selected)
{
    auto& chosen = platform::At(lister->Current->browsel, column);
    if (value == -2) {
        // Deselecting row 0 has no effect: the column stops letting everything through only when a
        // value is chosen.
        if (selected)
            chosen.clear();
        return;
    }
    // Values are removed, not set to false, because an empty map is what means "all". After
    // choosing 7 and 9 and then dropping both, the map is empty and row 0 is selected again.
    if (selected)
        chosen.insert(value, true);
    else
        chosen.remove(value);
}

void BrowserClass::UpdateSelected(std::int64_t column) { lister->LoadBrowser(column); }

void BrowserClass::Event_MenuSelectionev(const Ref<DMenu>& menu)
{
    if (!menu)
        return;
    if (menu->name == QLatin1String("browser key reset")) {
        const std::int64_t column = menu->extra.IntegerValue();
        const QString title = menu->selectedtext();
        if (weblist.Get())
            prefmo::browserKeyWeb(column, columns_t::asIndex(title));
        else if (fileBrowserKeys())
            platform::At(Globals::ctab->BrowserKeyfb, column) = title;
        else
            platform::At(Globals::ctab->BrowserKey, column) = title;
        // The old choices are indexes into the former key's pool and would point at unrelated
        // values in the new one, so they go before the reload.
        platform::At(lister->Current->browsel, column) = {};
        lister->Load(-1);
    } else if (menu->name == QLatin1String("browser n filt")) {
        // The item's text is the number itself, "1" to "10". The threshold is one setting read by
        // every column's Load, not one per column or view.
        prefmo::browsernfilt = std::int64_t(menu->text().toDouble());
        mawra::tlist->Load(-1);
    }
}

void BrowserClass::prepareToClose()
{
    // An entry may be null, since column lists are created in the main browser only. Once Parent
    // is cleared, a list can no longer ask for choices or report them, so it must not be loaded or
    // clicked afterwards.
    for (const Ref<BrowserListbox>& list : List) {
        if (!list)
            continue;
        list->preparetoClose();
        list->Parent = nullptr;
    }
    if (lister)
        lister->preparetoClose();
    weblist = nullptr;
}
