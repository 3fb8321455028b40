#include "app/library/changedsaves.h"

#include "app/appobject.h"
#include "app/library/import/fileimportthread.h"
#include "base/settings/prefs.h"
#include "platform/clock.h"

#include <QByteArray>
#include <QCryptographicHash>

namespace changedsaves {

namespace {

struct Looks {
    bool noted = false;
    std::int64_t last = 0;
    QByteArray database; // digests of the images at the last look
    QByteArray playlists;
};

Looks& looks()
{
    static Looks state;
    return state;
}

QByteArray digest(const QByteArray& image) { return QCryptographicHash::hash(image, QCryptographicHash::Sha1); }

} // namespace

void noteLoaded()
{
    Looks& state = looks();
    state.noted = true;
    state.last = platform::Ticks();
    state.database = digest(app().DatabaseImage());
    state.playlists = digest(app().PlaylistsImage());
}

void saveWhenChanged(std::int64_t now)
{
    App& application = app();
    if (!application.LaunchFinished || application.Quitting || (application.fit && !application.fit->done))
        return;
    Looks& state = looks();
    if (state.noted && now - state.last < lookTicks)
        return;
    state.last = now;
    const QByteArray database = digest(application.DatabaseImage());
    const QByteArray playlists = digest(application.PlaylistsImage());
    if (!state.noted) {
        state.noted = true;
        state.database = database;
        state.playlists = playlists;
        return;
    }
    if (database == state.database && playlists == state.playlists)
        return;
    if (playlists != state.playlists) {
        // A playlist file that cannot be written keeps its old version until
        // the next change has them all written again.
        application.WritePlaylists(0);
        state.playlists = playlists;
    }
    if (database != state.database && application.SaveDB(0))
        state.database = database;
    // The settings go with them, last, as at quit: without their file the
    // next start would be a first start and read the factory playlists.
    Globals::Prefs->Write();
}

} // namespace changedsaves
