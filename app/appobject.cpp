/*
 * Takes the settings through the start-up in stages and passes on quit requests. AfterActivate
 * makes the settings object and the dictionaries, so it must run before AfterRestore reads into
 * them; ReadSettingsRest follows later with the remaining sections. The stages share
 * Globals::Prefs and the factory defaults set that prefmo::defprefreader puts in and out of
 * effect.
 */
#include "app/appobject.h"

#include "app/lifecycle/appinterfaceobjects.h"
#include "base/globals/globalobjects.h"
#include "base/globals/globalsettings.h"
#include "base/settings/prefmo.h"
#include "base/settings/prefs.h"
#include "model/effects/effgrid.h"
#include "model/lists/playlistkinds.h"
#include "model/lists/sourceplaylists.h"
#include "model/songs/dcst.h"
#include "model/songs/notes.h"
#include "pictures/artwork/artworkindex.h"
#include "pictures/artworkmodule.h"
#include "model/library/lookupstart.h"

#include <QCoreApplication>
#include <QTimer>

#include <utility>

using platform::Dictionary;
using platform::New;

App::App() : notescontp(New<notesCont>()), terminalsp(appInterfaceObjects().newTerminals()) {}

void App::AfterActivate()
{
    using namespace Globals;
    // The ten samplers, each with its engine sampler and slots.
    appInterfaceObjects().makeSamplers();
    Prefs = New<pprefs>();
    GetDoubleClickTime();
    lookupstart::MakeLookupDictionaries();
    for (platform::Ref<Dictionary>* dict : {&ArtworkModule::iTunesArtworkFileDict(), &ArtworkModule::AlbumArtworkDict()})
        *dict = New<Dictionary>();
    lookupstart::MakeGroupPlaylists();
    // The source list's top-folder manager.
    appInterfaceObjects().makeSourcesManager();
    // The developer command catalogue from "Terminal.txt" beside the bundle.
    appInterfaceObjects().readTerminals(terminalsp);
}

void App::AfterRestore()
{
    // With CleanStart set, Read is not called at all, and the start then counts as a first start
    // just as after a failed read.
    const bool read = !CleanStart && Globals::Prefs->Read();
    if (!read)
        isFirstStart = true;
    if (isFirstStart) {
        prefmo::defprefreader(true, QString());
        if (prefmo::prefFiletemp)
            Globals::Prefs->Read();
    }
}

void App::ReadSettingsRest()
{
    Globals::Prefs->ReadContinue();
    // The user's replacement table is read by now: put it in force.
    appInterfaceObjects().applyWordReplacements();
    effm::Init(1);
    // Must come after ReadContinue, which on a first start still reads from the defaults set.
    prefmo::defprefreader(false, QString());
    if (!Globals::DefaultTabsCreated)
        CreateDefaultTabs();
    CreateDefaultFadesIfNeeded();
}

App& app()
{
    // Built on the first call, so appInterfaceObjects() must be able to make the terminals by
    // then.
    static App application;
    return application;
}

void App::RequestQuit()
{
    if (quitRequest)
        quitRequest();
    else
        QCoreApplication::quit();
}

void App::RequestQuitSoon()
{
    // A zero timer fires from the event loop, after the current handler has returned.
    QTimer::singleShot(0, [] { app().RequestQuit(); });
}
