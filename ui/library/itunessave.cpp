/*
 * Saves a song list either as an iTunes playlist or as copied files. Mode 0 asks for a playlist
 * name, and SavePlaylistToItunesContinue does the scripting once it is given one; modes 1 and 2
 * pick a folder and start a copier. Each accepted request replaces lastItunesSave and raises
 * itunesSaveRequests.
 */
#include "ui/library/itunessave.h"

#include "ui/kit/dialogs/namedialogs.h"
#include "model/files/filelookup.h"
#include "base/files/paths.h"
#include "app/library/import/itunesscripts/scripts.h"
#include "model/lists/plitli.h"
#include "platform/thread.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/copier/filecopierwin.h"
#include "ui/lists/songlistsc.h"
#include "model/lists/plitlivie.h"

namespace {

const QString untitled = QStringLiteral("Untitled Playlist");

} // namespace

void Globals::SavePlaylistToItunes(const QString& name, const platform::Ref<songListsc>& list, std::int64_t mode)
{
    if (!list || mode < 0 || mode > 2)
        return;
    if (mode == 0) {
        if (list->ListCount() == 0)
            return;
        const QString proposed = name.isEmpty() ? untitled : name;
        // The whole record is replaced, so the copier and scripts of an earlier save do not linger
        // in it.
        lastItunesSave = {proposed, list, mode, nullptr, {}};
        ++itunesSaveRequests;
        Globals::AskForName(QStringLiteral("saveplaylisttoitunes"), nullptr, proposed, nullptr);
        return;
    }
    lastItunesSave = {name, list, mode, nullptr, {}};
    ++itunesSaveRequests;
    // Taken before the folder dialog, so a change of the current playlist while it is up does not
    // alter what is copied.
    const platform::Ref<plitli> playlist = list->Current ? list->Current->playlist : nullptr;
    const platform::Ref<platform::FolderItem> folder =
        FileBrowserModule::UIselectFolder(nullptr, QString(), 1, QString(), 0, nullptr);
    if (!folder)
        return;
    auto copier = platform::New<filecopierwin>();
    copier->mode = mode;
    copier->dest = folder;
    lastItunesSave.copier = copier;
    // The copier is already recorded by now, but without a playlist it is never started.
    if (!playlist)
        return;
    copier->pli = playlist;
    copier->Construct();
    copier->Show();
    copier->Start();
}

void Globals::SavePlaylistToItunesContinue(const QString& name, const platform::Ref<songListsc>& list)
{
    const QString playlistName = name.isEmpty() ? untitled : name;
    lastItunesSave.sent.clear();
    // The playlist is created before any track is added, as the add scripts find it by name.
    const platform::Ref<iTunesScript> create = Scripts::GetCreateNamedPlaylistScript(playlistName);
    create->execute();
    lastItunesSave.sent.append(create);
    if (!list)
        return;
    for (std::int64_t row = 0; row < list->ListCount(); ++row) {
        const platform::Ref<iTunesScript> add = Scripts::GetAddToNamedPlaylistScript(playlistName);
        const platform::Ref<plit> entry = list->plit(row);
        // A row without an entry or a file that resolves is skipped: 10 rows with 2 unresolved
        // leave 9 scripts in sent, one create and 8 adds.
        if (const platform::Ref<platform::FolderItem> file =
                entry ? FileLookupModule::ResolvePath(entry, QString(), false, 0) : nullptr) {
            add->SetScriptPropertyValue(add->scriptproperty(0), Globals::POSIXPath(file));
            add->execute();
            lastItunesSave.sent.append(add);
        }
        platform::YieldToNextThread();
    }
}
