/*
 * Copies, merges and resets the state of a playlist view, and gives range-checked access to the
 * dictionaries of a dictmult. Duplicate and UpdateWith pass every dictionary through copyOf, so
 * two views do not share a selection. The browser selection in browsel becomes the baseline in
 * lastbsel through loaded.
 */
#include "ui/lists/plitlivie.h"

#include "app/common/dictcopy.h"
#include "model/lists/plitli.h"
#include "pictures/zembrioartworkitem.h"
#include "platform/checked.h"
#include "platform/dictionary.h"

using platform::Dictionary;
using platform::Ref;

bool dictmult::hasKey(qsizetype i, std::uint32_t key) const { return platform::At(dict, i).contains(key); }

// An absent key reads as 0, so hasKey is needed to tell it from a stored 0.
qsizetype dictmult::value(qsizetype i, std::uint32_t key) const { return platform::At(dict, i).value(key); }

void dictmult::value(qsizetype i, std::uint32_t key, qsizetype v) { platform::At(dict, i).insert(key, v); }

namespace {

// A new dictionary with the same keys and values, or nothing for nothing.
Ref<Dictionary> copyOf(const Ref<Dictionary>& dict) { return dict ? Globals::DuplicateDict(dict, 0) : nullptr; }

} // namespace

QString plitlivie::nam() const { return playlist ? playlist->Name() : QString(); }

Ref<plitlivie> plitlivie::Duplicate() const
{
    auto copy = platform::New<plitlivie>(playlist);
    if (Albumfilterval)
        copy->Albumfilterval = Albumfilterval->Duplicate();
    for (std::size_t i = 0; i < 3; ++i) {
        copy->BrowserScrollposition[i] = BrowserScrollposition[i];
        copy->lastbsel[i] = copyOf(lastbsel[i]);
        copy->browsel[i] = copyOf(browsel[i]);
    }
    copy->HScrollposition = HScrollposition;
    copy->scrollposition(scrollposition());
    copy->SearchString(SearchStringvalue);
    // Comes after SearchString, which forgets the selected entries when the text is not empty; set
    // earlier, the copied selection would be lost.
    copy->Selected = copyOf(Selected);
    copy->SortedColumn = SortedColumn;
    copy->SortDescending = SortDescending;
    return copy;
}

void plitlivie::UpdateWith(const Ref<plitlivie>& other)
{
    const plitlivie& from = *other;
    // Unlike the dictionaries below, the filter is replaced even by nothing.
    Albumfilterval = from.Albumfilterval ? from.Albumfilterval->Duplicate() : nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        BrowserScrollposition[i] = from.BrowserScrollposition[i];
        if (from.browsel[i])
            browsel[i] = copyOf(from.browsel[i]);
    }
    scrollposition(from.scrollposition());
    HScrollposition = from.HScrollposition;
    if (from.Selected)
        Selected = copyOf(from.Selected);
    SearchString(from.SearchStringvalue);
    SortedColumn = from.SortedColumn;
    SortDescending = from.SortDescending;
}

// Leaves playlist and lastbsel alone, so the baseline of the last load can still be compared with
// the emptied browser columns.
void plitlivie::Reset()
{
    Albumfilterval = nullptr;
    for (std::size_t i = 0; i < 3; ++i) {
        BrowserScrollposition[i] = 0;
        browsel[i] = platform::New<Dictionary>();
    }
    HScrollposition = 0;
    scrollposition(0);
    Selected = platform::New<Dictionary>();
    SearchString(QString());
    SortedColumn = 0;
    SortDescending = false;
}

void plitlivie::loaded()
{
    for (std::size_t i = 0; i < 3; ++i) {
        // A column without a dictionary keeps its older baseline.
        if (browsel[i])
            lastbsel[i] = copyOf(browsel[i]);
    }
}
