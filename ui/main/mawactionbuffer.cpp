// The main window's named actions that windows hand it to run at once.
#include "ui/main/maw.h"

#include "app/appobject.h"
#include "app/globals/globalsettings.h"
#include "app/library/import/itunesbaselibrary.h"
#include "ui/kit/actioncontainer.h"
#include "ui/kit/host/pgui.h"

void maw::ActionBuffer(const ActionContainer& action)
{
    if (action.Action == QLatin1String("prefssave")) {
        if (interf)
            interf->RefreshAll();
        UpdUI(true, 0, 0);
    } else if (action.Action == QLatin1String("refreshlibrary")) {
        if (Globals::useituneslibrary && app().iTunesSync)
            app().iTunesSync->ParseLibraryFile(true, true, false);
    } else if (action.Action == QLatin1String("saveautolist")) {
        if (action.Value[0].BooleanValue())
            SaveAutolist(action.Value[2].StringValue());
    }
    // "disableituneslibrary": the library holds no iTunes content apart from
    // what the reader brings, and the reader reads only while the switch is
    // on, so there is nothing further to take out yet.
}
