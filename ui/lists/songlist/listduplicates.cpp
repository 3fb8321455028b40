#include "ui/lists/songlist/listduplicates.h"

#include "base/globals/globalobjects.h"
#include "app/library/playlistfiles.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "platform/checked.h"
#include "platform/clock.h"
#include "platform/exceptions.h"
#include "platform/format.h"
#include "platform/text.h"
#include "platform/thread.h"
#include "platform/usercancel.h"
#include "ui/kit/dialogs/waitwin.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/library/filebrowsermodule.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"
#include "ui/lists/songlistsc.h"
#include "ui/lists/sourcelistbox.h"

#include <QSet>

#include <algorithm>
#include <vector>

using platform::Ref;

namespace {

// Progress shows after this many ticks of walking, and at most this often.
constexpr std::int64_t progressTicks = 120;

// One gathered entry, its song and the texts the kinds compare: the song's
// file name and its size in bytes as a decimal text.
struct Gathered {
    Ref<plit> entry;
    const Song* song = nullptr;
    QString name;
    QString size;
};

bool matches(std::int64_t kind, const Gathered& a, const Gathered& b)
{
    switch (kind) {
    case 0:
        return platform::TextEquals(a.name, b.name);
    case 1:
        return platform::TextEquals(a.name, b.name) && platform::TextEquals(a.size, b.size);
    case 2:
        return platform::TextEquals(a.size, b.size);
    default:
        return true;
    }
}

// Kind 0 orders by name, kinds 1 and 2 by size text, so that matching
// entries stand next to each other; the full list keeps its order.
void sortForKind(std::vector<Gathered>& items, std::int64_t kind)
{
    if (kind != 0 && kind != 1 && kind != 2)
        return;
    std::stable_sort(items.begin(), items.end(), [kind](const Gathered& a, const Gathered& b) {
        return kind == 0 ? platform::CompareText(a.name, b.name) < 0 : platform::CompareText(a.size, b.size) < 0;
    });
}

Gathered gathered(const Ref<plit>& entry)
{
    const Song& song = platform::need(platform::need(entry, "entry").oso, "song of an entry");
    return {entry, &song, song.filename, QString::number(song.filesizei)};
}

std::vector<Gathered> gatherEntries(const plitli& shown, bool allLibraries)
{
    std::vector<Gathered> items;
    if (allLibraries) {
        for (const Ref<plitLibrary>& library : tabmodule::libraries()) {
            const Ref<plitli>& all = platform::need(library, "library").library;
            const std::int64_t last = platform::need(all, "library playlist").Ubound();
            for (std::int64_t i = 0; i <= last; ++i) {
                items.push_back(gathered(platform::At(all->itemvalue, i)));
                platform::YieldToNextThread();
            }
        }
    } else {
        // Other threads run at each yield: the walk covers the entries
        // there were at its start, as long as they are there.
        const qsizetype count = shown.itemvalue.size();
        for (qsizetype i = 0; i < count && i < shown.itemvalue.size(); ++i) {
            items.push_back(gathered(shown.itemvalue[i]));
            platform::YieldToNextThread();
        }
    }
    return items;
}

// Opens the wait window, or writes how far the walk has come into it.
void showProgress(std::int64_t b, std::int64_t last)
{
    const Ref<waitWin> wait = waitWin::instance();
    if (FileBrowserModule::waitwinopen) {
        wait->labelit->Text(platform::Format(last > 0 ? double(b) / double(last) : 0.0, QStringLiteral("#%")));
        if (wait->Main)
            wait->Main->RefreshAll();
    } else {
        wait->Construct(QStringLiteral("Processing..."), 1);
        wait->ShowModeless();
    }
}

} // namespace

namespace prefmo {

void listDuplicates(const Ref<songListsc>& list, std::int64_t kind)
{
    const Ref<plitlivie>& view = platform::need(list, "song list").Current;
    const Ref<plitli> shown = platform::need(view, "view of the song list").playlist;
    const bool allLibraries = Globals::Prefs->Int(QStringLiteral("dupl all libs"), 0) == 1;
    if (shown == duplTempList && !allLibraries)
        return;
    const plitli& shownList = platform::need(shown, "playlist of the view");
    QSet<const Song*> seen;
    plitli& result = platform::need(duplTempList, "the duplicates list");
    result.Clear();
    const bool listUnmatched = Globals::Prefs->Int(QStringLiteral("dupl not"), 0) == 1;

    std::vector<Gathered> items = gatherEntries(shownList, allLibraries);
    sortForKind(items, kind);

    // From the end of the sorted order towards its start, each entry is
    // compared with the run of matching entries before it. A song listed
    // once is in `seen` and not looked at again. Songs are told apart as
    // objects, not by library id: the songs of a file-browser listing all
    // carry id 0 (that of the first library song too).
    const std::int64_t last = std::int64_t(items.size()) - 1;
    std::int64_t shownAt = platform::Ticks();
    std::vector<bool> matched(items.size(), false);
    for (std::int64_t b = last; b >= 0; --b) {
        if (platform::Ticks() - shownAt > progressTicks) {
            showProgress(b, last);
            shownAt = platform::Ticks();
        }
        const Gathered& item = items[std::size_t(b)];
        if (seen.contains(item.song))
            continue;
        bool found = false;
        for (std::int64_t n = b - 1; n >= 0; --n) {
            const Gathered& other = items[std::size_t(n)];
            if (!matches(kind, item, other))
                break;
            if (listUnmatched) {
                matched[std::size_t(b)] = true;
                matched[std::size_t(n)] = true;
            } else {
                if (!found) {
                    seen.insert(item.song);
                    result.itemvalue.append(platform::New<plit>(item.entry->oso));
                    found = true;
                }
                if (!seen.contains(other.song)) {
                    seen.insert(other.song);
                    result.itemvalue.append(platform::New<plit>(other.entry->oso));
                }
            }
            platform::YieldToNextThread();
        }
        // Listing the unmatched: an entry that matched no neighbour, above
        // or below it in the sorted order, goes in.
        if (listUnmatched && !matched[std::size_t(b)])
            result.itemvalue.append(platform::New<plit>(item.entry->oso));
        if (platform::UserCancelled())
            break;
        platform::YieldToNextThread();
    }

    if (FileBrowserModule::waitwinopen)
        waitWin::instance()->Closer(0);
    if (mawra::playlistmenuc)
        mawra::playlistmenuc->LoadList(-1, false);
    list->LoadPlaylist(duplTempListView, -1);
}

} // namespace prefmo
