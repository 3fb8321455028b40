// Where a tab's library boxes stand, the height of its devices area, the
// column sets of its lists, and its small per-tab stores.
#include "base/values/tabclass.h"

#include "base/common/dictvalues.h"
#include "model/lists/plitli.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "base/values/columnstore.h"
#include "model/lists/views/hdcontentmod.h"
#include "model/lists/plitlivie.h"

#include <algorithm>
#include <utility>

using platform::Ref;

// Each flag counts as 0 or 1, so the result runs from 0 to 3. Validate takes it as the number of
// positions in use and leaves the tab alone at 0.
std::int64_t TabClass::NumBoxes() const
{
    return std::int64_t(showSources()) + std::int64_t(showlibraryval) + std::int64_t(Showplaylistval);
}

// Walks from the position down to 0 and returns the first kind whose box is shown: 0 sources, 1
// library, 2 playlist. With placements 1, 0, 2 and only the library shown, position 2 passes over
// the playlist and the sources and gives 1. The loop ends at -1, so start from -1 or a valid
// position.
std::int64_t TabClass::uPlacementWidth(std::int64_t position) const
{
    for (std::int64_t p = position; p != -1; --p) {
        const std::int64_t kind = platform::At(PlacementIndexval, p);
        const bool shown = kind == 0 ? ShowSourcesVal : kind == 1 ? showlibraryval : kind == 2 ? Showplaylistval : false;
        // A kind outside 0 to 2 ends the search with 0; lower positions are not tried.
        if (kind < 0 || kind > 2)
            return 0;
        if (shown)
            return kind;
    }
    return 0;
}

// Adds up the fixed heights of the shown panels, with 100 for a name not in the table. "Mixer" and
// "Effects" give 150 + 60 = 210; "Decks AB Alternative Top" alone gives 29, which the minimum
// raises to 60. The empty list returns 0 before that minimum applies.
std::int64_t TabClass::DevicesHeight() const
{
    if (Shown.isEmpty())
        return 0;
    static const std::pair<const char*, std::int64_t> heights[] = {
        {"Decks AB", 144},         {"Decks AB Alternative Top", 29}, {"Decks AB Alternative Bottom", 36},
        {"Mixer", 150},            {"Main Adjust", 58},              {"Waveforms", 48},
        {"Spectrum", 46},          {"Effects", 60},                  {"Samples", 78},
        {"Transition Editor", 126}, {"Current Song", 46},            {"Artwork Browser", 768},
        {"Playback Ctrl", 32}};
    std::int64_t sum = 0;
    for (const QString& name : Shown) {
        const auto found = std::find_if(std::cbegin(heights), std::cend(heights), [&](const auto& known) {
            return platform::TextEquals(name, QString::fromLatin1(known.first));
        });
        sum += found == std::cend(heights) ? 100 : found->second;
    }
    return std::max<std::int64_t>(sum, 60);
}

// Here -1 means the drawer columns, whereas in pasteColumns it means all the stores. The chosen
// store must exist, as Duplicate is called on it without a test; an unknown kind gives null.
Ref<ColumnStore> TabClass::CopyColumns(std::int64_t kind) const
{
    switch (kind) {
    case 0: return listcolsv[0]->Duplicate();
    case 3: return listcolsv[1]->Duplicate();
    case 4: return listcolsv[2]->Duplicate();
    case 2:
    case -1: return DrawerListColumns->Duplicate();
    case 1: return SubListColumns->Duplicate();
    default: return nullptr;
    }
}

namespace {

// The list kinds of listcolsv entries 0, 1 and 2.
constexpr std::int64_t listKinds[] = {0, 3, 4};

bool selected(std::int64_t kind, std::int64_t asked) { return asked == kind || asked == -1; }

} // namespace

// With -1 all five stores are replaced, each by its own duplicate, so no two of them share one
// store. Kind 3 replaces listcolsv[1] alone.
void TabClass::pasteColumns(const Ref<ColumnStore>& columns, std::int64_t kind)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (selected(listKinds[i], kind))
            listcolsv[i] = columns->Duplicate();
    }
    if (selected(2, kind))
        DrawerListColumns = columns->Duplicate();
    if (selected(1, kind))
        SubListColumns = columns->Duplicate();
}

void TabClass::pasteColumns(const Ref<TabClass>& tab, std::int64_t kind)
{
    for (std::size_t i = 0; i < 3; ++i) {
        if (!selected(listKinds[i], kind))
            continue;
        // Cleared first, so that a list store the other tab lacks ends up null here instead of
        // keeping the old columns. The drawer and sub-list stores below have no such test and must
        // exist in the other tab.
        listcolsv[i] = nullptr;
        if (const Ref<ColumnStore>& source = tab->listcolsv[i])
            listcolsv[i] = source->Duplicate();
    }
    if (selected(2, kind))
        DrawerListColumns = tab->DrawerListColumns->Duplicate();
    if (selected(1, kind))
        SubListColumns = tab->SubListColumns->Duplicate();
}

// Hands out the tab's own store, not a duplicate, so changes made through it reach the tab. The
// browser test comes before the session log, so a list that meets both gets entry 2.
Ref<ColumnStore> TabClass::tlistColumns(const Ref<plitlivie>& view) const
{
    if (!view)
        return listcolsv[0];
    if (hdcontentmod::browserKeysfbList(view->playlist))
        return listcolsv[2];
    if (view->playlist->SessionLog > 0)
        return listcolsv[1];
    return listcolsv[0];
}

namespace {

// The key a pop-up's choice at a level is kept under: its choices at the
// levels above.
std::int64_t popupKey(const TabClass& tab, std::int64_t group, std::int64_t level)
{
    // Calls PopupIndexOLD for the levels above, which calls back here until level 0 ends it with a
    // fixed key. At level 2, choices 3 and 7 above give the key 307.
    switch (level) {
    case 0: return -1;
    case 1: return tab.PopupIndexOLD(group, 0);
    case 2: return tab.PopupIndexOLD(group, 0) * 100 + tab.PopupIndexOLD(group, 1);
    default: return 0;
    }
}

} // namespace

std::int64_t TabClass::PopupIndexOLD(std::int64_t group, std::int64_t level) const
{
    const Ref<platform::Dictionary>& memory = platform::At(popupMemDict, group);
    return Globals::ValueB(memory, popupKey(*this, group, level), std::int64_t(0)).IntegerValue();
}

// The key comes from the choices stored above this level, so set the upper levels first. After 3
// is stored at level 0, a level 1 choice is filed under 3; stored the other way round, it would
// land under the earlier level 0 choice.
void TabClass::PopupIndexOLD(std::int64_t group, std::int64_t level, std::int64_t value)
{
    const Ref<platform::Dictionary>& memory = platform::At(popupMemDict, group);
    memory->SetValue(popupKey(*this, group, level), value);
}

Ref<platform::Dictionary> TabClass::tempDict(std::int64_t index)
{
    // A reference to the slot itself, so the dictionary made on first use stays in the tab and
    // later calls with this index return the same one.
    Ref<platform::Dictionary>& place = platform::At(tempDict_, index);
    if (!place)
        place = platform::New<platform::Dictionary>();
    return place;
}
