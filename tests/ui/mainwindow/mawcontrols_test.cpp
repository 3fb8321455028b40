// The main window's named controls: made once with the window, in their
// order of creation, with their design-time values over what their
// constructors set, and without keeping the window alive.
#include "tests/ui/mainwindow/objecttest.h"

#include "base/files/addtolibrarythread.h"
#include "base/files/blankthread.h"
#include "base/settings/mawpreferences.h"
#include "input/keys/idletimer.h"
#include "ui/decks/display/deckart.h"
#include "ui/decks/display/editordisplayclasssc.h"
#include "ui/decks/wave/wavec.h"
#include "ui/kit/buttons/basicbuttonsc.h"
#include "ui/kit/buttons/genbutsc.h"
#include "ui/kit/controls/sccontainer.h"
#include "ui/kit/host/pgui.h"
#include "ui/kit/labels/labelsc.h"
#include "ui/kit/lists/plisterscrollbars.h"
#include "ui/kit/menus/dmenubar.h"
#include "ui/kit/widgets/displays/timedisplaysc.h"
#include "ui/kit/windows/dwindowbar.h"
#include "ui/effects/effchainpdisplay.h"
#include "ui/transitions/effectspanel/transeffdisp.h"
#include "ui/kit/windows/timertimer.h"
#include "app/library/import/itunesscripts/dtthread.h"
#include "ui/library/tabs/maintabpanelsc.h"
#include "ui/main/window/mainthreadtimer.h"

#include <QPointer>

#include <gtest/gtest.h>

using platform::Ref;

