// The main window's named actions that windows hand it to run at once.
#include "ui/main/maw.h"

#include "app/library/import/itunes/disableituneslibrary.h"
#include "ui/kit/actioncontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/library/folders/checkfornewfileswin.h"
#include "ui/library/itunessave.h"
#include "ui/main/window/mainthreadtimer.h"

void maw::ActionBuffer(const ActionContainer& action)
{
    if (action.Action == QLatin1String("prefssave")) {
        if (interf)
            interf->RefreshAll();
        UpdUI(true, 0, 0);
    } else if (action.Action == QLatin1String("refreshlibrary")) {
        RefreshLibrary();
    } else if (action.Action == QLatin1String("disableituneslibrary")) {
        Globals::DisableiTunesLibrary();
    } else if (action.Action == QLatin1String("saveautolist")) {
        if (action.Value[0].BooleanValue())
            SaveAutolist(action.Value[2].StringValue());
    } else if (action.Action.compare(QLatin1String("export list"), Qt::CaseInsensitive) == 0) {
        // The export asks where to save once the export window has closed.
        if (MainThreadTimer1)
            MainThreadTimer1->addAction(QStringLiteral("export playlists..."));
    } else if (action.Action == QLatin1String("saveplaylisttoitunes")) {
        // The name window carries no list of its own: the list is the one
        // the request was made for.
        if (action.Value[0].BooleanValue())
            Globals::SavePlaylistToItunesContinue(action.Value[2].StringValue(), Globals::lastItunesSave.list.Get());
    } else if (CheckForNewFilesWin::ChooserAction(action.Action)) {
        // The folder chooser of the watched folders window answered.
    }
}
