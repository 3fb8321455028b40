// What the start-up chain, a failure and quitting ask of the interface: the
// windows they show and close, the main window they build, show, repair and
// close, and the skin's and the interface's own files. The interface installs the steps at the
// program's start (installApplicationHooks, ui/main/assembly/, and the
// tools' own, installToolSteps); a step not installed does nothing, and one
// that asks answers "no".
#pragma once

#include "platform/ref.h"

#include <array>
#include <cstdint>
#include <functional>
#include <utility>

class plit;

namespace lifecycle {

struct InterfaceSteps {
    // ---- Start-up (app/lifecycle/startup*.cpp) -------------------------
    // The open event's interface objects: the timed mouse wheel and the
    // worker threads' queue of interface work; the interface classes; the
    // device placements; the skin's settings file and the list background
    // colour it gives the colour window; the modifier keys' state.
    std::function<void()> makeinterfacequeues;
    std::function<void()> makeuiclasses;
    std::function<void()> readplacements;
    std::function<void()> readskinsettings;
    std::function<void()> makemodifierkeys;
    // The launch backdrop, shown while the data loads.
    std::function<void()> showbackdrop;
    // The licence window in its question mode, which calls agreed from its
    // Agree; closelicence closes it.
    std::function<void(std::function<void()> agreed)> asklicence;
    std::function<void()> closelicence;
    // The skin's pictures and colours, read once the sound system started.
    std::function<void()> loadskin;
    // Closes the first run's source choice window when it is open: whether
    // it chose the iTunes library.
    std::function<bool()> closesourcechoice;
    // The file browser of the first run's import: shown (its Done or Cancel
    // goes on with the chain), closed; then the import's progress window.
    std::function<void()> showimportbrowser;
    std::function<void()> closeimportbrowser;
    std::function<void()> showimportprogress;
    // The skin's picture cache: mode 1 before the main window is built, 0
    // once the start is through.
    std::function<void(std::int64_t mode)> clearskincache;
    // While held, skinned controls draw nothing.
    std::function<void(bool held)> holdskin;
    // Makes the main window with its named controls and the song lists of
    // the main playlist, the requests and the drawer, with their playlists.
    std::function<void()> buildmainwindow;
    // The audio set-up window of a first start, shown without waiting; its
    // Done goes on with App::AfterAudioSetupWin(true).
    std::function<void()> askaudiosetup;
    // Scans the songs' artwork again (the artworks file needs a rewrite).
    std::function<void()> scanartwork;
    // The main window made ready, before the start is declared launched.
    std::function<void()> readymainwindow;
    // The panels and the skin brought up to date with the settings.
    std::function<void()> updatemainwindow;
    // The overlay rotation's next overlay.
    std::function<void()> nextoverlay;
    // The main window done loading and shown, then drawn.
    std::function<void()> showmainwindow;
    std::function<void()> drawmainwindow;
    // The backdrop closed (a first start showed none), the main window's
    // threads and timers started.
    std::function<void(bool closebackdrop)> startmainwindow;
    // The file browsers' history list and the notes window.
    std::function<void()> openhistory;
    std::function<void()> makenoteswindow;

    // ---- Services (app/lifecycle/appupdatecheck.cpp, timedevent.cpp,
    // appservices.cpp) ---------------------------------------------------
    // The notice that a newer version is offered.
    std::function<void()> showupdatenotice;
    // The deferred "wref_list" event's pass over the controls.
    std::function<void()> wreflist;
    // The notes window, placed and shown.
    std::function<void()> shownoteswindow;

    // ---- A failure once started (app/lifecycle/unhandledexception.cpp) -
    // Repairs what a failure typically leaves half done in the interface
    // (on the main thread); puts the control that failed last aside;
    // redraws the main window's canvas.
    std::function<void()> repairinterface;
    std::function<void()> quarantinecontrol;
    std::function<void()> redrawmainwindow;

    // ---- Quitting (app/lifecycle/quitting.cpp) -------------------------
    // Brings the quit question to the front, building it when not shown.
    std::function<void()> askquit;
    // The close request goes ahead: windows close without asking.
    std::function<void()> quitting;
    // The main window's closing: its first stage before the settings are
    // written, its last after the sound systems shut down.
    std::function<void()> prepareclose;
    std::function<void()> closemainwindow;
    // The samplers release what they hold.
    std::function<void()> closesamplers;
    // Saving: the skin's settings first, the developer log and the
    // samplers' banks last.
    std::function<void()> saveskin;
    std::function<void()> closedeveloperlog;
    std::function<void()> savesamplers;
    // ---- Rest and wake (app/system/sleeptest.cpp) ----------------------
    // Whether the file browser's wait dialog is open; whether any of the
    // first ten samplers plays; whether the player of any of the decks C to
    // G plays (every one is asked).
    std::function<bool()> waitwindowopen;
    std::function<bool()> samplersplaying;
    std::function<bool()> deckviewsplaying;
    // The main window back in use, or at rest: its timer's period and its
    // worker threads; nothing without a main window.
    std::function<void(bool active)> restmainwindow;
    // ---- Restarting the sound systems (app/lifecycle/soundsystemrestart.cpp)
    // The main window's decks A and B cleared without asking.
    std::function<void()> cleardecks;
    // The sampler editor's prelisten player reset; the main window's list
    // and sub-list prelistens cleared.
    std::function<void()> resetsamplerprelisten;
    std::function<void()> clearprelistens;
    // The sampler editor's source stops recording the microphone.
    std::function<void()> stopsamplerrecording;
    // The players of the decks C to G and of the transition sample
    // prelistens reset; after the restart, their settings read again.
    std::function<void()> resetdeckviews;
    std::function<void()> updatedeckviews;
    // The main window loads the entries (nothing: none) on decks A and B
    // again, as the user would.
    std::function<void(const std::array<platform::Ref<plit>, 2>& entries)> reloaddecks;
};

InterfaceSteps& interfacesteps();

// Tests that start the program without a hand at the start-up's windows set
// this: the licence question is then answered "Agree" and the first start's
// audio set-up "Done" (with the devices the engine chose) from the event
// loop, as soon as the step that opened them has returned. The program
// leaves it off and waits for the user.
inline bool answerStartupWindows = false;

// Runs the step when one is installed.
template <class Step, class... Args>
void run(const Step& step, Args&&... args)
{
    if (step)
        step(std::forward<Args>(args)...);
}
// The answer of the question step; false when none is installed.
template <class Step>
bool ask(const Step& step)
{
    return step && step();
}

} // namespace lifecycle
