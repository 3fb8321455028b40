/*
 * Saves a playlist view to a stream and rebuilds it, keeping the playlist itself only as a
 * reference that is looked up again among the loaded ones. WPlaylistView and RPlaylistView pass
 * through the same fields in the same order and widths, so a change to one needs its counterpart
 * in the other. Reading resolves the index or id as soon as it is met, but falls back to the name
 * only after the whole record has been consumed.
 */
#include "model/records/viewrecords.h"

#include "base/globals/globalobjects.h"
#include "base/records/records.h"
#include "model/lists/itunesplaylistclass.h"
#include "model/lists/plitli.h"
#include "model/library/tabmodule.h"
#include "model/lists/plitlivie.h"

#include <algorithm>

using platform::Ref;

namespace writers {

namespace {

constexpr std::int64_t viewVersion = 668;
// Stands where an id would, so a playlist whose UniqueID were -2 would be read back as a library's
// main list.
constexpr std::int64_t libraryMainList = -2;

std::int64_t libraryIndexOf(const Ref<plitli>& playlist)
{
    const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
    for (qsizetype i = 0; i < libraries.size(); ++i) {
        if (libraries[i]->library == playlist)
            return i;
    }
    // No match gives 0, the same answer as for the first library.
    return 0;
}

bool sameName(const Ref<plitli>& playlist, const QString& name)
{
    return playlist && playlist->Name().compare(name, Qt::CaseInsensitive) == 0;
}

Ref<plitli> byName(const QString& name)
{
    Ref<plitli> found;
    for (const Ref<plitLibrary>& library : tabmodule::libraries()) {
        // Within one library the first match counts; the outer loop has no break, which lets a
        // later library override it.
        const auto match = std::find_if(library->playlist.begin(), library->playlist.end(),
                                        [&name](const Ref<plitli>& p) { return sameName(p, name); });
        if (match != library->playlist.end())
            found = *match;
    }
    if (!found) {
        for (const Ref<iTunesPlaylistClass>& playlist : Globals::iTunesPlaylist) {
            if (sameName(playlist, name))
                return playlist;
        }
    }
    return found;
}

} // namespace

void WPlaylistView(const Ref<bmStream>& stream, const Ref<plitlivie>& view)
{
    const std::int64_t end = writeheader(stream, viewVersion);
    stream->WriteString(view->SearchStringvalue);
    stream->writeint32(view->Scrollpositionv);
    stream->writeint32(view->HScrollposition);
    stream->writeint16(std::int16_t(view->SortedColumn));
    stream->WriteBoolean(view->SortDescending);
    if (view->playlist->Library) {
        stream->writeint32(libraryMainList);
        stream->writeint32(libraryIndexOf(view->playlist));
    } else {
        stream->writeint32(view->playlist->UniqueID);
        stream->WriteString(view->nam());
    }
    for (std::size_t i = 0; i < 3; ++i) {
        // The count precedes the keys, so they are gathered first, and sorting frees their order
        // from that of the container. With 7 and 3 set to true and 5 to false, the record gets
        // count 2, the scroll position, then 3 and 7.
        QList<std::int64_t> keys;
        for (auto it = view->browsel[i].cbegin(); it != view->browsel[i].cend(); ++it) {
            if (it.value())
                keys.append(it.key());
        }
        std::sort(keys.begin(), keys.end());
        stream->writeint32(keys.size());
        stream->writeint32(view->BrowserScrollposition[i]);
        for (const std::int64_t key : keys)
            stream->writeint32(key);
    }
    writenewPos(stream, end);
}

Ref<plitlivie> RPlaylistView(const Ref<bmStream>& stream)
{
    if (checkHeader(stream, viewVersion, -1) == 0)
        return nullptr;
    auto view = platform::New<plitlivie>();
    const QString search = stream->ReadString();
    view->SearchStringvalue = search;
    view->scrollposition(stream->readint32());
    view->HScrollposition = stream->readint32();
    view->SortedColumn = stream->readint16();
    view->SortDescending = stream->ReadBoolean();

    const std::int64_t reference = stream->readint32();
    QString name;
    if (reference == libraryMainList) {
        // Read before the check for libraries, so that the stream moves on even when there are
        // none.
        const std::int64_t index = stream->readint32();
        const QList<Ref<plitLibrary>>& libraries = tabmodule::libraries();
        // The check also keeps clamp from an upper bound of -1, below its lower bound. With three
        // libraries, index 5 gives 2 and index -1 gives 0.
        if (!libraries.isEmpty())
            view->playlist = libraries[qsizetype(std::clamp<std::int64_t>(index, 0, libraries.size() - 1))]->library;
    } else {
        // curlib must name a loaded library before its playlists are asked for; uboundPlaylist is
        // the last index, hence the <= in the loop.
        const bool anyLibrary = tabmodule::curlib >= 0 && tabmodule::curlib < tabmodule::libraries().size();
        for (std::int64_t i = 0; anyLibrary && i <= tabmodule::uboundPlaylist(); ++i) {
            if (tabmodule::playlist(i)->UniqueID == reference) {
                view->playlist = tabmodule::playlist(i);
                break;
            }
        }
        // Read even after a match by id, because the browser data follows it.
        name = stream->ReadString();
    }
    for (std::size_t i = 0; i < 3; ++i) {
        const std::int64_t count = stream->readint32();
        view->BrowserScrollposition[i] = stream->readint32();
        view->browsel[i].clear();
        // A key takes four bytes, so a count of 1000 asks for 4000 before the loop starts. A count
        // of 0 or below leaves the selection empty.
        if (count > 0)
            requireBytes(*stream, count * 4);
        for (std::int64_t k = 0; k < count; ++k)
            view->browsel[i].insert(stream->readint32(), true);
    }
    view->SearchString(search);
    // A search shows its results from their top.
    if (!search.isEmpty()) {
        view->Scrollpositionv = 0;
        view->Selected.clear();
    }
    if (!view->playlist)
        view->playlist = byName(name);
    return view->playlist ? view : nullptr;
}

} // namespace writers
