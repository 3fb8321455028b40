// Changing the catalogue of libraries: which one is current, new libraries,
// the iTunes library, removing and sorting libraries.
#include "base/globals/globalobjects.h"
#include "base/settings/prefs.h"
#include "model/lists/plit.h"
#include "model/lists/plitli.h"
#include "model/lists/songlistsview.h"
#include "platform/checked.h"
#include "platform/text.h"
#include "model/library/tabmodule.h"

#include <QList>

#include <algorithm>
#include <numeric>

using platform::New;
using platform::Ref;

namespace tabmodule {

namespace {

std::int64_t lastLibrary() { return libraries().size() - 1; }

// Taking the minimum first makes an empty catalogue, whose last index is -1, still give 0. With
// three libraries 7 becomes 2 and -4 becomes 0.
std::int64_t clamped(std::int64_t index) { return std::max<std::int64_t>(0, std::min(index, lastLibrary())); }

bool multipleLibraries() { return Globals::Prefs->Int(QStringLiteral("multiple libs"), 0) == 1; }

// The sources panel shows the catalogue and the current library's playlists
// anew.
void refreshSources()
{
    songListsView().librariesChanged();
}

} // namespace

// Sets the index alone; unlike curlibn it does not tell the sources panel.
void curliba(std::int64_t index) { curlib = std::min(index, lastLibrary()); }

void curlibn(std::int64_t index)
{
    curlib = clamped(index);
    // The index is already set here; only the panel's work is skipped while it does not show
    // libraries.
    if (!songListsView().showsLibraries())
        return;
    refreshSources();
    songListsView().chooseFirstSourceRow();
}

void curlibn2(std::int64_t index, const Ref<plitli>& playlist)
{
    curlib = clamped(index);
    // The rows are rebuilt for the new library before the playlist's row is chosen among them.
    refreshSources();
    songListsView().chooseSourceRow(playlist);
}

void addLibrary()
{
    auto added = New<plitLibrary>();
    QList<Ref<plitLibrary>>& all = libraries();
    QString name;
    // Takes the lowest free number from 2 up: with "Library 2" and "Library 4" present the new one
    // is "Library 3".
    for (std::int64_t n = 2;; ++n) {
        name = QStringLiteral("Library ") + QString::number(n);
        const bool taken = std::any_of(all.cbegin(), all.cend(), [&](const Ref<plitLibrary>& library) {
            return platform::TextEquals(library->library->Name(), name);
        });
        if (!taken)
            break;
    }
    added->library->Name(name);
    all.append(added);
    // Made current before sorting, because sortLibs follows the current library to its new place.
    curlib = all.size() - 1;
    sortLibs();
    refreshSources();
}

Ref<plitLibrary> itunesLibrary()
{
    QList<Ref<plitLibrary>>& all = libraries();
    // Without multiple libraries the first library doubles as the iTunes library, and none is
    // created.
    if (!multipleLibraries())
        return platform::At(all, 0);
    for (const Ref<plitLibrary>& library : all) {
        if (library->tmode == 1)
            return library;
    }
    auto itunes = New<plitLibrary>();
    itunes->library->Name(QStringLiteral("iTunes"));
    itunes->tmode = 1;
    itunes->topfolders_setItunesIndicateNotUsable();
    all.append(itunes);
    // Sorting may move the new library away from the end, so it is returned by reference and not
    // looked up by position.
    sortLibs();
    return itunes;
}

Ref<plitLibrary> libtemper() { return New<plitLibrary>(); }

void clearItunesFromOtherLibs()
{
    for (const Ref<plitLibrary>& library : libraries()) {
        if (library->tmode != 0)
            continue;
        QList<Ref<plit>>& entries = library->library->itemvalue;
        // Walks backwards so that a removal does not shift the entries still to be visited.
        for (qsizetype i = entries.size() - 1; i >= 0; --i) {
            if (entries[i]->iTunesID() != 0)
                entries.removeAt(i);
        }
    }
}

std::int64_t playlistLibIndex(const Ref<plitli>& playlist)
{
    const QList<Ref<plitLibrary>>& all = libraries();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i]->library == playlist)
            return i;
    }
    // A playlist that is no library's own also gives 0, the same answer as for the first library.
    return 0;
}

// Matches by identity, not by name; when no library owns the playlist the current index stays as
// it is.
void selectSongLib(const Ref<plitli>& playlist)
{
    const QList<Ref<plitLibrary>>& all = libraries();
    for (qsizetype i = 0; i < all.size(); ++i) {
        if (all[i]->library == playlist) {
            curlibn(i);
            return;
        }
    }
}

void removeLibrary()
{
    QList<Ref<plitLibrary>>& all = libraries();
    // The last remaining library is kept, so the catalogue does not become empty here.
    if (all.size() <= 1)
        return;
    const std::int64_t removed = curlib;
    platform::At(all, removed);
    all.removeAt(qsizetype(removed));
    // The library that moved into the gap becomes current, or the new last one: of three
    // libraries, removing index 0 keeps 0 and removing index 2 selects 1.
    curlibn(std::min(lastLibrary(), removed));
    refreshSources();
}

void sortLibs()
{
    // Remembered as an object, since the index would point at another library once the order
    // changes.
    const Ref<plitli> current = libraryPlaylist();
    QList<Ref<plitLibrary>>& all = libraries();
    QList<QString> names;
    for (const Ref<plitLibrary>& library : all)
        names.append(library->library->Name());
    // Positions are sorted instead of libraries, with each name read once: "b", "a", "c" gives the
    // order 1, 0, 2. The sort is stable, so names that compare equal keep their order.
    QList<qsizetype> order(all.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](qsizetype a, qsizetype b) { return platform::CompareText(names[a], names[b]) < 0; });
    QList<Ref<plitLibrary>> sorted;
    for (const qsizetype i : order)
        sorted.append(all[i]);
    all = sorted;
    // Finds the remembered playlist in the new order and sets the index to it through curlibn,
    // which also refreshes a panel that shows libraries.
    selectSongLib(current);
}

} // namespace tabmodule
