// The interface's part of the start-up chain and of quitting
// (app/lifecycle/interfacesteps.h): the windows, the main window and the
// skin. The main window is looked up when a step runs.
#include "ui/main/assembly/applicationhooks.h"

#include "app/appobject.h"
#include "app/lifecycle/interfacesteps.h"
#include "base/globals/globalobjects.h"
#include "base/globals/skincolors.h"
#include "base/settings/prefmo.h"
#include "ui/kit/skinmanager/colormods.h"
#include "model/bridge/audiosetupwin.h"
#include "ui/kit/dialogs/audiosetupdialog.h"
#include "ui/kit/dialogs/edittextwin.h"
#include "ui/dialogs/lagwin.h"
#include "ui/dialogs/winfilesetupwin.h"
#include "ui/kit/dialogs/launchbk.h"
#include "ui/kit/dialogs/quitwin.h"
#include "ui/kit/dialogs/updatewin.h"
#include "app/system/threadsuiclass.h"
#include "input/keys/timedhooks.h"
#include "ui/kit/skinmanager/devplacements.h"
#include "ui/kit/skinmanager/initprefs.h"
#include "ui/main/window/mainreskin.h"
#include "ui/kit/skinmanager/skinchange.h"
#include "ui/kit/skinmanager/skinlookup.h"
#include "ui/kit/uiclasses.h"
#include "ui/kit/widgets/checks/radiosc.h"
#include "ui/kit/widgets/scexcept.h"
#include "input/keys/carbapp.h"
#include "ui/kit/windows/timertimer.h"
#include "ui/kit/windows/windowm.h"
#include "ui/library/filebrowser/filebrowserhistorylist.h"
#include "ui/library/filebrowsermodule.h"
#include "ui/library/filebrowserwin.h"
#include "ui/library/folders/faddwin.h"
#include "ui/library/panels/playlistviews.h"
#include "ui/lists/songlistsc.h"
#include "ui/main/maw.h"
#include "ui/registry/mawra.h"
#include "ui/sampler/samplerclass.h"

#include <algorithm>

using platform::Ref;

