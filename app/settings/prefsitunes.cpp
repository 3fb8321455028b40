// The iTunes settings: three keys of "ppreffs", and "itn plst", the iTunes
// playlists as the program last knew them, so that the source list can show
// them at start-up before the iTunes library file is read again. Its layout,
// little-endian after the settings file header:
//
//   int32 N; N times: counted string name, boolean folder, counted strings
//   persistent ID and parent persistent ID, int32 n, n int32 track numbers
//
// Track numbers keep their low 32 bits.
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/records/bmstream.h"
#include "base/settings/preffilest.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "base/settings/prefsteps.h"
#include "base/settings/sectionfiles.h"
#include "base/system/systemqueries.h"
#include "model/lists/itunesplaylistclass.h"
#include "platform/thread.h"

namespace {

const QString playlistsFile = QStringLiteral("itn plst");

// The least bytes of a playlist record: two empty strings and a boolean
// before the persistent IDs, two empty strings, and the track count.
constexpr std::int64_t leastRecordBytes = 2 + 1 + 2 + 2 + 4;

} // namespace

void pprefs::GetiTunes() { Globals::SendBPMToiTunes = st->GetBoolean(QStringLiteral("sendbpmtoitunes")); }

void pprefs::PutItunes()
{
    if (Globals::itunesxml)
        st->PutString(libpaths::AbsolutePathd(Globals::itunesxml), QStringLiteral("itunesxmlabsolutepath"));
    st->PutBoolean(Globals::useituneslibrary, QStringLiteral("useituneslibrary"));
    st->PutBoolean(Globals::SendBPMToiTunes, QStringLiteral("sendbpmtoitunes"));
}

// A count beyond what the file can hold ends the reading at the end of the
// file, keeping the playlists read until then.
void pprefs::rTun()
{
    if (prefmo::prefFiletemp || !Globals::useituneslibrary)
        return;
    const platform::Ref<pprefFileSt> file = writers::prefFileOpen(QString(), playlistsFile, 1, 0);
    if (!file)
        return;
    bmStream& stream = *file->stbm();
    const std::int64_t count = stream.readint32();
    for (std::int64_t i = 0; i < count && bytesRemaining(stream) >= leastRecordBytes; ++i) {
        auto playlist = platform::New<iTunesPlaylistClass>();
        playlist->Name(stream.ReadString());
        playlist->IsFolder = stream.ReadBoolean();
        playlist->PersistentID = stream.ReadString();
        playlist->ParentPersistentID = stream.ReadString();
        const std::int64_t tracks = stream.readint32();
        for (std::int64_t t = 0; t < tracks && bytesRemaining(stream) >= 4; ++t) {
            playlist->ItunesId.append(stream.readint32());
            platform::YieldToNextThread();
        }
        Globals::iTunesPlaylist.append(playlist);
        platform::YieldToNextThread();
    }
    file->Close();
}

void pprefs::wiTun()
{
    if (!Globals::useituneslibrary)
        return;
    const platform::Ref<pprefFileSt> file = writers::prefFileOpen(QString(), playlistsFile, 0, 0);
    if (!file) {
        sectionfiles::noteFailure(playlistsFile);
        return;
    }
    bmStream& stream = *file->stbm();
    stream.writeint32(Globals::iTunesPlaylist.size());
    for (const platform::Ref<iTunesPlaylistClass>& playlist : Globals::iTunesPlaylist) {
        stream.WriteString(playlist->Name());
        stream.WriteBoolean(playlist->IsFolder);
        stream.WriteString(playlist->PersistentID);
        stream.WriteString(playlist->ParentPersistentID);
        stream.writeint32(playlist->ItunesId.size());
        for (const std::int64_t track : playlist->ItunesId) {
            stream.writeint32(track);
            platform::YieldToNextThread();
        }
        platform::YieldToNextThread();
    }
    if (!file->Close())
        sectionfiles::noteFailure(playlistsFile);
}
