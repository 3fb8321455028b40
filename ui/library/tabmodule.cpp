/*
 * Keeps the list of libraries and answers lookups in the current one or across them all. Calls
 * about one library go through currentLibrary, which checks curlib each time, while the trackdicts
 * functions walk libraries() in list order and ignore curlib. Several accessors return references
 * into the stored objects, so a caller must not hold one across a change to the list it came from.
 */
#include "ui/library/tabmodule.h"
#include "ui/library/maintabs.h"

#include "model/lists/playlistkinds.h"
#include "model/lists/plitli.h"
#include "model/songs/song.h"
#include "ui/library/topfolders.h"
#include "platform/dictionary.h"
#include "platform/checked.h"

#include <algorithm>

using platform::Ref;

plitLibrary::plitLibrary()
    : library(Module2::NewLibraryPlaylist()), trackdict(platform::New<platform::Dictionary>(platform::Dictionary::KeyCompare::ExactTexts)),
      searches(Module2::NewEditPlaylist()), topfolders(tabmodule::topfolders_init())
{
    searches->Name(QStringLiteral("Searches"));
}

namespace tabmodule {

qsizetype curlib = 0;

QList<Ref<plitLibrary>>& libraries()
{
    // Built at the first call, so the initial library exists as soon as the list is asked for.
    static QList<Ref<plitLibrary>> all{platform::New<plitLibrary>()};
    return all;
}

const Ref<plitLibrary>& currentLibrary()
{
    QList<Ref<plitLibrary>>& all = libraries();
    // curlib can be assigned freely, so it is checked at each use; with one library only 0 passes.
    if (curlib < 0 || curlib >= all.size())
        platform::throwMissingObject();
    const Ref<plitLibrary>& current = all[curlib];
    if (!current)
        platform::throwMissingObject();
    return current;
}

const Ref<plitli>& libraryPlaylist() { return currentLibrary()->library; }

const Ref<platform::Dictionary>& trackdict() { return currentLibrary()->trackdict; }

const Ref<plitli>& playlist(std::int64_t index) { return platform::At(currentLibrary()->playlist, index); }

std::int64_t uboundPlaylist() { return currentLibrary()->playlist.size() - 1; }

Ref<plitli> getparentPlitli(const Ref<plitli>& playlist)
{
    if (playlist->ParentFolderID == 0)
        return nullptr;
    for (const Ref<plitli>& candidate : currentLibrary()->playlist) {
        if (candidate && candidate->UniqueID == playlist->ParentFolderID)
            return candidate;
    }
    return nullptr;
}

bool trackdicts_haskey(const QString& key)
{
    for (const Ref<plitLibrary>& library : libraries()) {
        if (library->trackdict->HasKey(key))
            return true;
    }
    return false;
}

Ref<Song> trackdicts_value(const QString& key)
{
    for (const Ref<plitLibrary>& library : libraries()) {
        // When two libraries hold the same key, the earlier one in the list supplies the song.
        if (library->trackdict->HasKey(key))
            return library->trackdict->Value(key).ObjectValue<Song>();
    }
    return nullptr;
}

void tabwinApply(std::int64_t index)
{
    // With 3 tabs, index 7 selects tab 2; without tabs the limit would be -1, so nothing is
    // selected.
    if (!Globals::MainTabs.isEmpty())
        Globals::SetCurrentTab(std::min<std::int64_t>(index, Globals::MainTabs.size() - 1));
}

} // namespace tabmodule
