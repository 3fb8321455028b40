// Operations on the selected entries: the selected entries themselves, the
// remembered selection and the whole-selection operations (sorts of the
// selection, the rearrange tool).
#include "ui/lists/songlistsc.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/undostateclass.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "ui/kit/menus/popupsc.h"
#include "ui/kit/widgets/popupscra.h"
#include "model/library/playlistsorting.h"
#include "model/library/searches.h"
#include "ui/kit/lists/plistertsyd.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/rearrange/secondrearrange.h"
#include "ui/lists/rearrange/secondrearrangesc.h"
#include "ui/lists/views/specialplaylists.h"
#include "ui/registry/mawra.h"
#include "ui/registry/panelhost.h"

#include <algorithm>
#include <cmath>
#include <numeric>

using platform::Ref;

songListsc::Entries songListsc::Selectedplits()
{
    Entries entries;
    if (!Current)
        return entries;
    for (std::int64_t row = 0; row < std::int64_t(VisibleItem.size()); ++row)
        if (Current->Selected.contains(VisibleItem[std::size_t(row)]))
            if (const Ref<::plit> entry = plit(row))
                entries.push_back(entry);
    return entries;
}

std::vector<std::int64_t> songListsc::RowsBelowLock()
{
    std::vector<std::int64_t> rows;
    if (!Current)
        return rows;
    const bool everyRow = Selcount() < 2;
    const std::int64_t count = std::min<std::int64_t>(ListCount(), std::int64_t(VisibleItem.size()));
    for (std::int64_t row = std::max<std::int64_t>(LockedRow(), 0); row < count; ++row)
        if (everyRow || Selected(row))
            rows.push_back(row);
    return rows;
}

namespace {

// The operation codes of modifySelection, and the second argument with
// which the rearrange tool's result is applied.
enum : std::int64_t {
    sortByTitle = 0,
    sortByTrack = 1,
    sortByArtist = 2,
    sortByDuration = 3,
    rearrangeByNumbers = 992,
    applyRearranged = 642,
};
// The action the rearrange tool reports Done with (the list's handler of
// numbered actions turns it into the apply call).
constexpr std::int64_t rearrangeDone = 991;

// What one call works on: the entries of the qualifying rows in row order,
// their rows and keys, and the first qualifying row.
struct Collected {
    songListsc::Entries entries;
    std::vector<std::int64_t> rows;
    std::vector<QString> texts;
    std::vector<std::int64_t> numbers;
    std::int64_t anchor = -1;
};

// The rearrange tool's label of an entry: its title, and " / " and its
// artist when it has one.
QString rearrangeLabel(const plit& entry)
{
    const QString artist = entry.Artist();
    return artist.isEmpty() ? entry.Title(0) : entry.Title(0) + QStringLiteral(" / ") + artist;
}

} // namespace

void songListsc::modifySelection(std::int64_t operation, std::int64_t value)
{
    UndoStateStore(true, 0);

    Collected c;
    for (const std::int64_t row : RowsBelowLock()) {
        if (c.anchor == -1)
            c.anchor = row;
        if (const Ref<::plit> entry = plit(row)) {
            c.entries.push_back(entry);
            c.rows.push_back(row);
            switch (operation) {
            case sortByTitle:
                c.texts.push_back(Globals::StripTheAtBeginning(entry->Title(0)));
                break;
            case sortByArtist:
                c.texts.push_back(Globals::StripTheAtBeginning(entry->Artist()));
                break;
            case sortByTrack:
                c.numbers.push_back(entry->Track());
                break;
            case sortByDuration:
                // Whole milliseconds: durations that differ below that
                // are equal keys.
                c.numbers.push_back(std::int64_t(std::trunc(entry->Time(0) * 1000)));
                break;
            case rearrangeByNumbers:
                c.texts.push_back(rearrangeLabel(*entry));
                break;
            default:
                break;
            }
        }
        platform::YieldToNextThread();
    }
    if (c.entries.empty())
        return;

    if (operation >= sortByTitle && operation <= sortByDuration) {
        std::vector<std::size_t> order(c.entries.size());
        std::iota(order.begin(), order.end(), std::size_t(0));
        const bool text = operation == sortByTitle || operation == sortByArtist;
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return text ? platform::CompareText(c.texts[a], c.texts[b]) < 0 : c.numbers[a] < c.numbers[b];
        });
        Entries sorted;
        for (const std::size_t i : order)
            sorted.push_back(c.entries[i]);
        // Each primitive stores the state before its own change, so the
        // insertion's would be the list without the collected rows: the
        // state before the sort goes back beneath the sorted one, and undo
        // brings the old order back rather than losing the entries.
        const Ref<UndoStateClass> before = UndoStateLast();
        bRemoveRows(c.rows, true, false);
        bInsertRows(c.anchor, sorted, false, false, false, false);
        if (before && UndoStateLast() != before && UndoState.size() >= 2)
            UndoState[UndoState.size() - 2] = before;
        return;
    }
    if (operation != rearrangeByNumbers)
        return;

    if (value != applyRearranged) {
        // A new tool replaces the one opened before; the old pair lets go of
        // each other.
        if (secondrearrangep)
            secondrearrangep->view = nullptr;
        if (secondrearrangeviewp)
            secondrearrangeviewp->secondrearrangep = nullptr;
        secondrearrangep = nullptr;
        secondrearrangeviewp = nullptr;
        const auto model = platform::New<secondrearrange>();
        const auto window = platform::New<secondrearrangesc>();
        secondrearrangep = model;
        secondrearrangeviewp = window;
        window->Construct(true, Module2::IsEditablePlaylist(Current->playlist));
        model->view = window;
        window->Setclass(model);
        model->Clear();
        for (std::size_t i = 0; i < c.entries.size(); ++i)
            model->addItem(c.texts[i], c.entries[i]);
        window->returnto = Ref<sc>(owner.Get());
        window->returnto_idnum = rearrangeDone;
        window->ShowasWindow();
        return;
    }

    // The typed numbers name positions in the entries collected now; a
    // number that names none (below 1 or past the count) is passed over.
    if (!secondrearrangep)
        return;
    Entries arranged;
    const auto count = std::int64_t(c.entries.size());
    for (const std::int64_t n : secondrearrangep->numlist)
        if (n >= 1 && n <= count)
            arranged.push_back(c.entries[std::size_t(n - 1)]);
    if (arranged.empty())
        return;
    const Ref<secondrearrangesc> window = secondrearrangeviewp;
    const QString destination = window && window->destinationpop_enabled ? window->destinationpop->Text()
                                                                          : QStringLiteral("Source Replace");
    if (destination == QLatin1String("Source Replace")) {
        bInsertRows(c.anchor, arranged, false, false, false, true);
    } else if (destination == QLatin1String("Main Playlist") ||
               destination == QLatin1String("Main Playlist Replace")) {
        const Ref<songListsc> main = mawra::sublist;
        main->bInsertRows(main->ListCount(), arranged, false, false, false,
                          destination == QLatin1String("Main Playlist Replace"));
    } else if (destination == QLatin1String("New Playlist")) {
        const Ref<plitli> playlist = Module2::NewEditPlaylist();
        playlist->Name(Globals::PlaylistNoDuplicateName(QStringLiteral("Rearrange By Numbers Playlist")));
        playlist->AddItems(QList<Ref<::plit>>(arranged.begin(), arranged.end()), false, false);
        panelhost::Host().FileNewPlaylist(playlist);
    }
}