namespace {

// Fills the start-up slots without running any of them. The lambdas capture nothing and reach
// their objects through globals and instance() calls, so this may run before those objects exist.
void installStartupSteps(lifecycle::InterfaceSteps& steps)
{
    steps.makeinterfacequeues = [] {
        Globals::mousewheeltimedp = platform::New<mousewheeltimed>();
        Globals::threadsuip = platform::New<threadsuiclass>();
    };
    steps.makeuiclasses = [] { Globals::uiclassesp = platform::New<UIclasses>(); };
    steps.readplacements = [] { imageModul::readDevPlacements(); };
    // The background colour is copied after initPrefs(0), so it takes whatever that call leaves in
    // entry 3 of the list colours. The quit step saveskin calls the same function with 1.
    steps.readskinsettings = [] {
        imageModul::initPrefs(0);
        Colormods::getbackcolor = MoreGlobals::ListColors[3];
    };
    steps.makemodifierkeys = [] { Globals::carb = platform::New<carbapp>(); };
    steps.showbackdrop = [] { LaunchBk::instance()->ShowAtStart(); };
    steps.asklicence = [](std::function<void()> agreed) { lagwin::ConstructForStartup(std::move(agreed)); };
    steps.closelicence = [] {
        if (lagwin::exists())
            lagwin::instance()->Closer();
    };
    steps.loadskin = [] { imageModul::UpdateSkinAtStartup(); };
    // Answers with the value of iTunesRadio. The answer is also false when the window does not
    // exist, so the caller cannot tell that case from the radio being off.
    steps.closesourcechoice = [] {
        if (!winfilesetupwin::exists())
            return false;
        const Ref<winfilesetupwin> window = winfilesetupwin::instance();
        // Read before CloseWindow, because the radio is reached through the window being closed.
        const bool fromITunes = window->iTunesRadio->Value();
        window->CloseWindow();
        return fromITunes;
    };
    steps.showimportbrowser = [] {
        const Ref<FileBrowserWin> browser = FileBrowserWin::instance();
        browser->Construct(true);
        browser->ShowModeless();
    };
    steps.closeimportbrowser = [] { FileBrowserWin::Closewin(); };
    steps.showimportprogress = [] {
        const Ref<faddwin> progress = faddwin::instance();
        progress->ConstructMe();
        progress->Show();
    };
    steps.clearskincache = [](std::int64_t mode) { imageModul::giffClear(mode); };
    // A plain flag, not a count: after two calls with true, one call with false already releases
    // the skin.
    steps.holdskin = [](bool held) { imageModul::lockedm1 = held ? 1 : 0; };
    steps.buildmainwindow = [] {
        // The first use of the main window makes it, with its named controls.
        maw::Instance()->Construct();
        // The panels that own these lists make them when they exist; until
        // then the lists are made here, constructed, with no host.
        const auto made = [](Ref<songListsc> list) {
            list->Construct();
            return list;
        };
        // A list already in its slot is kept as it is, and only an empty slot is filled. All three
        // slots must be filled before the loop below, which dereferences each of them.
        if (!mawra::sublist) {
            mawra::sublist = made(platform::New<sublistsc>());
            mawra::sublist->ThisIsSublist = true;
        }
        if (!mawra::requestsbox)
            mawra::requestsbox = made(platform::New<requestsboxsc>());
        if (!mawra::drawerlist)
            mawra::drawerlist = made(platform::New<drawerlistsc>());
        // Loads lists made just now and lists found in place alike. The braced list needs one
        // element type, so the three slots must share one reference type; a slot of another type
        // would not compile.
        for (const auto& [list, view] :
             {std::pair{&mawra::sublist, PlaylistViews::MasterPlaylistView},
              std::pair{&mawra::requestsbox, PlaylistViews::RequestsPlaylistView},
              std::pair{&mawra::drawerlist, Globals::DrawerListTempView}})
            (*list)->LoadPlaylist(view, -1);
    };
    steps.askaudiosetup = [] {
        AudioSetupWin::Construct(false);
        // Only the dialog depends on this flag; the AudioSetupWin::Construct call above runs in
        // both cases.
        if (!lifecycle::answerStartupWindows)
            AudioSetupDialog::ShowForSetup();
    };
    // Dereferences Globals::mainWindow directly, as the ready, show, draw and start steps below
    // do, so the main window must exist before they run.
    steps.scanartwork = [] { Globals::mainWindow->ScanArtwork(true, false); };
    steps.readymainwindow = [] { Globals::mainWindow->Ready(); };
    steps.updatemainwindow = [] {
        // Filled by makeuiclasses. Without it only the skin's part of the update runs.
        if (Globals::uiclassesp)
            Globals::uiclassesp->update_maw();
        imageModul::Updatemaw();
    };
    steps.showmainwindow = [] {
        const Ref<maw> main = Globals::mainWindow;
        main->DoneLoading();
        main->Show();
    };
    steps.drawmainwindow = [] {
        Globals::mainWindow->ShowGrophics();
        if (app().isFirstStart)
            Globals::mainWindow->MakeRoomForTheLibrary();
    };
    steps.startmainwindow = [](bool closebackdrop) {
        if (closebackdrop && LaunchBk::exists())
            LaunchBk::instance()->close();
        const Ref<maw> main = Globals::mainWindow;
        // Set before the process thread starts and before the timers are switched to repeat, so
        // that thread finds it already true.
        main->isdone = true;
        main->Startprocessthread();
        main->resumetimer()->SetMode(platform::TimerMode::Multiple);
        main->mainTimer()->SetMode(platform::TimerMode::Multiple);
    };
    steps.openhistory = [] {
        // The list is in its global before open() runs, so code reached from open() can already
        // find it there.
        FileBrowserModule::historyp = platform::New<filebrowserhistorylist>();
        FileBrowserModule::historyp->open();
    };
    steps.makenoteswindow = [] {
        App& zembrio = app();
        zembrio.notesp = platform::New<edittextwin>();
        // Assigned before Construct, which therefore already finds the window's content in place.
        zembrio.notesp->cont = zembrio.notescontp;
        zembrio.notesp->Construct();
    };
}

void installServiceSteps(lifecycle::InterfaceSteps& steps)
{
    steps.showupdatenotice = [] {
        const Ref<updatewin> notice = updatewin::instance();
        notice->Construct();
        notice->ShowModeless();
    };
    steps.wreflist = [] { scexcept::wref_list(); };
    steps.shownoteswindow = [] {
        // Needs makenoteswindow to have run first, since notesp is used directly. If the object
        // has no platform window yet, only the pguipos call is skipped and Show still runs.
        const Ref<edittextwin>& notes = app().notesp;
        if (windowm* window = notes->window())
            window->pguipos();
        notes->Show();
    };
}

// The steps that touch the main window or a sampler test for it first, so they pass over whatever
// start-up did not get as far as making.
void installQuitSteps(lifecycle::InterfaceSteps& steps)
{
    steps.askquit = [] {
        const Ref<QuitWin> question = QuitWin::instance();
        // A repeated request while the question is visible only shows it again; it is built afresh
        // only when it is not visible.
        if (!question->IsVisible())
            question->Construct();
        question->ShowModeless();
    };
    steps.quitting = [] { windowm::quittingv = true; };
    steps.prepareclose = [] {
        if (const Ref<maw> main = Globals::mainWindow)
            main->PrepareToClosef();
    };
    // Calls PrepareToClose, a different method from the PrepareToClosef of the step above, and
    // does so before the platform window is closed. A main window object without a platform window
    // is prepared and nothing more.
    steps.closemainwindow = [] {
        if (const Ref<maw> main = Globals::mainWindow) {
            main->PrepareToClose();
            if (main->window)
                main->window->close();
        }
    };
    steps.closesamplers = [] {
        // Goes through the whole table rather than the configured count, so a sampler in a slot
        // beyond that count is destructed too.
        for (const Ref<SamplerClass>& sampler : sampmo::Main) {
            if (sampler)
                sampler->Destruct();
        }
    };
    steps.saveskin = [] { imageModul::initPrefs(1); };
    steps.savesamplers = [] {
        // The bound is the smaller of the setting and 10: a setting of 3 writes banks 0 to 2, a
        // setting of 12 writes banks 0 to 9, and zero writes none.
        for (std::int64_t bank = 0; bank < std::min<std::int64_t>(prefmo::numSamplers, 10); ++bank) {
            // The 40 matches the one given to Read in maw::ConstructStage1, which brings the
            // samplers back, so the two have to change together.
            if (const Ref<SamplerClass>& sampler = sampmo::Main[std::size_t(bank)])
                sampler->Write(nullptr, 40, 0);
        }
    };
}

} // namespace

// Has to run before the program calls any of these steps. The three groups assign different slots,
// and installFailureSteps assigns others again, so the order of the installers does not matter.
void installLifecycleSteps()
{
    lifecycle::InterfaceSteps& steps = lifecycle::interfacesteps();
    installStartupSteps(steps);
    installServiceSteps(steps);
    installQuitSteps(steps);
}
