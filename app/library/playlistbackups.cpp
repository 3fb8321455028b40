/*
 * Runs the automatic backups on a schedule and empties their folder on request. Each timer pass
 * compares the pointer with its place at the previous pass and the clock with the last recorded
 * second, both kept in playlistBackupsMakeTimerval. A cycle checks the launch flag and the setting
 * itself, so the timer may already run before either is ready.
 */
#include "app/library/playlistbackups.h"

#include "app/appobject.h"
#include "base/settings/folders/settingsfolders.h"
#include "base/settings/prefs.h"
#include "composition/complayer.h"
#include "model/lists/playlistsaveopts.h"
#include "model/transitions/playbackoptions.h"
#include "platform/clock.h"
#include "platform/folderitem.h"
#include "platform/gui/cursor.h"

#include <cmath>

using platform::FolderItem;
using platform::Ref;

namespace backups {

void playlistBackupsMakeTimer(std::int64_t)
{
    std::array<std::int64_t, 3>& state = playlistBackupsMakeTimerval;
    const QPoint pointer = platform::cursor::Position();
    const bool atRest = pointer.x() == state[0] && pointer.y() == state[1];
    const double now = double(platform::Ticks()) / 60;
    // Both limits are strict and count from the whole second recorded.
    const double since = now - double(state[2]);
    // With second 100 recorded, a resting pointer starts a cycle just after 160, a moving one only
    // after 280.
    if (atRest && since > 60) {
        playlistBackupsMake();
        // Recorded even when the cycle returned early, so the next attempt waits out a full limit
        // again.
        state[2] = std::int64_t(std::floor(now));
    } else if (!atRest && since > 180) {
        state[2] = std::int64_t(std::floor(now));
        playlistBackupsMake();
    }
    state[0] = pointer.x();
    state[1] = pointer.y();
}

void playlistBackupsMake()
{
    // Nothing before the check at launch has run (the settings may not even
    // be read yet).
    if (!playlistBackupsCheckok || !Globals::Prefs
        || Globals::Prefs->Int(QStringLiteral("autosave playlists"), 1) == 0)
        return;
    if (const Ref<playlistSaveOpts>& document = playbackOptions::saveOpts)
        document->backup();
    app().WriteMasterPlaylist();
    // The documents of Editor A, B and C, in this order.
    for (std::int64_t editor = 0; editor <= 2; ++editor)
        if (compLayer* const composition = compositionPanels().shownDocument(editor))
            composition->backup();
}

void playlistBackupsDelete()
{
    const Ref<FolderItem> settings = prefmo::GetSettingsFolder(0);
    const Ref<FolderItem> folder = settings ? settings->Child(QStringLiteral("backups")) : nullptr;
    if (!folder || !folder->IsFolder())
        return;
    // Items count from 1; going downwards keeps the indexes still to be visited valid while files
    // disappear.
    for (int index = folder->Count(); index >= 1; --index) {
        const Ref<FolderItem> item = folder->Item(index);
        if (item && !item->IsFolder())
            item->Delete();
    }
}

} // namespace backups