namespace {

using MainWindowControls = objecttest::Fixture;

TEST_F(MainWindowControls, TheWindowIsAskedFor1020WideWithAMinimumOf1024)
{
    ASSERT_TRUE(main->window);
    EXPECT_EQ(Globals::mainWindow, main);
    EXPECT_EQ(maw::Instance(), main) << "one main window";
    // The design size and the real size are checked apart. 1020 lies under the minimum width of
    // 1024 and is raised to it, while 724 lies between 600 and 32000 and comes through unchanged.
    EXPECT_EQ(main->designWidth, 1020);
    EXPECT_EQ(main->designHeight, 724);
    EXPECT_EQ(main->window->minimumWidth(), 1024);
    EXPECT_EQ(main->window->minimumHeight(), 600);
    EXPECT_EQ(main->window->maximumWidth(), 20000);
    EXPECT_EQ(main->window->maximumHeight(), 32000);
    EXPECT_EQ(main->window->width(), 1024) << "the platform keeps a window at its minimum";
    EXPECT_EQ(main->window->height(), 724);
    EXPECT_EQ(main->window->windowTitle(), QStringLiteral("Zembrio"));
    EXPECT_FALSE(main->window->isVisible()) << "built hidden";
    // A new window holds the layout lock at 1, and ShowGrophics takes it to 0. While isdone is
    // false, moves and resizes of the window are not recorded as its frame.
    EXPECT_EQ(main->locksetinterface, 1);
    EXPECT_FALSE(main->Constructed);
    EXPECT_FALSE(main->isdone);
}

TEST_F(MainWindowControls, FiftyFourObjectsInTheirOrderOfCreation)
{
    // The second value is -1 for a single control and the element's index for a member of a
    // control array. Elements of one array need be neither adjacent nor ascending: DeckArtDrop 1
    // is made before DeckArtDrop 0, and four other objects come between the two devicetabpanel
    // elements.
    const std::vector<std::pair<QString, std::int64_t>> order = {
        {"SlowTimer", -1}, {"FastTimer", -1}, {"MidiInput", -1}, {"mawPrefs", -1}, {"KeyInput", -1},
        {"MIDITIMER", -1}, {"remtimefield", 0}, {"PreviewPlayer", -1}, {"rtThread", -1}, {"iTunesScripts", -1},
        {"PlaylistScrollbar", -1}, {"subtimefield1", -1}, {"EditorDisplay", -1}, {"SpectrumBackground", 0},
        {"SpectrumDisplay", 0}, {"AddFolderThread", -1}, {"SaveCuePointButtonWD", 0}, {"Transitionoutbutton", -1},
        {"Transitioninbutton", -1}, {"ProcessThread", -1}, {"movebutton", -1}, {"SaveCuePointButtonWD", 1},
        {"SpectrumBackground", 1}, {"SpectrumDisplay", 1}, {"interf", -1}, {"EditorWave", -1}, {"mawMenuBar", -1},
        {"Bar", -1}, {"mouslisten", -1}, {"DeckArtDrop", 1}, {"DeckArtDrop", 0}, {"MainTabPanel", -1},
        {"effChainp", 0}, {"effChainp", 1}, {"effChainp", 2}, {"deckletter", 0}, {"deckletter", 1},
        {"EffectsBottom", 0}, {"EffectsBottom", 1}, {"EffectsBottom", 2}, {"resumetimer", -1},
        {"EditorSaveCuePointButton", -1}, {"OffsetPlay", -1}, {"OffsetPlayBackground", -1},
        {"DualAdjustBackground", 0}, {"DualAdjustBackground", 1}, {"devicetabpanel", 0}, {"mactimer", -1},
        {"TransitionNavigator", -1}, {"MainThreadTimer1", -1}, {"pTransEff", -1}, {"devicetabpanel", 1},
        {"entwa", 0}, {"entwa", 1},
    };
    // This has to stop the test on a mismatch, because the loop indexes registeredControls by the
    // length of the expected list and would read past a shorter one.
    ASSERT_EQ(main->registeredControls.size(), order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
        // The trace counts from one: a failure marked 30 is DeckArtDrop 1, which stands at
        // order[29].
        SCOPED_TRACE(i + 1);
        EXPECT_EQ(main->registeredControls[i].name, order[i].first);
        EXPECT_EQ(main->registeredControls[i].index, order[i].second);
        EXPECT_TRUE(main->registeredControls[i].control);
    }
    // Each field holds the registered object of its name.
    EXPECT_EQ(main->controlNamed("interf"), Ref<platform::Object>(main->interf));
    EXPECT_EQ(main->controlNamed("DeckArtDrop", 1), Ref<platform::Object>(main->DeckArtDrop[1]));
    EXPECT_EQ(main->controlNamed("KeyInput"), Ref<platform::Object>(main->KeyInput));
    // PreviewPlayer is reached through the class and not through this window, yet it is registered
    // among the window's controls like the rest.
    EXPECT_EQ(main->controlNamed("PreviewPlayer"), Ref<platform::Object>(maw::PreviewPlayer));
    // The look-up matches name and index together. entwa is registered under 0 and 1, so 2 finds
    // nothing; interf is registered under -1, which is what a call without an index finds.
    EXPECT_FALSE(main->controlNamed("entwa", 2));
    EXPECT_FALSE(main->controlNamed("interf", 0)) << "a single control has no element index";
}

TEST_F(MainWindowControls, ControlArraysAnswerNothingPastTheirElements)
{
    // Each array is asked for the first index past its end: 3 where there are three elements, 1
    // for remtimefield, which has element 0 alone. The -1 that marks a single control in the
    // registry is no element either, so a caller may pass a computed index but must be ready for
    // an empty answer.
    EXPECT_FALSE(main->effChainp(3));
    EXPECT_FALSE(main->effChainp(-1));
    EXPECT_FALSE(main->remtimefield(1));
    EXPECT_FALSE(main->entwa(2));
    EXPECT_FALSE(main->SpectrumBackground(2));
    EXPECT_FALSE(main->EffectsBottom(3));
    EXPECT_FALSE(main->devicetabpanel(2));
    // The elements there are are the registered ones, told apart by index.
    EXPECT_EQ(Ref<platform::Object>(main->remtimefield(0)), main->controlNamed("remtimefield", 0));
    // Both sides are turned into references to the common base, so this compares the identity of
    // the objects and not their contents.
    for (std::int64_t i = 0; i < 3; ++i)
        EXPECT_EQ(Ref<platform::Object>(main->effChainp(i)), main->controlNamed("effChainp", i)) << i;
    for (std::int64_t i = 0; i < 2; ++i) {
        EXPECT_EQ(Ref<platform::Object>(main->entwa(i)), main->controlNamed("entwa", i)) << i;
        EXPECT_EQ(Ref<platform::Object>(main->devicetabpanel(i)), main->controlNamed("devicetabpanel", i)) << i;
    }
    // The comparisons above would also hold if one object were registered under both indexes; this
    // rules that out.
    EXPECT_NE(main->devicetabpanel(0), main->devicetabpanel(1));
}

TEST_F(MainWindowControls, LightweightControlsEndWithIdZeroAndTheirDesignSizes)
{
    struct Size {
        const char* name;
        std::int64_t index;
        std::int64_t wid;
        std::int64_t hei;
    };
    // A sample of the controls, with at least one element from most arrays. The sizes are those of
    // the design and not of a laid-out window, so a changed layout must not alter them, while a
    // changed design value must be changed here too.
    const std::vector<Size> sizes = {
        {"remtimefield", 0, 72, 19},       {"PlaylistScrollbar", -1, 18, 100}, {"subtimefield1", -1, 47, 19},
        {"EditorDisplay", -1, 96, 29},     {"SpectrumBackground", 0, 512, 56}, {"SpectrumBackground", 1, 512, 56},
        {"SpectrumDisplay", 1, 488, 42},   {"SaveCuePointButtonWD", 1, 31, 22}, {"Transitionoutbutton", -1, 31, 22},
        {"movebutton", -1, 47, 21},        {"EditorWave", -1, 327, 46},        {"DeckArtDrop", 0, 98, 98},
        {"effChainp", 2, 1024, 45},        {"deckletter", 1, 20, 20},          {"EffectsBottom", 2, 1024, 13},
        {"OffsetPlay", -1, 906, 142},      {"OffsetPlayBackground", -1, 1024, 148},
        {"DualAdjustBackground", 1, 1024, 140}, {"TransitionNavigator", -1, 1024, 30},
        {"pTransEff", -1, 1024, 160},      {"entwa", 1, 512, 68},
        {"devicetabpanel", 0, 1024, 21},   {"devicetabpanel", 1, 1024, 21},
    };
    for (const Size& s : sizes) {
        SCOPED_TRACE(std::string(s.name) + " " + std::to_string(s.index));
        // The control is fetched from the registry by name and index, so a row that names nothing
        // registered stops the test here before its sizes are read.
        const Ref<sc> control = platform::Cast<sc>(main->controlNamed(s.name, s.index));
        ASSERT_TRUE(control);
        EXPECT_EQ(control->wid, s.wid);
        EXPECT_EQ(control->hei, s.hei);
        EXPECT_EQ(control->lef, 0);
        EXPECT_EQ(control->topp, 0);
    }
    std::size_t lightweight = 0;
    for (const maw::RegisteredControl& entry : main->registeredControls) {
        // interf is the canvas that hosts the controls and not one of those counted, so it is
        // passed over before its type is asked.
        if (entry.name == "interf")
            continue;
        // The type decides, not the name: timers, threads and the other plain objects give null
        // here. Of the 54 entries, interf and 15 such objects drop out, which leaves 38.
        if (const auto control = std::dynamic_pointer_cast<sc>(entry.control.shared())) {
            ++lightweight;
            // An scid of zero goes with the canvas's still empty list of controls.
            EXPECT_EQ(control->scid, 0) << entry.name.toStdString() << " " << entry.index;
        }
    }
    // The window's 26 light-weight controls are 38 objects counting the
    // elements of control arrays; the three tab strips among them.
    EXPECT_EQ(lightweight, 38u);
    EXPECT_EQ(main->MainTabPanel->hei, 21);
    EXPECT_EQ(main->MainTabPanel->scid, 0);
    EXPECT_EQ(main->mawMenuBar->hei, 20);
    EXPECT_EQ(main->mawMenuBar->lastselecteditem, -1);
    EXPECT_EQ(main->Bar->hei, 16);

    // The lists' values replace what the constructors set.
    for (const Ref<wavec>& view : {main->EditorWave, main->entwa(0), main->entwa(1)}) {
        EXPECT_TRUE(view->helpWheret.isEmpty());
        EXPECT_EQ(view->lastposition, 0.0);
    }
    // Accepting drops is a setting of the single control and not of its class: entwa 0 and
    // EditorWave are both wavec views, and only the first takes them.
    EXPECT_TRUE(main->entwa(0)->s_AcceptDragAndDrop);
    EXPECT_FALSE(main->EditorWave->s_AcceptDragAndDrop);
    EXPECT_TRUE(main->SpectrumBackground(1)->s_AcceptDragAndDrop);
    EXPECT_FALSE(main->EditorDisplay->OffMode);
    EXPECT_EQ(main->pTransEff->s_name, QStringLiteral("ptransef"));
    EXPECT_EQ(main->movebutton->ikoni, QStringLiteral("dmoveicon"));
    EXPECT_TRUE(main->movebutton->LeftSide && main->movebutton->RightSide);
    EXPECT_EQ(main->Transitioninbutton->RepeatActionTicks, 10);
    EXPECT_EQ(main->SaveCuePointButtonWD(0)->RepeatActionTicks, 0);
    EXPECT_TRUE(main->PlaylistScrollbar->AcceptRepeatMouseDrag);
    EXPECT_EQ(main->PlaylistScrollbar->StoredMaximum, 8);
    EXPECT_TRUE(main->subtimefield1->DefaultColor && main->subtimefield1->UseSystemFont);
    EXPECT_EQ(main->subtimefield1->TextSize, 10);
}

TEST_F(MainWindowControls, TimersAreOffAndThreadsStopped)
{
    struct Timer {
        const char* name;
        Ref<platform::Timer> timer;
        int period;
    };
    // The periods are already set while the mode is Off, so no timer ticks yet. The 35 of mactimer
    // holds only until the window shows its graphics: ShowGrophics leaves it at 39, still off.
    for (const Timer& t : {Timer{"resumetimer", main->resumetimer(), 500}, Timer{"mactimer", main->mactimer, 35},
                           Timer{"MainThreadTimer1", main->MainThreadTimer1, 100}}) {
        SCOPED_TRACE(t.name);
        ASSERT_TRUE(t.timer);
        EXPECT_EQ(t.timer->Period(), t.period);
        EXPECT_EQ(t.timer->Mode(), platform::TimerMode::Off);
    }
    EXPECT_EQ(main->mainTimer(), main->mactimer) << "the start-up's accessor gives the control";

    struct Worker {
        const char* name;
        Ref<platform::Thread> thread;
        int priority;
    };
    // The priorities are given ahead of any start, so they can be read from threads that do not
    // run. Making the window must start none of the four.
    for (const Worker& w : {Worker{"rtThread", main->rtThread, 1}, Worker{"iTunesScripts", main->iTunesScripts, 1},
                            Worker{"ProcessThread", main->ProcessThread, 7},
                            Worker{"AddFolderThread", main->AddFolderThread, 20}}) {
        SCOPED_TRACE(w.name);
        ASSERT_TRUE(w.thread);
        EXPECT_EQ(w.thread->Priority(), w.priority);
        EXPECT_EQ(w.thread->State(), platform::ThreadState::NotRunning);
    }
    EXPECT_TRUE(platform::IsA<dtThread>(main->iTunesScripts));

    // Active only permits a soft timer to raise its event when DoAction is called, so these can be
    // active while the platform timers are off. KeyInput has a class of its own and is converted
    // by hand, because a braced list needs one element type.
    for (const Ref<IdleTimer>& soft : {main->SlowTimer, main->FastTimer, main->MIDITIMER, Ref<IdleTimer>(main->KeyInput)})
        EXPECT_TRUE(soft->Active);
    EXPECT_EQ(main->KeyInput->Period, 1000);
    EXPECT_EQ(main->SlowTimer->Period, 1);
}

TEST_F(MainWindowControls, TheCanvasIsTheWindowsHostAtItsDesignPlace)
{
    EXPECT_EQ(main->window->pg(), main->interf);
    const QWidget* canvas = main->interf->canvas();
    EXPECT_EQ(canvas->parentWidget(), main->window.get());
    // The design place is not where the canvas works: it begins 40 above the window's top edge and
    // reaches to 1068, past the width of 1024, so a part of 56 by 60 lies inside. A resize after
    // start-up puts it over the whole window.
    EXPECT_EQ(canvas->geometry(), QRect(968, -40, 100, 100));
    EXPECT_TRUE(main->interf->HandleMouseManually);
    EXPECT_TRUE(main->interf->manualdrawing);
    EXPECT_TRUE(main->interf->nopaint);
    EXPECT_TRUE(main->interf->acceptfocus);
    EXPECT_TRUE(main->interf->Controls.empty()) << "the controls join the canvas where they are shown";
}

TEST_F(MainWindowControls, BoundEventsReachTheWindowsHandlers)
{
    // The slow soft timer runs the slow pass, which stamps its tick count.
    main->slowT = -1;
    main->SlowTimer->DoAction();
    // The compare is exact, so it relies on the tick count standing still between the pass and
    // this line.
    EXPECT_EQ(main->slowT, platform::Ticks());
    main->SlowTimer->Active = false;
    // Without going back to -1 the field would still hold the current tick count, and a timer that
    // wrongly fired could not be told from one that stayed quiet.
    main->slowT = -1;
    main->SlowTimer->DoAction();
    EXPECT_EQ(main->slowT, -1) << "an inactive soft timer raises nothing";
    // The label's open event sets its text size.
    main->subtimefield1->TextSize = 3;
    // Open is called through the base class. The size was put to 3 first because 10 is also the
    // design value: without that, an event that never ran would pass unnoticed.
    static_cast<sc&>(*main->subtimefield1).Open();
    EXPECT_EQ(main->subtimefield1->TextSize, 10);
    // A drop on the editor's wave view is bound and taken by nothing.
    ASSERT_TRUE(main->EditorWave->events.DropObject);
    // Only the binding is asked for here; none of the three is raised.
    EXPECT_TRUE(main->mawPrefs->Done && main->mawPrefs->Putmaw && main->mawPrefs->GetmawState);
}

TEST_F(MainWindowControls, NoControlKeepsTheWindowAlive)
{
    // The weak references and the QPointer are taken while the window still lives. They do not
    // count as owners, and each turns empty when its object is destroyed.
    const platform::WeakRef<maw> weak = main;
    const QPointer<QWidget> frame = main->window.get();
    const platform::WeakRef<sc> wave = main->entwa(1);
    // These are the references the test has to let go of itself: the fixture's, the global one and
    // the class's player. A handler that held its window by a strong reference would close a
    // cycle, and the window would then outlive all three; this is why handlers bound to controls
    // must hold the window weakly.
    main = nullptr;
    Globals::mainWindow = nullptr;
    maw::PreviewPlayer = nullptr;
    EXPECT_FALSE(weak) << "the window goes with its last reference";
    EXPECT_TRUE(frame.isNull()) << "and its platform window with it";
    EXPECT_FALSE(wave) << "and its controls";
}

} // namespace
