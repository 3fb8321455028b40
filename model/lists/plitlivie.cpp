/*
 * Copies, merges and resets the state of a playlist view and gives access to the search memo.
 * Duplicate, UpdateWith and Reset set the search through SearchString, which parses the text and
 * may change scroll position and selection, so the order of the assignments around it matters.
 */
#include "model/lists/plitlivie.h"

#include "model/lists/plitli.h"
#include "model/library/zembrioartworkitem.h"
#include "platform/checked.h"
#include "platform/exceptions.h"

#include <string>

using platform::Ref;

bool dictmult::hasKey(qsizetype i, std::uint32_t key) const { return platform::At(dict, i).contains(key); }

qsizetype dictmult::value(qsizetype i, std::uint32_t key) const
{
    const auto& map = platform::At(dict, i);
    const auto found = map.constFind(key);
    // A missing key raises instead of yielding 0, which a caller could not tell from a stored 0.
    if (found == map.cend())
        throw platform::KeyNotFoundException("The search memo holds no key " + std::to_string(key));
    return found.value();
}

void dictmult::value(qsizetype i, std::uint32_t key, qsizetype v) { platform::At(dict, i).insert(key, v); }

Ref<plitlivie> plitlivie::Duplicate() const
{
    auto copy = platform::New<plitlivie>(playlist);
    if (Albumfilterval)
        copy->Albumfilterval = Albumfilterval->Duplicate();
    for (std::size_t i = 0; i < 3; ++i) {
        copy->BrowserScrollposition[i] = BrowserScrollposition[i];
        // With the baseline copied along, the copy sees the same browser changes since the last
        // load as this view does.
        copy->lastbsel[i] = lastbsel[i];
        copy->browsel[i] = browsel[i];
    }
    copy->HScrollposition = HScrollposition;
    copy->scrollposition(scrollposition());
    copy->SearchString(SearchStringvalue);
    // Set after the search, because a non-empty search text forgets the selected entries and the
    // copy would lose them.
    copy->Selected = Selected;
    copy->SortedColumn = SortedColumn;
    copy->SortDescending = SortDescending;
    return copy;
}

void plitlivie::UpdateWith(const Ref<plitlivie>& other)
{
    const plitlivie& from = *other;
    Albumfilterval = from.Albumfilterval ? from.Albumfilterval->Duplicate() : nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        BrowserScrollposition[i] = from.BrowserScrollposition[i];
        // lastbsel is not taken over, so a selection adopted here still counts as a change against
        // this view's own last load.
        if (!from.browsel[i].isEmpty())
            browsel[i] = from.browsel[i];
    }
    scrollposition(from.scrollposition());
    HScrollposition = from.HScrollposition;
    if (!from.Selected.isEmpty())
        Selected = from.Selected;
    SearchString(from.SearchStringvalue);
    SortedColumn = from.SortedColumn;
    SortDescending = from.SortDescending;
}

void plitlivie::Reset()
{
    Albumfilterval = nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        BrowserScrollposition[i] = 0;
        browsel[i].clear();
    }
    HScrollposition = 0;
    scrollposition(0);
    Selected.clear();
    // Going through the setter keeps the parsed words in step with the text.
    SearchString(QString());
    SortedColumn = 0;
    SortDescending = false;
}

// Every column, an emptied one too: were an empty column left out, its old
// baseline would differ from it at every later load.
void plitlivie::loaded() { lastbsel = browsel; }
