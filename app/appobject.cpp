#include "app/appobject.h"

#include "app/globalobjects.h"
#include "app/prefmo.h"
#include "app/prefs.h"
#include "model/effgrid.h"
#include "model/notes.h"

using platform::Dictionary;
using platform::New;

App::App() : notescontp(New<notesCont>()) {}

void App::AfterActivate()
{
    using namespace Globals;
    Prefs = New<pprefs>();
    DoubleClickTime = 16;
    for (platform::Ref<Dictionary>* dict :
         {&FolderTrackDict, &MIDIDict, &itunestrackdict, &itunesiddict, &browserpositiondict, &BevelCacheDict,
          &SimulateKeyDict, &PlaylistTrackDict, &SongZembrioDataDict, &FolderItemToPlaylistDict,
          &Structures::CacheDict, &ColumnSortingDict[0], &ColumnSortingDict[1]})
        *dict = New<Dictionary>();
}

void App::AfterRestore()
{
    const bool read = !CleanStart && Globals::Prefs->Read();
    if (!read)
        isFirstStart = true;
    if (isFirstStart) {
        prefmo::defprefreader(true, QString());
        if (prefmo::prefFiletemp)
            Globals::Prefs->Read();
    }
}

void App::AfterRestoreDone()
{
    Globals::Prefs->ReadContinue();
    prefmo::defprefreader(false, QString());
    effm::Init(1);
}

void App::QuitApp() { Globals::Prefs->Write(); }

App& app()
{
    static App application;
    return application;
}
